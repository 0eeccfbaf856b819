#pragma once
// A play scene with just what the character needs: a camera that shakes, a game manager
// (its round start-up is not under test, so it never wakes), the result screen, the
// character and its HUD on a canvas. Steps whole frames, input included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/player/PlayerContent.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/frame/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/monsters/Mob.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"
#include "tests/support/ArenaStandIns.h"
#include "tests/support/ContentTest.h"

namespace player_test {

class PlayerScene : public testing_support::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        eng::Canvas::SetScreenSize(1280, 720);
        shaker = testing_support::MakeShakingCamera(scene());
        gm = testing_support::MakeSleepingGameManager(scene(), "sound");
        player = testing_support::MakePlayerWithHud(scene(), &canvas);
        mc = player->GetComponent<MoveCharacter>();
        body = player->GetComponent<eng::Rigidbody2D>();
        moveStick = scene().Find("MoveStick")->GetComponentInParent<Joystick>();
        attackStick = scene().Find("AttackStick")->GetComponent<Joystick>();
        Frame();  // every Start has run
        ToastMessageManager::TakeSent();
    }

    // The HUD's canvas lays out upright on a 720 x 1280 screen from the next frame on.
    void Upright() {
        canvas->GetComponent<eng::Canvas>()->followsUpright = true;
        eng::Canvas::SetScreenSize(720, 1280);
        Frame();
    }

    // A touch on a stick at (dx, dy) of its radius from the centre, y up, in canvas points.
    static eng::PointerEventData At(Joystick* stick, float dx, float dy) {
        eng::RectTransform* base = stick->Background();
        eng::Vec2 r = base->rect().size() * (0.5f * base->pointsPerUnit());
        eng::PointerEventData e;
        e.pointerId = 7;
        e.position = base->CanvasPosition() + eng::Vec2{dx * r.x, -dy * r.y};
        e.pointerPress = stick->gameObject();
        return e;
    }
    static void Press(Joystick* stick, float dx, float dy) {
        stick->OnPointerDown(At(stick, dx, dy));
    }
    static void Drag(Joystick* stick, float dx, float dy) { stick->OnDrag(At(stick, dx, dy)); }
    static void Release(Joystick* stick) { stick->OnPointerUp(At(stick, 0, 0)); }

    eng::Vec3 pos() const { return player->transform()->position(); }

    eng::CameraShaker* shaker = nullptr;
    GameManager* gm = nullptr;
    eng::GameObject* player = nullptr;
    MoveCharacter* mc = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::GameObject* canvas = nullptr;
    Joystick* moveStick = nullptr;
    Joystick* attackStick = nullptr;
};

}  // namespace player_test
