// How a boss takes a strike: a dash and a beam set off its hit reaction, a shot only
// wounds and shoves it, a gas bomb goes off only under a boss that has leapt.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/boss/Boss.h"
#include "game/rounds/GameManager.h"

bool Boss::Takes(HitBy by) const {
    return by != HitBy::Bomb || Jumped;
}

bool Boss::TakeHit(const Hit& hit, eng::Rigidbody2D* body) {
    if (!Takes(hit.by)) return false;
    bool pushed = false;
    switch (hit.by) {
        case HitBy::Dash:
            if (GameManager* gm = GameManager::GM) gm->SoundOutput(code == 6 ? 9 : 8);
            if (HP >= 1) HP = static_cast<int>(static_cast<float>(HP) - hit.damage);
            RefreshHPBar();
            isPushed = true;
            eng::Debug::Log("Damage");
            pushed = true;
            break;
        case HitBy::Shot:
            HP -= static_cast<int>(hit.damage);
            RefreshHPBar();
            pushed = true;
            break;
        case HitBy::Beam:
            HP -= static_cast<int>(hit.damage);
            RefreshHPBar();
            isPushed = true;
            break;
        case HitBy::Bomb:
            HP -= static_cast<int>(hit.damage);
            RefreshHPBar();
            GasBombCnt -= 1;
            if (MyAni) MyAni->SetTrigger("Attacked");
            break;
    }
    if (pushed && body)
        body->AddForce(hit.along * (hit.strength * (hit.pushBonus + 1)), hit.pushMode);
    return true;
}
