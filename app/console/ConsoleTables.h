#pragma once
// The registered handlers, shared by the registry and the console itself.
#include <map>
#include <string>
#include <vector>

#include "app/console/ConsoleRegistry.h"

namespace console {

struct Tables {
    std::map<std::string, CommandFn> commands;
    std::map<std::string, SetFn> setKeys;  // exact keys, and prefixes ending in '.'
    std::vector<DumpFn> dumps;
    std::map<std::string, ButtonFn> buttons;
};
Tables& tables();

}  // namespace console
