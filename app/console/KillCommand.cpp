// `kill TARGET`: one command whose targets the subsystems add (`bosses`, `mobs`).
#include "app/console/KillCommand.h"

#include <map>

namespace console {

namespace {

// Maps target names to kill functions and runs the one a command names; the function-local static
// exists from the first call, so registration works in whatever order files initialise.
std::map<std::string, KillFn>& killTargets() {
    static std::map<std::string, KillFn> targets;
    return targets;
}

Parsed Kill(const Args& a) {
    std::string names;
    for (auto& [name, fn] : killTargets()) names += (names.empty() ? "" : "|") + name;
    // A wrong argument count takes the same path as an unknown name.
    auto it = a.size() == 1 ? killTargets().find(a[0]) : killTargets().end();
    if (it == killTargets().end()) return Parsed::Refuse("usage: kill " + names);
    return Parsed::Run(it->second);
}

ConsoleRegistration kill([] { RegisterCommand("kill", Kill); });

}  // namespace

void RegisterKillTarget(const std::string& target, KillFn fn) {
    killTargets()[target] = std::move(fn);
}

}  // namespace console
