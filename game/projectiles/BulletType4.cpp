/*
 * Flies and strikes through the shared functions of BulletType3.h, with its own speed, damage and
 * flag, so a change to those functions changes this bullet too.
 */
#include "game/projectiles/BulletType4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/projectiles/BulletType3.h"

void BulletType4::Start() {
    MyTR = transform();
}

void BulletType4::Update() {
    PlayerBulletFly(*MyTR, myspeed);
    if (CheckPos()) eng::Destroy(gameObject());
}

bool BulletType4::CheckPos() const {
    return OutsideBulletSquare(*MyTR);
}

void BulletType4::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (PlayerBulletStrike(*this, collision, damage, 50, Poped)) myspeed = 0;
}
