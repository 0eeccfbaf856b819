// The console's boss commands and dump fields: `kill bosses`, the living bosses, the boss
// counters, and the counts of the queen, the webs and the spikes.
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "app/console/DumpOrder.h"
#include "app/console/KillCommand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/boss/Boss.h"
#include "game/monsters/QueenMob.h"

namespace console {

namespace {

// Every living boss loses its hit points; its own loop then runs its death at its next step.
Reply KillBosses() {
    eng::Scene* scene = eng::Runtime::activeScene();
    // Outside PlayScene the command answers with an error and changes nothing.
    if (!scene || scene->name() != "PlayScene") return Reply::Error("open PlayScene first");
    for (Boss* boss : scene->FindObjectsOfType<Boss>()) {
        // A boss already dead keeps its hit points and its bar as they are.
        if (boss->isdead) continue;
        boss->HP = 0;
        // HP is written straight into the field, so the bar is refreshed here as well.
        boss->RefreshHPBar();
    }
    // Ok also covers a scene with no living boss.
    return Reply::Ok();
}

void DumpBosses(Json& root, eng::Scene& scene) {
    Json bosses = Json::array();
    for (Boss* boss : scene.FindObjectsOfType<Boss>()) {
        eng::Vec3 p = boss->transform()->position();
        Boss::Inspect state = boss->inspect();
        Json b = Json::object();
        b["id"] = boss->gameObject()->id();
        b["code"] = boss->code;
        b["HP"] = boss->HP;
        b["MAXHP"] = ConsoleNumber(boss->MAXHP);
        b["x"] = ConsoleNumber(p.x);
        b["y"] = ConsoleNumber(p.y);
        b["isdead"] = boss->isdead;
        b["Pattern"] = state.Pattern;
        b["rolling"] = state.rolling;
        b["Jumped"] = boss->Jumped;
        bosses.push_back(std::move(b));
    }
    root["bosses"] = std::move(bosses);
}

// The webs and spikes a boss lays are counted with the traps' (HazardsConsole).
void DumpObjects(Json& root, eng::Scene& scene) {
    MergeSection(root, "objects", {{"QueenMob", scene.CountObjectsOfType<QueenMob>()}},
                 dump_order::kObjects);
}

void Dump(Json& root, const DumpSections& wanted) {
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!scene || scene->name() != "PlayScene") return;
    if (wanted.Wants("bosses")) DumpBosses(root, *scene);
    if (wanted.Wants("objects")) DumpObjects(root, *scene);
    if (wanted.Wants("statics"))
        MergeSection(root, "statics",
                     {{"bosscnt", Boss::bosscnt}, {"GasBombCnt", Boss::GasBombCnt}},
                     dump_order::kStatics);
}

// Nothing here calls KillBosses or Dump directly; they are reached through these two
// registrations.
ConsoleRegistration bosses([] {
    RegisterKillTarget("bosses", KillBosses);
    RegisterDump(Dump);
});

}  // namespace

}  // namespace console
