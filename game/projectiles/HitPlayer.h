#pragma once
// The player a projectile's contact reaches: the "Warrior" and its character component,
// unless the character is dodging (then the projectile passes through).
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/common/Tags.h"
#include "game/player/MoveCharacter.h"

inline MoveCharacter* HitPlayer(eng::Collider2D* other) {
    eng::GameObject* go = other->gameObject();
    if (!go->CompareTag(Tags::Warrior)) return nullptr;
    auto* player = go->GetComponent<MoveCharacter>();
    return player && !player->isAvoiding ? player : nullptr;
}
