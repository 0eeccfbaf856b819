/*
 * Passes each rumble straight to the registered outputs, in the order they were added, with no
 * queue or timer. A program reset turns rumble back on.
 */
#include "engine/input/Haptics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ProgramState.h"

namespace eng {

namespace {

struct Outputs {
    int nextId = 1;
    std::vector<std::pair<int, Haptics::Output>> list;
};
// The outputs are the platform's, not the game's: a program reset keeps them.
Outputs& outputs() {
    // Built on first use, so registering an output does not depend on the order in which static
    // objects are initialised.
    static Outputs o;
    return o;
}
ResetHook hook([] { Haptics::Reset(); });

}  // namespace

int Haptics::AddOutput(Output output) {
    Outputs& o = outputs();
    o.list.emplace_back(o.nextId, std::move(output));
    return o.nextId++;
}

void Haptics::RemoveOutput(int id) {
    std::erase_if(outputs().list, [id](const auto& entry) { return entry.first == id; });
}

void Haptics::Play(float strength, float seconds) {
    if (!enabled_ || seconds <= 0) return;
    // A strength of 1.5 becomes 1; 0 still reaches the outputs.
    Rumble r{std::clamp(strength, 0.0f, 1.0f), seconds};
    for (auto& [id, output] : outputs().list) output(r);
}

void Haptics::SetEnabled(bool enabled) {
    enabled_ = enabled;
}

void Haptics::Reset() {
    enabled_ = true;
}

}  // namespace eng
