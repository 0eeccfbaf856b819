/*
 * Lets a monster's weapon hurt the player on contact while Attacking is set, naming the kind of
 * the monster that holds it as the source of the hit.
 */
#include "game/monsters/MobWeapon.h"

#include "engine/physics/Collider2D.h"
#include "game/common/HitSource.h"
#include "game/common/Tags.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"

void MobWeapon::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!Attacking || !other->gameObject()->CompareTag(Tags::Warrior)) return;
    auto* player = other->gameObject()->GetComponent<MoveCharacter>();
    if (!player) return;
    // Without a Mob above the weapon, the damage still lands under a general source name.
    const Mob* holder = GetComponentInParent<Mob>();
    player->Attacked(damage, holder ? HitSource::Monster(holder->MyCode) : "monster");
}
