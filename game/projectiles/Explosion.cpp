/*
 * Distance is measured once, when Explode is called, so a player who walks into the picture
 * afterwards is not hurt by it.
 */
#include "game/projectiles/Explosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/HitSource.h"
#include "game/player/MoveCharacter.h"

void Explosion::Explode() {
    MoveCharacter* player = MoveCharacter::MC;
    eng::Vec3 own = transform()->position();
    eng::Vec3 at = player->transform()->position();
    if (eng::Vec3::Distance(at, own) < 2.25f) {
        player->DecreaseHP(1, HitSource::Of("explosion", thrower));
        player->HPBarsRefresh();
        // Normalized so that the impulse is 15 at any distance inside the radius.
        eng::Vec2 away = (at - own).normalized();
        player->GetComponent<eng::Rigidbody2D>()->AddForce(away * 15, eng::ForceMode2D::Impulse);
    }
    eng::Destroy(gameObject(), 0.58f);
}
