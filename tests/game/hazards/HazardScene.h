#pragma once
// An arena with the character (and its HUD), a shaking camera and a game manager that never
// starts a round: what a hazard needs to hurt someone. Steps whole frames at 60 Hz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "game/player/MoveCharacter.h"
#include "game/screens/ToastMessageManager.h"
#include "tests/support/ArenaStandIns.h"
#include "tests/support/ContentTest.h"

namespace hazards_test {

class HazardScene : public testing_support::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        eng::Canvas::SetScreenSize(1280, 720);
        testing_support::MakeShakingCamera(scene());
        gm = testing_support::MakeSleepingGameManager(scene(), "sound");
        player = testing_support::MakePlayerWithHud(scene());
        mc = player->GetComponent<MoveCharacter>();
        body = player->GetComponent<eng::Rigidbody2D>();
        Frame();  // every Start has run
        ToastMessageManager::TakeSent();
    }

    static void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.999f)); }

    void PlacePlayer(float x, float y) {
        player->transform()->SetPosition({x, y, 0});
        body->SetVelocity({0, 0});
    }
    // Health and shield points together: what one point of damage takes one of.
    int Points() const { return mc->HP + mc->SP; }
    template <class T>
    int Count() {
        return static_cast<int>(scene().FindObjectsOfType<T>().size());
    }

    GameManager* gm = nullptr;
    eng::GameObject* player = nullptr;
    MoveCharacter* mc = nullptr;
    eng::Rigidbody2D* body = nullptr;
};

}  // namespace hazards_test
