#include "game/monsters/MobWeapon.h"

#include "engine/physics/Collider2D.h"
#include "game/common/Tags.h"
#include "game/player/MoveCharacter.h"

void MobWeapon::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!Attacking || !other->gameObject()->CompareTag(Tags::Warrior)) return;
    if (auto* player = other->gameObject()->GetComponent<MoveCharacter>()) player->Attacked(damage);
}
