/*
 * Turns contact with a burning beam into a single hit on the player. The animation events open and
 * close the shared window; while it is open, the trigger callback looks for the player, and Update
 * takes over during a dodge. Both end in Strike, which shuts the window.
 */
#include "game/hazards/beam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/HitSource.h"
#include "game/common/Tags.h"
#include "game/player/MoveCharacter.h"

bool beam::isAttackDone = true;

static eng::ResetHook hook([] { beam::isAttackDone = true; });

void beam::BeamActivation() {
    eng::Debug::Log("Activated");
    isAttackDone = false;
    opened = true;
}

void beam::BeamDeactivation() {
    eng::Debug::Log("Deactivated");
    isAttackDone = true;
    opened = false;
}

void beam::OnDisable() {
    // A beam that opened no window leaves the flag alone, so hiding it cannot cut short another
    // beam's flash.
    if (opened) isAttackDone = true;
    opened = false;
}

void beam::OnTriggerStay2D(eng::Collider2D* other) {
    if (isAttackDone || !other->gameObject()->CompareTag(Tags::Warrior)) return;
    if (auto* player = other->gameObject()->GetComponent<MoveCharacter>()) Strike(*player);
}

void beam::Update() {
    MoveCharacter* player = MoveCharacter::MC;
    if (isAttackDone || !player || !player->isAvoiding) return;
    auto* shape = GetComponent<eng::Collider2D>();
    auto* feet = player->GetComponent<eng::Collider2D>();
    if (!shape || !feet) return;
    // The character's outline stands where its disabled collider would be.
    eng::Bounds2D reach = feet->bounds();
    // The circle's radius is half the outline's width. Only a match with this beam's own collider
    // counts.
    for (eng::Collider2D* c : eng::Physics2D::OverlapCircleAll(reach.center(), reach.extents().x))
        if (c == shape) return Strike(*player);
}

void beam::Strike(MoveCharacter& player) {
    // Shut before the damage, so later contacts in the same flash, with this beam or another, cost
    // nothing more.
    isAttackDone = true;
    player.DecreaseHP(1, isForFinalboss ? "beam of the queen" : HitSource::Trap("laser"));
    player.AttackedEffect();
    player.HPBarsRefresh();
    if (!isForFinalboss) return;
    // The pull has the same strength at any distance: from (3, 4) the impulse is (-12, -16).
    eng::Vec3 p = player.transform()->position();
    if (auto* body = player.GetComponent<eng::Rigidbody2D>())
        body->AddForce(eng::Vec2{p.x, p.y}.normalized() * -20, eng::ForceMode2D::Impulse);
}
