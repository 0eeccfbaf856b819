// The boss body: creation, the facing and hit loop, the chase, the leap, the damping, the
// rolling touch and the stop at the edge of the safe zone.
#include "game/boss/Boss.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/common/HitSource.h"
#include "game/common/Tags.h"
#include "game/player/MoveCharacter.h"

int Boss::GasBombCnt = 0;
int Boss::bosscnt = 0;

static eng::ResetHook hook([] { Boss::ResetCounters(); });

namespace {

const eng::Quat kTurned = eng::Quat::Euler(0, 180, 0);

// The steps counted in frames stand still while a screen holds the game.
bool Playing() {
    return eng::Time::timeScale > 0;
}

// The floor's edge: radius √47 around (0, 0.7), as for the character.
constexpr float kEdgeCentreY = 0.7f;
constexpr float kEdgeRadius = 6.8556546f;

// The push of a rolling touch on the player: at its first step, and on each later one.
float TouchPush(int code, bool begins) {
    if (begins) return code == 0 || code == 6 ? 20.0f : 30.0f;
    switch (code) {
        case 0:
        case 3:
        case 6:
            return 10;
        default:
            return 30;
    }
}

}  // namespace

void Boss::ResetCounters() {
    GasBombCnt = 0;
    bosscnt = 0;
}

void Boss::Start() {
    bosscnt += 1;
    eng::Debug::Log(std::to_string(bosscnt));
    MyRB = GetComponent<eng::Rigidbody2D>();
    MyTransform = transform();
    MyAni = GetComponent<eng::Animator>();
    MCT = MoveCharacter::MC->transform();
    StartRoutine("DoMyWork", DoMyWork());
    StartRoutine("PatternLoop", PatternLoop());
    MAXHP = static_cast<float>(HP);
    if (MyRB->bodyType == eng::RigidbodyType2D::Dynamic) StartRoutine("SpeedDown", SpeedDown());
}

eng::Vec2 Boss::DirectionToPlayer() const {
    return eng::Vec2((MCT->position() - MyTransform->position()).normalized());
}

void Boss::Face(bool right) {
    MyTransform->SetRotation(right ? kTurned : eng::Quat::identity());
}

eng::Routine Boss::DoMyWork() {
    for (;;) {
        if (code != 5) {
            Orientation = DirectionToPlayer();
            // The pictures face left when unrotated.
            if (Orientation.x > 0 && !(MyTransform->rotation() == kTurned)) {
                Face(true);
                co_await eng::WaitSeconds(0.2f);
            } else if (Orientation.x <= 0 && !(MyTransform->rotation() == eng::Quat::identity())) {
                Face(false);
                co_await eng::WaitSeconds(0.2f);
            }
        }
        if (isPushed) {
            isPushed = false;
            if (code == 5) eng::Debug::LogWarning("PushPush");
            if (code == 0) {
                MyAni->SetTrigger("Attacked");
            } else {
                MyAni->SetBool("Attacked", true);
                Invoke(&Boss::AttackedtoFalse, 0.3f);
            }
        }
        if (HP <= 0 && !isdead) {
            isdead = true;
            Dead();
        }
        co_await eng::NextFrame();
    }
}

eng::Routine Boss::CoolDown() {
    MyAni->SetBool("Move", false);
    co_await eng::WaitSeconds(1);
    iscontinue = true;
    if (code == 5) co_return;  // this boss never walks
    MyAni->SetBool("Move", true);
    while (iscontinue) {
        // A fixed step per frame that moves the position, not the body.
        eng::Vec3 at = MyTransform->position();
        if (code == 1) {
            at += (eng::Vec3(0, 0, 0) - at).normalized() * (0.016f * MoveAmt);
            MyTransform->SetPosition(at);
            if (std::abs(at.x) + std::abs(at.y) < 0.1f) {
                iscontinue = false;
                MyAni->SetBool("Move", false);
                break;
            }
        } else {
            at += (MCT->position() - at).normalized() * (0.032f * MoveAmt);
            MyTransform->SetPosition(at);
        }
        co_await eng::NextFrame();
        co_await eng::WaitUntil(Playing);
    }
}

