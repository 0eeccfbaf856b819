// The hazards' part of the console: `spawn trap NAME [X Y]` places a trap as the round
// schedule or a boss would, and the dump counts the traps, lists the aim of those that
// aim, and reports the wind, the beams' shared window and the stage-info banner's code.
#include "app/console/HazardsConsole.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/hazards/Gunflower.h"
#include "game/hazards/ShowmeStageInfo.h"
#include "game/hazards/WindTrap.h"
#include "game/hazards/beam.h"
#include "game/hazards/lasertrap.h"
#include "game/hazards/spikeTrap.h"
#include "game/hazards/web.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"

namespace console {

namespace {

constexpr const char* kUsage = "usage: spawn trap wind|laser|gunflower|web|spike [X Y]";

// Webs and spikes land where asked, or under the player.
Reply PlaceOnFloor(const eng::Template& t, const Args& a) {
    eng::Vec3 at;
    if (a.size() == 4) {
        double x = 0, y = 0;
        if (!ParseFloat(a[2], x) || !ParseFloat(a[3], y)) return Reply::Error(kUsage);
        at = {static_cast<float>(x), static_cast<float>(y), 0};
    } else if (MoveCharacter* mc = MoveCharacter::MC) {
        eng::Vec3 p = mc->transform()->position();
        at = {p.x, p.y, 0};
    }
    eng::Instantiate(t, at, eng::Quat::identity());
    return Reply::Ok();
}

}  // namespace

Reply SpawnTrap(const Args& a) {
    if (a.size() != 2 && a.size() != 4) return Reply::Error(kUsage);
    GameManager* gm = GameManager::GM;
    if (!gm || !gm->TrapT) return Reply::Error("no game manager in this scene");
    const std::string& name = a[1];
    bool onFloor = name == "web" || name == "spike";
    if (!onFloor && a.size() != 2) return Reply::Error(kUsage);
    // The round traps stand where the schedule puts them, under the trap parent.
    if (name == "wind") {
        eng::Instantiate(gm->windTrap, {0, 6.45f, 0}, eng::Quat::Euler(90, 0, 0), gm->TrapT);
    } else if (name == "laser") {
        eng::Instantiate(gm->LaserTrap, gm->LaserPos0, eng::Quat::identity(), gm->TrapT);
    } else if (name == "gunflower") {
        eng::Instantiate(gm->BulletTrap, {0, 0, 0}, eng::Quat::identity(), gm->TrapT);
    } else if (name == "web") {
        return PlaceOnFloor(gm->WebPrefab, a);
    } else if (name == "spike") {
        return PlaceOnFloor(gm->SpikePrefab, a);
    } else {
        return Reply::Error(kUsage);
    }
    return Reply::Ok();
}

namespace {

// The traps that aim, with their aim: a laser's tilt (-180 to 180; its beam runs from the
// muzzle along -x of the turret turned by it, mirrored for the left-hand one) and the gun
// flower's heading (0 to 360; it shoots along its up direction turned by it).
Json AimingTraps(eng::Scene& scene) {
    Json traps = Json::array();
    for (auto& o : scene.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        const char* kind = nullptr;
        float tilt = 0;
        if (auto* laser = o->GetComponent<lasertrap>()) {
            kind = "lasertrap";
            tilt = laser->Tilt();
        } else if (o->GetComponent<Gunflower>()) {
            kind = "Gunflower";
            tilt = o->transform()->eulerAngles().z;
        } else {
            continue;
        }
        eng::Vec3 p = o->transform()->position();
        traps.push_back({{"id", o->id()},
                         {"kind", kind},
                         {"x", ConsoleNumber(p.x)},
                         {"y", ConsoleNumber(p.y)},
                         {"tilt", ConsoleNumber(tilt)}});
    }
    return traps;
}

void Dump(Json& root) {
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!scene || scene->name() != "PlayScene") {
        root["traps"] = nullptr;
        return;
    }
    root["traps"] = AimingTraps(*scene);
    Json objects = Json::object();
    objects["web"] = scene->FindObjectsOfType<web>().size();
    objects["spikeTrap"] = scene->FindObjectsOfType<spikeTrap>().size();
    objects["WindTrap"] = scene->FindObjectsOfType<WindTrap>().size();
    objects["lasertrap"] = scene->FindObjectsOfType<lasertrap>().size();
    objects["Gunflower"] = scene->FindObjectsOfType<Gunflower>().size();
    MergeSection(root, "objects", objects,
                 {"bullet", "BulletType2", "BulletType3", "Fireball", "FireBomb", "Explosion",
                  "web", "spikeTrap", "WindTrap", "lasertrap", "Gunflower", "QueenMob"});
    Json statics = Json::object();
    statics["windXinfluence"] = ConsoleNumber(WindTrap::windXinfluence);
    statics["isAttackDone"] = beam::isAttackDone;
    statics["stageInfoCode"] = ShowmeStageInfo::MyCode;
    MergeSection(root, "statics", statics,
                 {"allstoptime", "Stun", "windXinfluence", "isAttackDone", "bosscnt", "GasBombCnt",
                  "SeedCnt", "isEnding", "isZero", "stageInfoCode", "weaponInfoCode"});
}

ConsoleRegistration hazards([] { RegisterDump(Dump); });

}  // namespace

}  // namespace console
