// The dump's `routines`: every live routine of the scenes, with its owner's object id, its
// name and what it waits for, so that a round that hangs in a soak shows what it waits on.
#include <sstream>
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace console {

namespace {

std::string Waits(const eng::RoutineTask& t) {
    auto seconds = [&](const char* clock) {
        std::ostringstream out;
        out.precision(3);
        out << std::fixed << (t.waitSeconds - t.waited) << " s of " << clock;
        return out.str();
    };
    switch (t.wait) {
        case eng::WaitKind::None:
            return "nothing";
        case eng::WaitKind::Frame:
            return "the next frame";
        case eng::WaitKind::GameTime:
            return seconds("game time");
        case eng::WaitKind::RealTime:
            return seconds("real time");
        case eng::WaitKind::Until:
            return "a condition";
    }
    return "nothing";
}

void Dump(Json& root, const DumpSections& wanted) {
    if (!wanted.Wants("routines")) return;
    Json routines = Json::array();
    eng::Runtime::ForEachScene([&](eng::Scene& scene) {
        scene.routines().ForEachLive([&](const eng::RoutineTask& t) {
            Json r = Json::object();
            r["owner"] = t.owner ? t.owner->gameObject()->id() : 0;
            r["name"] = t.name;
            r["waits"] = Waits(t);
            routines.push_back(std::move(r));
        });
    });
    root["routines"] = std::move(routines);
}

ConsoleRegistration routinesDump([] { RegisterDump(Dump); });

}  // namespace

}  // namespace console
