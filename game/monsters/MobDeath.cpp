// A monster's end: falling off the floor, the death steps with the kill counting, the
// seeds and the split of the big jelly, and what the round's last kill leads to.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/common/Counters.h"
#include "game/monsters/Mob.h"
#include "game/monsters/MobKinds.h"
#include "game/player/MoveCharacter.h"
#include "game/records/Records.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/Seeds.h"
#include "game/screens/ToastMessageManager.h"
#include "game/screens/gotosetting.h"
#include "game/weapons/Weaponandperkget.h"

namespace {

// Carries the credits' countdown so that it outlives the monster whose death started it.
class EndingCarrier : public eng::Component {};

}  // namespace

void Mob::CheckDeathPos() {
    // Tests the point sizeconstant below the origin, so a monster falls when its feet leave the
    // floor, not its middle. Both sides stay squared: feet at (4, 5) give 41 and stay, while (5,
    // 5) gives 50 and falls.
    eng::Vec3 feet = MyTransform->position() - eng::Vec3(0, sizeconstant, 0);
    if (feet.x * feet.x + feet.y * feet.y >= 47) DdulDead();
}

void Mob::DdulDead() {
    // CheckDeathPos can find the monster outside again before it is destroyed; this keeps the
    // effect from being spawned twice.
    if (isDduldead) return;
    // HP must be zero before RefreshHPBar, which runs the death steps only then. A monster that
    // already died of a hit has isDead set, so falling off afterwards doesn't count a second kill.
    HP = 0;
    isDduldead = true;
    RefreshHPBar(false);
    eng::Destroy(gameObject(), 0.3f);
    MyRB->SetVelocity({0, 0});
    eng::Instantiate(DeathEffect, MyTransform->position(), eng::Quat::identity());
}

// Every change of HP ends here: the bar is redrawn each time, but the steps below isDead run once
// per monster, however often it is struck afterwards.
void Mob::RefreshHPBar(bool isImmediate) {
    HPFillAmt->fillAmount = MobKinds::BarFill(HP, maxHP);
    if (HP > 0 || isDead) return;
    isDead = true;
    records::Records::MonsterDefeated(MyCode);

    GameManager* gm = GameManager::GM;
    gm->SoundOutput(MobKinds::DeathSound(MyCode));
    ++gm->monsterIkilled;
    ++gm->monsterIkilledThisStage;
    ++gm->KillPtsGained;
    if (gm->KillPtsGained >= gm->KillPts) {
        ToastMessageManager::SendToastMessage("HP Absorbed");
        MoveCharacter::MC->HP = SaturatingAdd(MoveCharacter::MC->HP, 1);
        MoveCharacter::MC->HPBarsRefresh();
    }
    // Comes on top of the single seed given further down, so kind 5 yields 15 in all.
    if (MyCode == 5) {
        gotosetting::SeedCnt = SaturatingAdd(gotosetting::SeedCnt, 14);
        Seeds::Add(14);
    }
    if (MyCode == 10) {
        if (!hasSummonedMinislime) Split();
    } else {
        RoundEnd();
    }

    eng::Destroy(gameObject(), isImmediate ? 0.0f : 0.34f);
    if (MyCode != 19) {
        gotosetting::SeedCnt = SaturatingAdd(gotosetting::SeedCnt, 1);
        Seeds::Add(1);
        MyAni->SetTrigger("Dead");
    }
}

void Mob::Split() {
    hasSummonedMinislime = true;
    MyAni->SetTrigger("Die");
    eng::Vec3 p = MyTransform->position();
    eng::Quat q = MyTransform->rotation();
    GameManager* gm = GameManager::GM;
    // The three parts stand in for this kill: only their deaths can end the round.
    gm->monsterIkilled -= 3;
    // With 9 of 10 counted, the big jelly makes it 10, this line brings it down to 7, and the
    // parts raise it to 8, 9 and 10, so the third part ends the round.
    gm->monsterIkilledThisStage -= 3;
    for (eng::Vec3 offset :
         {eng::Vec3(0.2f, 0, 0), eng::Vec3(-0.2f, 0, 0), eng::Vec3(0, 0.2f, 0)}) {
        eng::GameObject* part = eng::Instantiate(gm->MobPrefab, p + offset, q);
        part->GetComponent<Mob>()->Setting(19);
    }
}

void Mob::RoundEnd() {
    GameManager* gm = GameManager::GM;
    if (gm->monsterIkilledThisStage < gm->StageMonsternum) return;
    Seeds::RaiseBestRound(gm->StageNum);
    eng::Debug::Log(std::to_string(gm->monsterIkilledThisStage) + " " +
                    std::to_string(gm->StageMonsternum));

    int s = gm->StageNum;
    // The pattern repeats every 20 rounds: 29 % 20 is 9 and opens the attack choice, 40 gives 0
    // and opens the perk choice. Cases 0, 9 and 14 leave StageNum as it is; only 19 and the
    // default load the next round from here.
    switch (s % 20) {
        case 0:
            if (s == 100) {
                BeginEnding();
            } else {
                gm->WPGObject->SetActive(true);
                gm->WPG->SettingPerk();
            }
            break;
        case 9:
            gm->WPGObject->SetActive(true);
            gm->WPG->SettingATK();
            break;
        case 14:
            gm->WUUIObject->SetActive(true);
            break;
        case 19:
            gm->StageNum += 1;
            gm->LoadStage(gm->StageNum, true);
            break;
        default:
            gm->StageNum += 1;
            gm->LoadStage(gm->StageNum);
            break;
    }
}

void Mob::BeginEnding() {
    eng::GameObject* carrier = eng::CreateObject("Ending");
    auto* host = carrier->AddComponent<EndingCarrier>();
    host->StartRoutine("Ending", Ending());
}

// Uses no member of the monster, so it can finish on the carrier after the monster is gone.
eng::Routine Mob::Ending() {
    co_await eng::WaitSeconds(0.2f);
    eng::SceneManager::LoadSceneAsync("Ending");
}
