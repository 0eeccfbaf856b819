/*
 * Checks what stays inside the bomb's trigger and, for a boss that accepts the hit or for a
 * fireball, creates the explosion and removes the bomb. The thrower's name travels on to the
 * explosion.
 */
#include "game/projectiles/FireBomb.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/boss/Boss.h"
#include "game/common/Hit.h"
#include "game/projectiles/Explosion.h"

void FireBomb::ExplosionReady() {
    isExplosionOkay = true;
}

void FireBomb::Explode(eng::Vec3 at) {
    eng::GameObject* blast = eng::Instantiate(Explosion, at, eng::Quat::identity());
    // The member Explosion hides the class of that name here, hence the leading colons.
    if (auto* e = blast ? blast->GetComponent<::Explosion>() : nullptr) e->thrower = thrower;
}

void FireBomb::OnTriggerStay2D(eng::Collider2D* other) {
    // Gone already: a second contact in the same step must not set it off again.
    if (gameObject()->isDestroyed()) return;
    eng::GameObject* go = other->gameObject();
    eng::Vec3 below = transform()->position() - eng::Vec3(0, 2, 0);
    if (go->CompareTag(Tags::Boss)) {
        auto* boss = go->GetComponent<Strikable>();
        // Asked again at each contact, so a boss that refuses at first can still set the bomb off
        // while it stays.
        if (!boss || !boss->Takes(HitBy::Bomb)) return;
        Explode(below);
        boss->TakeHit({HitBy::Bomb, 20}, nullptr);
        eng::Destroy(gameObject());
    } else if (go->CompareTag(Tags::Fireball)) {
        Boss::GasBombCnt -= 1;
        Explode(below);
        eng::Destroy(gameObject());
    }
}
