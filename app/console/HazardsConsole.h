#pragma once
// `spawn trap NAME [X Y]`, reached through the `spawn` command.
#include "app/console/ConsoleRegistry.h"

namespace console {

Parsed SpawnTrap(const Args& a);

}  // namespace console
