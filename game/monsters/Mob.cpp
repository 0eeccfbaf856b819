/*
 * Setting turns the template into a kind by looking up its components and its row, and must run
 * before the action loop, which uses them unchecked. DoMyWork then passes a ladder of gates each
 * frame (paused, dead, stunned, all stopped, frozen) before it aims, walks or fills the gauge.
 * Orientation is the shared aim: walking, attacking and Touch take their direction from it. The
 * rolling flag links attack and harm: an attack raises it, and a collision with the player while
 * it is up leads to Touch.
 */
#include "game/monsters/Mob.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/common/Damping.h"
#include "game/common/HitSource.h"
#include "game/common/Tags.h"
#include "game/hazards/WindTrap.h"
#include "game/monsters/MobKinds.h"
#include "game/monsters/MobWeapon.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"

std::vector<std::map<std::string, nlohmann::ordered_json>> Mob::Data;
float Mob::allstoptime = 0;

static eng::ResetHook hook([] {
    Mob::allstoptime = 0;
    Mob::Data.clear();
});

void Mob::Setting(int code) {
    MyAni = GetComponent<eng::Animator>();
    MySR = GetComponent<eng::SpriteRenderer>();
    MyRB = GetComponent<eng::Rigidbody2D>();
    MCT = MoveCharacter::MC->transform();
    MyTransform = transform();

    MyCode = code;
    pullpower = 1;
    atkRange = 0.2f;
    if (const MobKind* row = MobKinds::Row(code)) {
        HP = row->HP;
        isMoving = row->isMoving;
        isHavingWeapon = row->isHavingWeapon;
        MoveAMTConstant = row->MoveAMTConstant;
        // An empty optional field leaves the value the monster already had.
        if (row->AttackGaugeThreshold) AttackGaugeThreshold = *row->AttackGaugeThreshold;
        if (row->sizeconstant) sizeconstant = *row->sizeconstant;
        atkRange = row->atkRange;
        pullpower = row->pullpower;

        MyAni->SetController(GameManager::GM->MobAnimatorBank[static_cast<size_t>(code)]);
        // A negative number means there is no weapon picture; zero scale hides the weapon but
        // keeps its transform.
        if (row->weaponPicture < 0) {
            WeaponT->SetLocalScale({0, 0, 0});
        } else {
            MW->GetComponent<eng::SpriteRenderer>()->sprite =
                GameManager::GM->WeaponBank[static_cast<size_t>(row->weaponPicture)];
        }
        ShadowT->SetLocalPosition({0, row->shadowHeight, 0});
        if (row->mass) MyRB->mass = *row->mass;
    }

    // The gauge starts four fifths full, so the first attack comes early: a threshold of 100
    // starts at 80 and needs 20 more steps instead of 100.
    AttackGauge = static_cast<int>(static_cast<float>(AttackGaugeThreshold) * 0.8f);
    attackGaugeBar->fillAmount = MobKinds::BarFill(AttackGauge, AttackGaugeThreshold);
    maxHP = HP;
}

void Mob::Start() {
    StartRoutine("DoMyWork", DoMyWork());
}

