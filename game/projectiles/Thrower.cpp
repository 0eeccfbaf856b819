/*
 * Tries each known component in turn and writes the name to those the object has; an object with
 * none of them stays as it was. A new thrown kind needs its own line here.
 */
#include "game/projectiles/Thrower.h"

#include "engine/core/GameObject.h"
#include "game/hazards/BadZone.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/FireBomb.h"
#include "game/projectiles/Fireball.h"
#include "game/projectiles/bullet.h"

void SetThrower(eng::GameObject& shot, const std::string& thrower) {
    if (auto* b = shot.GetComponent<bullet>()) b->thrower = thrower;
    if (auto* b = shot.GetComponent<BulletType2>()) b->thrower = thrower;
    if (auto* f = shot.GetComponent<Fireball>()) f->thrower = thrower;
    if (auto* f = shot.GetComponent<FireBomb>()) f->thrower = thrower;
    if (auto* h = shot.GetComponent<BadZone>()) h->thrower = thrower;
}
