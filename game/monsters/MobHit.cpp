// How a monster takes the player's strikes: a dash staggers and shoves it and is not
// repeated while it flies from the last one; a shot passes a monster with no health left;
// a beam strikes every monster on its line. Shots and beams flash it.
#include <string>

#include "engine/core/Log.h"
#include "game/monsters/Mob.h"
#include "game/rounds/GameManager.h"

namespace {

// A dash hit on a monster sounds by the monster's kind.
int DashHitSound(int mobCode) {
    switch (mobCode) {
        case 0:
        case 7:
        case 11:
        case 12:
            return 2;
        case 8:
        case 10:
        case 19:
            return 5;
        default:
            return 8;
    }
}

}  // namespace

bool Mob::Takes(HitBy by) const {
    switch (by) {
        case HitBy::Dash:
            return !isPushed;
        case HitBy::Shot:
            return !isSliding();
        case HitBy::Beam:
            return true;
        case HitBy::Bomb:
            return false;
    }
    return false;
}

bool Mob::TakeHit(const Hit& hit, eng::Rigidbody2D* body) {
    if (!Takes(hit.by)) return false;
    switch (hit.by) {
        case HitBy::Dash:
            TakeDash(hit, body);
            return true;
        case HitBy::Shot:
            eng::Debug::Log(std::to_string(HP));
            HP -= static_cast<int>(hit.damage);
            RefreshHPBar(false);
            eng::Debug::Log(std::to_string(static_cast<int>(hit.damage)));
            eng::Debug::Log(std::to_string(HP));
            break;
        case HitBy::Beam:
            HP -= static_cast<int>(hit.damage);
            RefreshHPBar(false);
            break;
        case HitBy::Bomb:
            break;
    }
    StopRoutine("Attacked");
    StartRoutine("Attacked", Attacked());
    if (body) body->AddForce(hit.along * (hit.strength * (hit.pushBonus + 1)), hit.pushMode);
    return true;
}

void Mob::TakeDash(const Hit& hit, eng::Rigidbody2D* body) {
    if (GameManager* gm = GameManager::GM) gm->SoundOutput(DashHitSound(MyCode));
    PauseTime = hit.stagger;
    ConflictStart();
    AttackGauge = 0;
    rolling = false;
    isPushed = true;
    Invoke(&Mob::SetPushedToTrue, 0.3f);
    // A monster with no health left flies further.
    float k = isSliding() ? 1.5f : 1.0f;
    if (body) body->AddForce(hit.along * (hit.strength * (hit.pushBonus + k)), hit.pushMode);
    if (HP > 0) HP = static_cast<int>(static_cast<float>(HP) - hit.damage);
    RefreshHPBar(false);
}