eng::Routine Mob::DoMyWork() {
    for (;;) {
        if (GameManager::GM->isPaused) {
            co_await eng::NextFrame();
            continue;
        }
        // Damping comes before the dead, stun and freeze gates, so a knocked body still slows down
        // while it cannot act.
        MyRB->SetVelocity(Damping::Apply(MyRB->velocity(), conflictforce, eng::Time::deltaTime));
        if (isDead) {
            co_await eng::NextFrame();
            continue;
        }
        // Checked ahead of the stun, so a stunned monster pushed past the edge still falls.
        CheckDeathPos();
        // A stunned monster flickers in random greys; the white set below ends that on the first
        // frame after the stun.
        if (PauseTime > 0) {
            float r = eng::Random::value();
            MySR->color = eng::Color(r, r, r, 1);
            PauseTime -= eng::Time::deltaTime;
            co_await eng::NextFrame();
            continue;
        }
        MySR->color = eng::Color(1, 1, 1, 1);
        if (allstoptime > 0) {
            co_await eng::NextFrame();
            continue;
        }
        // Counted in frames that reach this gate, not in seconds: it starts at 40, so a new
        // monster waits 40 of them.
        if (freezeMoment > 0) {
            --freezeMoment;
            co_await eng::NextFrame();
            continue;
        }

        // During a charge donttouch holds aim and facing fixed. Otherwise Orientation is the unit
        // direction times MoveAMTConstant, so its length scales the attack forces as well as the
        // walk.
        if (!donttouch) {
            eng::Vec2 d = (MCT->position() - MyTransform->position()).normalized();
            Orientation = d * MoveAMTConstant;
            Face(Orientation.x > 0);
        }
        if (isHavingWeapon) AimWeapon(Orientation);

        // A standing kind takes this branch from the start; a walking one enters it once its
        // trigger has met the player, and stays in it.
        if (!isMoving || EnemyDetected) {
            code = Whattodo::공격;
            float s = (MCT->position() - MyTransform->position()).sqrMagnitude();
            // The distance is squared: 3 units give 9 and fill the gauge, 4 give 16 and make a
            // walking kind chase with three times the usual push. A standing kind fills its gauge
            // at any distance.
            if (s < 10 || !isMoving) {
                if (AttackGauge < AttackGaugeThreshold) {
                    ++AttackGauge;
                    attackGaugeBar->fillAmount =
                        MobKinds::BarFill(AttackGauge, AttackGaugeThreshold);
                } else {
                    AttackGauge -= AttackGaugeThreshold;
                    attackGaugeBar->fillAmount =
                        MobKinds::BarFill(AttackGauge, AttackGaugeThreshold);
                    // While this lasts the loop neither aims nor walks, which leaves the body to
                    // the attack's routine.
                    freezeMoment += MobKinds::RecoveryFrames(MyCode);
                    MyAni->SetBool("Move", false);
                    Attack(Orientation);
                }
            } else {
                MyAni->SetBool("Roll", false);
                MyAni->SetBool("Move", true);
                Move(Orientation * 3);
            }
        } else {
            code = Whattodo::이동;
            Move(Orientation);
            MyAni->SetBool("Move", true);
            MyAni->SetBool("Roll", false);
        }
        co_await eng::NextFrame();
    }
}

void Mob::Face(bool right) {
    // Turning to where it already faces is left out: a turn makes physics move the body.
    auto turn = [](eng::Transform* t, const eng::Quat& q) {
        if (!(t->rotation() == q)) t->SetRotation(q);
    };
    if (right) {
        turn(MyTransform, Right);
        // The canvas hangs under the body, so its world rotation is set after the body's turn has
        // carried it along.
        turn(CanvasT, Left);
    } else {
        turn(MyTransform, eng::Quat::identity());
    }
}

void Mob::AimWeapon(eng::Vec2 aim) {
    // The picture points along its -x axis; aiming right turns it over instead of mirroring.
    float a = std::asin(eng::Mathf::Clamp(aim.y, -1, 1));
    // Aim (-0.6, 0.8) gives an angle of about 53.1°, and a z turn of -53.1° swings the -x axis
    // onto that aim.
    if (aim.x >= 0)
        WeaponT->SetRotation(eng::Quat::Euler(180, 0, a * 180 / -eng::kPi - 180));
    else
        WeaponT->SetRotation(eng::Quat::Euler(0, 0, a * -180 / eng::kPi));
}

void Mob::Move(eng::Vec2 vec) {
    // A charge moves by its own impulses, so neither steps nor wind may add to it.
    if (donttouch) return;
    // The wind adds to x whatever the walking direction; at 2.7 it is 0.0135 a call.
    MyRB->AddForce(vec * 1.3f + eng::Vec2(WindTrap::windXinfluence * 0.005f, 0),
                   eng::ForceMode2D::Impulse);
}

void Mob::OnTriggerEnter2D(eng::Collider2D* other) {
    if (other->gameObject()->CompareTag(Tags::Warrior)) EnemyDetected = true;
}

