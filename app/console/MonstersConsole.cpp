// The console's spawn command (`spawn mob CODE X Y`, `spawn boss I`; `spawn trap` is the
// hazards' file's) and dump sections: the living monsters, and the counts of what monsters,
// bosses and traps throw.
#include <cmath>
#include <initializer_list>
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "app/console/DumpOrder.h"
#include "app/console/HazardsConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/common/Tags.h"
#include "game/hazards/BadZone.h"
#include "game/monsters/Mob.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/Explosion.h"
#include "game/projectiles/FireBomb.h"
#include "game/projectiles/Fireball.h"
#include "game/projectiles/bullet.h"
#include "game/rounds/GameManager.h"

namespace console {

namespace {

constexpr const char* kSpawnUsage = "usage: spawn mob CODE X Y | spawn boss I | spawn trap NAME";

// The template's index is the scene's to check: bosses are the game manager's templates.
Parsed SpawnBoss(const Args& a) {
    // The count is tested first, so a[1] is read only when it exists. Only the form of the number
    // is settled here; its range waits for the run.
    long long index = 0;
    if (a.size() != 2 || !ParseInt(a[1], index)) return Parsed::Refuse(kSpawnUsage);
    // The word is copied into the closure so that the error can quote the index as it was typed.
    return Parsed::Run([index, word = a[1]] {
        GameManager* gm = GameManager::GM;
        if (!gm) return Reply::Error("no game manager in this scene");
        // The range tests come before the lookup, so Boss is never indexed out of bounds. With
        // three templates, 2 passes if its slot is filled, while 3 and -1 are refused.
        if (index < 0 || index >= static_cast<long long>(gm->Boss.size()) || !gm->Boss[index])
            return Reply::Error("no boss template " + word);
        eng::Instantiate(gm->Boss[index], {0, 0, 0}, eng::Quat::identity());
        return Reply::Ok();
    });
}

// Dispatches on the first word and hands on the whole argument list, so the handlers find their
// operands from a[1]. Each test checks for an empty list before it reads a[0].
Parsed Spawn(const Args& a) {
    if (!a.empty() && a[0] == "boss") return SpawnBoss(a);
    if (!a.empty() && a[0] == "trap") return SpawnTrap(a);
    if (a.empty() || a[0] != "mob") return Parsed::Refuse(kSpawnUsage);
    long long code = 0;
    double x = 0, y = 0;
    if (a.size() != 4 || !ParseInt(a[1], code) || !ParseFloat(a[2], x) || !ParseFloat(a[3], y))
        return Parsed::Refuse(kSpawnUsage);
    // Checked before the cast to int below, so a huge code is refused rather than cut down to some
    // valid one.
    if (code < 0 || code > 19) return Parsed::Refuse(IntRangeError("monster code", 0, 19));
    // The limits themselves are allowed: -50 passes, 50.5 is refused.
    if (std::fabs(x) > 50 || std::fabs(y) > 50)
        return Parsed::Refuse(FloatRangeError("spawn place X and Y", -50, 50));
    const eng::Vec3 at{static_cast<float>(x), static_cast<float>(y), 0};
    return Parsed::Run([kind = static_cast<int>(code), at] {
        GameManager* gm = GameManager::GM;
        if (!gm || !gm->MobPrefab) return Reply::Error("no monster template in this scene");
        eng::GameObject* go = eng::Instantiate(gm->MobPrefab, at, eng::Quat::identity());
        // The template is the same for every code; this call hands the new monster its kind. The
        // template must carry a Mob, as the result is used directly.
        go->GetComponent<Mob>()->Setting(kind);
        return Reply::Ok();
    });
}

// With no monsters the section is an empty array, not a missing key.
void DumpMobs(Json& root, eng::Scene& scene) {
    Json mobs = Json::array();
    for (Mob* mob : scene.FindObjectsOfType<Mob>()) {
        eng::Vec3 p = mob->transform()->position();
        Json m = Json::object();
        m["id"] = mob->gameObject()->id();
        m["MyCode"] = mob->MyCode;
        m["HP"] = mob->HP;
        m["x"] = ConsoleNumber(p.x);
        m["y"] = ConsoleNumber(p.y);
        m["rolling"] = mob->rolling;
        // The loop filters nothing by health or death, so readers of the dump must check this flag
        // before counting an entry as alive.
        m["isDead"] = mob->inspect().isDead;
        m["AttackGauge"] = mob->AttackGauge;
        mobs.push_back(std::move(m));
    }
    root["mobs"] = std::move(mobs);
}

void DumpHoles(Json& root, eng::Scene& scene) {
    // The holes a digger opens under the player: each a danger once open.
    Json holes = Json::array();
    for (BadZone* zone : scene.FindObjectsOfType<BadZone>()) {
        eng::Vec3 p = zone->transform()->position();
        // A hole is listed even before it is dangerous; open is true only while its object carries
        // the BadZone tag.
        holes.push_back({{"x", ConsoleNumber(p.x)},
                         {"y", ConsoleNumber(p.y)},
                         {"open", zone->gameObject()->CompareTag(Tags::BadZone)}});
    }
    root["holes"] = std::move(holes);
}

void DumpObjects(Json& root, eng::Scene& scene) {
    Json objects = Json::object();
    objects["bullet"] = scene.CountObjectsOfType<bullet>();
    objects["BulletType2"] = scene.CountObjectsOfType<BulletType2>();
    objects["Fireball"] = scene.CountObjectsOfType<Fireball>();
    objects["FireBomb"] = scene.CountObjectsOfType<FireBomb>();
    objects["Explosion"] = scene.CountObjectsOfType<Explosion>();
    // The hazards' and player's files add their counts to this same section, so it is merged;
    // assigning root["objects"] would drop theirs.
    MergeSection(root, "objects", std::move(objects), dump_order::kObjects);
}

void Dump(Json& root, const DumpSections& wanted) {
    eng::Scene* scene = eng::Runtime::activeScene();
    // Outside the play scene the keys are left out altogether.
    if (!scene || scene->name() != "PlayScene") return;
    if (wanted.Wants("mobs")) DumpMobs(root, *scene);
    if (wanted.Wants("holes")) DumpHoles(root, *scene);
    if (wanted.Wants("objects")) DumpObjects(root, *scene);
}

ConsoleRegistration monsters([] {
    // The one registration of spawn covers all three targets, traps included.
    RegisterCommand("spawn", Spawn);
    RegisterDump(Dump);
});

}  // namespace

}  // namespace console
