#pragma once
// The player character when it stands within `reach` of `at`, measured in the floor's plane;
// dodging does not matter.
#include "engine/core/Transform.h"
#include "game/player/MoveCharacter.h"

inline MoveCharacter* PlayerInReach(const eng::Transform& at, float reach) {
    MoveCharacter* player = MoveCharacter::MC;
    if (!player) return nullptr;
    eng::Vec3 d = player->transform()->position() - at.position();
    return eng::Vec2{d.x, d.y}.magnitude() <= reach ? player : nullptr;
}
