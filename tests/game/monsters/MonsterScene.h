#pragma once
// A play scene with what monsters need: a camera, a game manager holding the monster
// template, banks and sounds (its round start-up is not under test, so it never wakes),
// the toasts, the result screen and the character with its HUD. Steps whole frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/monsters/MonsterContent.h"
#include "content/player/PlayerContent.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/frame/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"
#include "tests/support/ArenaStandIns.h"
#include "tests/support/ContentTest.h"

namespace monsters_test {

class MonsterScene : public testing_support::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        eng::Prefs::DeleteAll();
        eng::Canvas::SetScreenSize(1280, 720);
        testing_support::MakeShakingCamera(scene());
        gm = testing_support::MakeSleepingGameManager(scene(), "");
        gm->MobPrefab = content::MobPrefab();
        gm->MobAnimatorBank = content::MobAnimatorBank();
        gm->WeaponBank = content::WeaponBank();
        gm->Hole = content::HoleTemplate();
        gm->BulletType2 = content::BulletType2Template();
        // No round ends unless a test asks for it.
        gm->StageMonsternum = 1000;
        player = testing_support::MakePlayerWithHud(scene());
        mc = player->GetComponent<MoveCharacter>();
        body = player->GetComponent<eng::Rigidbody2D>();
        Frame();  // every Start has run
        ToastMessageManager::TakeSent();
        eng::AudioLog::Take();
    }

    Mob* Spawn(int code, eng::Vec3 at) {
        eng::GameObject* go = eng::Instantiate(gm->MobPrefab, at, eng::Quat::identity());
        Mob* mob = go->GetComponent<Mob>();
        mob->Setting(code);
        return mob;
    }

    // The sound effects played since the last call, by index.
    static std::vector<int> Sounds() {
        std::vector<int> out;
        for (const eng::AudioPlay& p : eng::AudioLog::Take())
            if (p.source == "Speakers" && p.clip.rfind("music", 0) != 0)
                out.push_back(std::stoi(p.clip));
        return out;
    }

    template <class T>
    size_t Count() {
        return scene().FindObjectsOfType<T>().size();
    }

    // Health and shield together: what a hit takes first from the shield.
    int Points() const { return mc->HP + mc->SP; }

    GameManager* gm = nullptr;
    eng::GameObject* player = nullptr;
    MoveCharacter* mc = nullptr;
    eng::Rigidbody2D* body = nullptr;
};

}  // namespace monsters_test