eng::Routine Boss::GoToPlayer() {
    eng::Vec3 target = MCT->position();
    co_await eng::WaitSeconds(0.5f);
    co_await eng::WaitSeconds(0.16f);
    for (int i = 0; i < 40; ++i) {
        if (i < 24) {
            MyTransform->SetPosition(target + (MyTransform->position() - target) * 0.06f);
            rolling = false;
            // Armed for the one frame of the landing.
            if (i == 10) {
                Jumped = true;
                rolling = true;
            }
        }
        co_await eng::NextFrame();
        co_await eng::WaitUntil(Playing);
    }
}

eng::Routine Boss::SpeedDown() {
    for (;;) {
        MyRB->SetVelocity(MyRB->velocity() * 0.9f);
        co_await eng::NextFrame();
        co_await eng::WaitUntil(Playing);
    }
}

void Boss::OnCollisionEnter2D(const eng::Collision2D& collision) {
    Touch(collision, true);
}

void Boss::OnCollisionStay2D(const eng::Collision2D& collision) {
    Touch(collision, false);
}

void Boss::Touch(const eng::Collision2D& collision, bool begins) {
    if (!rolling) return;
    MyRB->AddForce(MyRB->velocity().normalized() * -15, eng::ForceMode2D::Impulse);
    if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::Warrior)) return;
    auto* player = collision.gameObject->GetComponent<MoveCharacter>();
    if (!player || player->isAttacked) return;
    player->ConflictStart();
    player->DecreaseHP(1, HitSource::Boss(code));
    player->isAttacked = true;
    player->HPBarsRefresh();
    player->AttackedEffect();
    player->Invoke(&MoveCharacter::AttackedFalse, 0.3f);
    if (auto* body = player->GetComponent<eng::Rigidbody2D>())
        body->AddForce(Orientation * TouchPush(code, begins), eng::ForceMode2D::Impulse);
    MyRB->AddForce(Orientation * -8, eng::ForceMode2D::Impulse);
}

void Boss::OnTriggerExit2D(eng::Collider2D* other) {
    if (!other->gameObject()->CompareTag(Tags::OkZone) || isNotFalling) return;
    eng::Debug::LogWarning("나갈뻔함");
    StopFalling = true;
}

void Boss::LateUpdate() {
    KeepOnTheFloor();
    if (!StopFalling) return;
    eng::Debug::LogError("떨어질뻔했어!");
    StopFalling = false;
    MyRB->SetVelocity({0, 0});
    MyRB->SetAngularVelocity(0);
}

// Past the edge no contact with the zone ends any more, so every shove after the one that
// crossed it would carry the boss further out of the player's reach (one that never walks
// would stay there, and its round could never end): it is put back on the edge instead.
void Boss::KeepOnTheFloor() {
    if (isNotFalling) return;
    eng::Vec3 p = MyTransform->position();
    eng::Vec2 out{p.x, p.y - kEdgeCentreY};
    float d = out.magnitude();
    if (d <= kEdgeRadius) return;
    out = out * (kEdgeRadius / d);
    MyTransform->SetPosition({out.x, out.y + kEdgeCentreY, p.z});
    StopFalling = true;
}

void Boss::AttackedtoFalse() {
    MyAni->SetBool("Attacked", false);
}

void Boss::RefreshHPBar() {
    // The image clamps the fill to 0..1.
    if (HPBar) HPBar->fillAmount = static_cast<float>(HP) / MAXHP;
}

void Boss::AttackEnd() {
    rolling = false;
}

void Boss::AttackEnd2() {
    rolling = false;
    MyAni->SetBool("Roll", false);
}

void Boss::rollingtotrue() {
    rolling = true;
    MyAni->SetBool("Roll", true);
}
