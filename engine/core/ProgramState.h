#pragma once
// Program-wide statics (GameManager::GM, Mob::allstoptime, ...). Each owner registers a
// reset; Reset() puts every one back to its program-start value and drops the scenes.
#include <functional>

namespace eng {

class ProgramState {
  public:
    static void Reset();
    static void OnReset(std::function<void()> reset);
};

// Put one at namespace scope beside a class's statics:
//   static eng::ResetHook hook([] { GameManager::GM = nullptr; });
struct ResetHook {
    explicit ResetHook(std::function<void()> reset) { ProgramState::OnReset(std::move(reset)); }
};

}  // namespace eng
