// The hazards' part of the console: `spawn trap NAME [X Y]` places a trap as the round
// schedule or a boss would, and the dump counts the traps, lists the aim of those that
// aim, and reports the wind, the beams' shared window and the stage-info banner's code.
#include "app/console/HazardsConsole.h"

#include <optional>
#include <string>

#include "app/console/DumpOrder.h"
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

enum class Trap { Wind, Laser, Gunflower, Web, Spike };

// What `spawn trap` asks for: the trap, and for a web or a spike where it lands (under
// the player when not given).
struct TrapOrder {
    Trap trap = Trap::Wind;
    std::optional<eng::Vec3> at;
};

std::optional<TrapOrder> ParseTrap(const Args& a) {
    const std::string& name = a[1];
    const bool onFloor = name == "web" || name == "spike";
    if (!onFloor && a.size() != 2) return std::nullopt;
    TrapOrder order;
    if (name == "wind") {
        order.trap = Trap::Wind;
    } else if (name == "laser") {
        order.trap = Trap::Laser;
    } else if (name == "gunflower") {
        order.trap = Trap::Gunflower;
    } else if (onFloor) {
        order.trap = name == "web" ? Trap::Web : Trap::Spike;
        double x = 0, y = 0;
        if (a.size() == 4) {
            if (!ParseFloat(a[2], x) || !ParseFloat(a[3], y)) return std::nullopt;
            order.at = eng::Vec3{static_cast<float>(x), static_cast<float>(y), 0};
        }
    } else {
        return std::nullopt;
    }
    return order;
}

// Webs and spikes land where asked, or under the player.
void PlaceOnFloor(const eng::Template& t, const std::optional<eng::Vec3>& asked) {
    eng::Vec3 at;
    if (asked) {
        at = *asked;
    } else if (MoveCharacter* mc = MoveCharacter::MC) {
        eng::Vec3 p = mc->transform()->position();
        at = {p.x, p.y, 0};
    }
    eng::Instantiate(t, at, eng::Quat::identity());
}

Reply PlaceTrap(const std::optional<TrapOrder>& order) {
    GameManager* gm = GameManager::GM;
    if (!gm || !gm->TrapT) return Reply::Error("no game manager in this scene");
    // A scene without traps is named before a bad word.
    if (!order) return Reply::Error(kUsage);
    // The round traps stand where the schedule puts them, under the trap parent.
    switch (order->trap) {
        case Trap::Wind:
            eng::Instantiate(gm->windTrap, {0, 6.45f, 0}, eng::Quat::Euler(90, 0, 0), gm->TrapT);
            break;
        case Trap::Laser:
            eng::Instantiate(gm->LaserTrap, gm->LaserPos0, eng::Quat::identity(), gm->TrapT);
            break;
        case Trap::Gunflower:
            eng::Instantiate(gm->BulletTrap, {0, 0, 0}, eng::Quat::identity(), gm->TrapT);
            break;
        case Trap::Web:
            PlaceOnFloor(gm->WebPrefab, order->at);
            break;
        case Trap::Spike:
            PlaceOnFloor(gm->SpikePrefab, order->at);
            break;
    }
    return Reply::Ok();
}

}  // namespace

Parsed SpawnTrap(const Args& a) {
    if (a.size() != 2 && a.size() != 4) return Parsed::Refuse(kUsage);
    return Parsed::Run([order = ParseTrap(a)] { return PlaceTrap(order); });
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

void DumpObjects(Json& root, eng::Scene& scene) {
    Json objects = Json::object();
    objects["web"] = scene.CountObjectsOfType<web>();
    objects["spikeTrap"] = scene.CountObjectsOfType<spikeTrap>();
    objects["WindTrap"] = scene.CountObjectsOfType<WindTrap>();
    objects["lasertrap"] = scene.CountObjectsOfType<lasertrap>();
    objects["Gunflower"] = scene.CountObjectsOfType<Gunflower>();
    MergeSection(root, "objects", std::move(objects), dump_order::kObjects);
}

void DumpStatics(Json& root) {
    Json statics = Json::object();
    statics["windXinfluence"] = ConsoleNumber(WindTrap::windXinfluence);
    statics["isAttackDone"] = beam::isAttackDone;
    statics["stageInfoCode"] = ShowmeStageInfo::MyCode;
    MergeSection(root, "statics", std::move(statics), dump_order::kStatics);
}

void Dump(Json& root, const DumpSections& wanted) {
    eng::Scene* scene = eng::Runtime::activeScene();
    const bool inPlay = scene && scene->name() == "PlayScene";
    if (wanted.Wants("traps")) root["traps"] = inPlay ? AimingTraps(*scene) : Json(nullptr);
    if (!inPlay) return;
    if (wanted.Wants("objects")) DumpObjects(root, *scene);
    if (wanted.Wants("statics")) DumpStatics(root);
}

ConsoleRegistration hazards([] { RegisterDump(Dump); });

}  // namespace

}  // namespace console
