#pragma once
// Lets several recorders hear what the backend feeds the engine's input (a --record file
// and the day's-run replay at the same time). Each listener is told in the order added.
//
//     int id = InputTap::Add([](const eng::FedInput& in) { ... });
//     InputTap::Remove(id);
#include <functional>

#include "engine/input/Input.h"

namespace autoplay {

struct InputTap {
    static int Add(std::function<void(const eng::FedInput&)> listener);
    static void Remove(int id);
};

}  // namespace autoplay
