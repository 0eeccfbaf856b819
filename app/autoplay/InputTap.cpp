/*
 * Passes each input the engine reports on to a shared list of callbacks. Add and Remove edit that
 * list and then call Connect, which installs the forwarder, or clears it once the list is empty.
 */
#include "app/autoplay/InputTap.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace autoplay {

namespace {

struct Listener {
    int id;
    std::function<void(const eng::FedInput&)> hear;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

// The engine hears only while someone listens.
void Connect() {
    if (Listeners().empty()) {
        eng::Input::SetListener({});
        return;
    }
    eng::Input::SetListener([](const eng::FedInput& in) {
        for (const Listener& l : Listeners()) l.hear(in);
    });
}

}  // namespace

int InputTap::Add(std::function<void(const eng::FedInput&)> listener) {
    // Ids start at 1 and are not reused, so a second Remove finds nothing.
    static int next = 0;
    Listeners().push_back({++next, std::move(listener)});
    Connect();
    return next;
}

void InputTap::Remove(int id) {
    auto& all = Listeners();
    all.erase(
        std::remove_if(all.begin(), all.end(), [id](const Listener& l) { return l.id == id; }),
        all.end());
    Connect();
}

}  // namespace autoplay