void Mob::OnCollisionStay2D(const eng::Collision2D& collision) {
    // Harm needs an attack in progress and a player who is not dodging.
    if (!rolling || !collision.gameObject->CompareTag(Tags::Warrior)) return;
    auto* player = collision.gameObject->GetComponent<MoveCharacter>();
    if (!player || player->rolling) return;
    Touch(collision.gameObject);
}

void Mob::Touch(eng::GameObject* playerObject) {
    auto* player = playerObject->GetComponent<MoveCharacter>();
    auto* playerBody = playerObject->GetComponent<eng::Rigidbody2D>();
    // Lowered first, so the later contact steps of this attack do not hit again.
    rolling = false;
    GameManager::GM->SoundOutput(13);
    switch (MobKinds::TouchOf(MyCode)) {
        case MobKinds::Touch::Flip:
            MyAni->SetBool("Roll", false);
            MyAni->SetBool("Move", false);
            MyAni->SetTrigger("Flip");
            // The player is thrown over the monster to its far side: with the monster at (1, 0)
            // and Orientation (1, 0), the player lands at (-5, 0).
            playerObject->transform()->SetPosition(MyTransform->position() +
                                                   eng::Vec3(Orientation.x, Orientation.y, 0) * -6);
            Joystick::Stun = 1;
            player->DecreaseHP(1, HitSource::Monster(MyCode));
            player->HPBarsRefresh();
            player->AttackedEffect();
            return;
        case MobKinds::Touch::HeavyKnock:
            player->ConflictStart();
            player->DecreaseHP(2, HitSource::Monster(MyCode));
            player->HPBarsRefresh();
            player->AttackedEffect();
            Joystick::Stun = 1;
            break;
        case MobKinds::Touch::Burst:
            Joystick::Stun = 2;
            player->DecreaseHP(1, HitSource::Monster(MyCode));
            player->HPBarsRefresh();
            player->AttackedEffect();
            playerBody->AddForce(Orientation * 150 * pullpower, eng::ForceMode2D::Impulse);
            // The burst kills the monster itself: zero health sends RefreshHPBar through the death
            // steps with no delay, and the return skips the recoil below.
            HP = 0;
            RefreshHPBar(true);
            return;
        case MobKinds::Touch::Knock:
            player->ConflictStart();
            player->DecreaseHP(1, HitSource::Monster(MyCode));
            player->HPBarsRefresh();
            player->AttackedEffect();
            break;
    }
    // Both knocks end here. Setting the velocity drops what is left of the lunge before the recoil
    // impulse is added.
    MyRB->SetVelocity(Orientation * -2);
    playerBody->AddForce(Orientation * 100 * pullpower, eng::ForceMode2D::Impulse);
    MyRB->AddForce(Orientation * -40, eng::ForceMode2D::Impulse);
}

void Mob::ConflictStart() {
    MyRB->SetVelocity({0, 0});
    StartRoutine("Conflict", Conflict());
}

// Changes the factor that DoMyWork hands to Damping for six frames, then puts the normal one back.
eng::Routine Mob::Conflict() {
    conflictforce = Damping::Knock;
    for (int i = 0; i < 6; ++i) co_await eng::NextFrame();
    conflictforce = Damping::Normal;
}

// Shows the struck pose for four frames; the health is not touched here.
eng::Routine Mob::Attacked() {
    MyAni->SetBool("Attacked", true);
    for (int i = 0; i < 4; ++i) co_await eng::NextFrame();
    MyAni->SetBool("Attacked", false);
}

void Mob::SetPushedToTrue() {
    isPushed = false;
}

// True once the health is spent, which includes the short time a dying body waits for its removal.
bool Mob::isSliding() const {
    if (HP > 0) return false;
    eng::Debug::Log("체력이 0인 적을 밀어요.");
    return true;
}

// Gives the same sound number that Attack plays.
int Mob::CalculateAddNum() const {
    return MobKinds::AttackSound(MyCode);
}
