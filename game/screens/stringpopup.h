#pragma once
// The intro of a new run: the story lines fade in and out one by one while the game is
// held, the music dims, and the start button appears; NowStartGame lets play begin. It sits
// on a child of the popup (GameManager::StartingScene) and removes the whole popup.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

class stringpopup : public eng::Component {
  public:
    std::vector<std::string> Texts;
    eng::Text* Text = nullptr;
    // 0 and 1 are hidden and 2 (the start button's panel) shown once the last line is gone.
    std::array<eng::GameObject*, 3> OBjs{};

    void Start() override;
    eng::Routine ShowText();
    eng::Routine SoundDim();
    void NowStartGame();

  private:
    bool started = false;  // a second press (a tap and Enter together) starts play once
};
