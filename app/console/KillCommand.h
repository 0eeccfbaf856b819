#pragma once
// `kill TARGET`: test set-up that makes every living one of TARGET die through its own
// death path. Each subsystem adds its target (`mobs`, `bosses`) from its console file.
#include <string>

#include "app/console/ConsoleRegistry.h"

namespace console {

using KillFn = std::function<Reply()>;
void RegisterKillTarget(const std::string& target, KillFn fn);

}  // namespace console
