// Each kind's attack: the lunge and its strength, the armed lunge, the shooter's four
// balls, the hole under the player, the warrior's fan, the shark's bite or double dash,
// the charge through and back, and the attacks that are only a sound.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/hazards/BadZone.h"
#include "game/monsters/MobWeapon.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/bullet.h"
#include "tests/game/monsters/MonsterScene.h"

namespace monsters_test {
namespace {

class MobAttack : public MonsterScene {
  protected:
    // Nothing touches the player any more: a monster that has seen it attacks in peace.
    void Ghost() { player->GetComponent<eng::CircleCollider2D>()->SetEnabled(false); }
    static eng::Vec2 Velocity(Mob* mob) {
        return mob->GetComponent<eng::Rigidbody2D>()->velocity();
    }
    static float Mass(Mob* mob) { return mob->GetComponent<eng::Rigidbody2D>()->mass; }
    static eng::Animator* Ani(Mob* mob) { return mob->GetComponent<eng::Animator>(); }
    static bool BoxIsTrigger(Mob* mob) {
        return mob->GetComponent<eng::BoxCollider2D>()->isTrigger;
    }
    // Frames until the monster's gauge, starting at 80 %, fires: 40 of waiting, then the rest.
    static int AttackFrame(int threshold) { return 40 + threshold / 5 + 1; }
    // A monster in reach that has seen the player, which then turns into a ghost.
    Mob* Engaged(int code, eng::Vec3 at) {
        player->GetComponent<eng::CircleCollider2D>()->SetEnabled(true);
        Mob* mob = Spawn(code, at);
        Frame();
        EXPECT_TRUE(mob->inspect().EnemyDetected);
        Ghost();
        return mob;
    }
};

struct LungeCase {
    int code;
    float size;  // step x atkRange x factor
    bool armed;
    int sound;     // the attack sound
    int recovery;  // frames the loop then sleeps
};

TEST_F(MobAttack, TheLungeIsOneImpulseTowardThePlayerOfTheKindsStrength) {
    const LungeCase cases[] = {
        {0, 8, false, 0, 40},      {3, 21, false, 6, 80},  {7, 8, false, 0, 40},
        {8, 8, false, 3, 40},      {9, 8, false, 6, 40},   {10, 20, false, 3, 40},
        {11, 11.2f, false, 0, 40}, {12, 30, false, 0, 40}, {13, 24, true, 6, 80},
        {14, 24, true, 6, 28},     {15, 24, true, 6, 40},  {16, 28.8f, true, 6, 40},
        {17, 12, true, 6, 40},     {19, 8, false, 3, 40},
    };
    for (const LungeCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        Mob* mob = Engaged(c.code, {0, 2.5f});
        int attack = AttackFrame(mob->inspect().AttackGaugeThreshold);
        Frame(attack - 2);
        ASSERT_FALSE(mob->rolling);
        eng::Vec2 before = Velocity(mob);
        Sounds();
        Frame();
        ASSERT_TRUE(mob->rolling);
        EXPECT_EQ(Sounds(), std::vector<int>{c.sound});
        EXPECT_EQ(mob->CalculateAddNum(), c.sound);
        EXPECT_EQ(mob->inspect().freezeMoment, c.recovery);
        eng::Vec2 kick = (Velocity(mob) - before * 0.9f) * Mass(mob);
        EXPECT_NEAR(kick.magnitude(), c.size, c.size * 1e-4f);
        EXPECT_LT(kick.normalized().y, -0.999f);  // toward the player, below
        EXPECT_TRUE(Ani(mob)->GetBool("Roll"));
        EXPECT_EQ(mob->MW->Attacking, c.armed);
        Frame(18);
        EXPECT_FALSE(mob->rolling);  // AttackEnd, 0.3 s later
        EXPECT_FALSE(Ani(mob)->GetBool("Roll"));
        EXPECT_FALSE(mob->MW->Attacking);
        eng::Destroy(mob->gameObject());
        Frame();
    }
}

TEST_F(MobAttack, AnArmedLungeHurtsThroughTheWeaponAtEveryNewTouch) {
    Mob* mob = Spawn(13, {-3, 3});
    Frame();
    mob->MW->Attacking = true;
    // The weapon's blade reaches about a unit in front of the hand.
    player->transform()->SetPosition(mob->WeaponT->TransformPoint({-0.6f, 0, 0}));
    Frame();
    EXPECT_EQ(mc->HP, 2);  // the shield is not touched
    EXPECT_EQ(mc->SP, 2);
    Frame();
    EXPECT_EQ(mc->HP, 2);  // the same touch goes on: no second hit
    player->transform()->SetPosition({3, -3});
    Frame();
    mob->MW->Attacking = false;
    player->transform()->SetPosition(mob->WeaponT->TransformPoint({-0.6f, 0, 0}));
    Frame();
    EXPECT_EQ(mc->HP, 2);  // not attacking: the weapon is harmless
}

TEST_F(MobAttack, TheShooterFiresFourBallsAQuarterSecondApart) {
    Ghost();
    Mob* mob = Spawn(1, {0, -4});
    Frame(60);
    EXPECT_EQ(Count<bullet>(), 0u);
    Frame();
    EXPECT_EQ(Count<bullet>(), 1u);
    EXPECT_TRUE(mob->rolling);
    EXPECT_TRUE(Ani(mob)->GetBool("Roll"));
    Frame();
    bullet* first = scene().FindObjectOfType<bullet>();
    EXPECT_NEAR(first->Dir.x, 0, 1e-5f);
    EXPECT_NEAR(first->Dir.y, 1, 1e-5f);  // a unit vector toward the player
    // The next three at 15, 30 and 45 frames after the first; none after.
    struct Check {
        int since;  // frames after the attack
        size_t balls;
    };
    int since = 1;
    for (Check c : {Check{14, 1}, {15, 2}, {29, 2}, {30, 3}, {44, 3}, {45, 4}, {75, 4}}) {
        Frame(c.since - since);
        since = c.since;
        EXPECT_EQ(Count<bullet>(), c.balls) << since;
    }
    // Rolling until AttackEnd, 1.3 s (78 frames) after the attack.
    Frame(77 - since);
    EXPECT_TRUE(mob->rolling);
    Frame(2);
    EXPECT_FALSE(mob->rolling);
    EXPECT_FALSE(Ani(mob)->GetBool("Roll"));
}

TEST_F(MobAttack, TheHoleOpensWhereThePlayerStands) {
    player->transform()->SetPosition({1, 1});
    Mob* mob = Spawn(4, {-1.5f, 0});
    Frame(AttackFrame(180) - 1);
    EXPECT_EQ(Count<BadZone>(), 0u);
    Frame();
    ASSERT_EQ(Count<BadZone>(), 1u);
    eng::Vec3 hole = scene().FindObjectOfType<BadZone>()->transform()->position();
    EXPECT_NEAR(hole.x, 1, 1e-4f);
    EXPECT_NEAR(hole.y, 1, 1e-4f);
    EXPECT_TRUE(mob->rolling);
    EXPECT_EQ(mob->inspect().freezeMoment, 120);
    Frame();
    EXPECT_FALSE(mob->rolling);  // AttackEnd on the next frame
}

TEST_F(MobAttack, TheHoleIsHarmlessUntilItOpensAndIsGoneASecondLater) {
    player->transform()->SetPosition({2, 2});
    eng::GameObject* hole = eng::Instantiate(gm->Hole, {2, 2}, eng::Quat::identity());
    eng::Ref<eng::GameObject> alive(hole);
    Frame(29);
    EXPECT_FALSE(hole->CompareTag("BadZone"));
    EXPECT_EQ(Points(), 5);
    Frame(2);
    EXPECT_TRUE(hole->CompareTag("BadZone"));  // opened by its animation, 0.5 s in
    Frame();
    EXPECT_EQ(Points(), 3);  // the player standing on it counts as fallen
    Frame(27);
    EXPECT_TRUE(alive);
    Frame(2);
    EXPECT_FALSE(alive);  // 1 s after its first frame
}

// The penalty puts the character at the centre: a hole dug there punishes it once, not
// every step it stays.
TEST_F(MobAttack, AHoleAtTheCentrePunishesOnce) {
    player->transform()->SetPosition({0, 0});
    eng::Ref<eng::GameObject> hole(eng::Instantiate(gm->Hole, {0, 0}, eng::Quat::identity()));
    Frame(31);
    ASSERT_TRUE(hole->CompareTag("BadZone"));
    Frame(20);
    ASSERT_TRUE(hole);
    EXPECT_EQ(Points(), 3);
    EXPECT_FALSE(gm->ResultUI->activeSelf());
    // Out and back in again is a new fall.
    player->transform()->SetPosition({3, 0});
    Frame(2);
    player->transform()->SetPosition({0, 0});
    Frame(2);
    EXPECT_EQ(Points(), 1);
}

TEST_F(MobAttack, TheWarriorDashesThenFiresFiveBoltsFiveDegreesApart) {
    Mob* mob = Engaged(5, {-2, 1.2f});
    Frame(AttackFrame(90) - 1);
    ASSERT_TRUE(mob->rolling);
    EXPECT_NEAR((Velocity(mob) * Mass(mob)).magnitude(), 0.15f * 100, 0.5f);
    player->transform()->SetPosition({3, 2});  // the fan aims where the player is when it fires
    int frames = 0;
    while (Count<BulletType2>() == 0 && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 90, 2);  // 1.5 s after the attack began
    EXPECT_TRUE(Ani(mob)->GetBool("Skill"));
    std::vector<BulletType2*> bolts = scene().FindObjectsOfType<BulletType2>();
    ASSERT_EQ(bolts.size(), 5u);
    eng::Vec3 own = mob->transform()->position();
    eng::Vec2 toPlayer = (player->transform()->position() - own).normalized();
    for (size_t k = 0; k < 5; ++k) {
        eng::Vec2 dir = bolts[k]->transform()->rotation() * eng::Vec3(1, 0, 0);
        float angle = std::atan2(dir.y, dir.x) - std::atan2(toPlayer.y, toPlayer.x);
        EXPECT_NEAR(angle * eng::kRad2Deg, (static_cast<float>(k) - 2) * 5, 0.05f) << k;
        eng::Vec3 offset = bolts[k]->transform()->position() - own;
        EXPECT_NEAR(offset.magnitude(), 1, 1e-3f);  // a unit out, along its way
    }
    Frame(20);
    EXPECT_FALSE(mob->rolling);  // SkillEnd, 0.33 s after the fan
    EXPECT_FALSE(Ani(mob)->GetBool("Skill"));
}

TEST_F(MobAttack, TheFanMirrorsDownwardWhenThePlayerIsBelow) {
    Mob* mob = Engaged(5, {-2, 1.2f});
    Frame(AttackFrame(90) - 1);
    ASSERT_TRUE(mob->rolling);
    player->transform()->SetPosition({0, -4});
    while (Count<BulletType2>() == 0) Frame();
    eng::Vec3 own = mob->transform()->position();
    eng::Vec2 toPlayer = (player->transform()->position() - own).normalized();
    ASSERT_LT(toPlayer.y, 0);
    std::vector<BulletType2*> bolts = scene().FindObjectsOfType<BulletType2>();
    ASSERT_EQ(bolts.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        eng::Vec2 dir = bolts[k]->transform()->rotation() * eng::Vec3(1, 0, 0);
        float angle = std::atan2(dir.y, dir.x) - std::atan2(toPlayer.y, toPlayer.x);
        EXPECT_NEAR(angle * eng::kRad2Deg, (2 - static_cast<float>(k)) * 5, 0.05f) << k;
    }
}

TEST_F(MobAttack, TheSharkBitesThroughOrDashesTwiceWithEqualChance) {
    eng::Random::InitState(1234);
    bool bit = false, dashed = false;
    for (int n = 0; n < 16 && !(bit && dashed); ++n) {
        player->transform()->SetPosition({0, 0});
        Mob* mob = Engaged(6, {-2.4f, 0});
        Frame(AttackFrame(90) - 1);
        ASSERT_TRUE(mob->rolling);
        eng::Vec2 first = Velocity(mob) * Mass(mob);
        EXPECT_NEAR(first.magnitude(), 0.24f * 70, 0.3f);
        if (Ani(mob)->GetBool("Skill")) {
            bit = true;
            EXPECT_FALSE(Ani(mob)->GetBool("Roll"));
            EXPECT_TRUE(BoxIsTrigger(mob));  // through the player
            Frame(21);
            EXPECT_FALSE(mob->rolling);  // SkillEnd, 0.34 s
            Frame(16);
            EXPECT_FALSE(BoxIsTrigger(mob));  // solid again after 0.6 s
            Frame(14);
            EXPECT_TRUE(Ani(mob)->GetBool("Roll"));  // the way back, 0.85 s in
            eng::Vec2 back = Velocity(mob) * Mass(mob);
            EXPECT_NEAR(back.magnitude(), 0.24f * 100, 0.5f);
            EXPECT_LT(eng::Vec2::Dot(back, first), 0);
        } else {
            dashed = true;
            EXPECT_TRUE(Ani(mob)->GetBool("Roll"));
            EXPECT_FALSE(BoxIsTrigger(mob));
            Frame(18);
            eng::Vec2 second = Velocity(mob) * Mass(mob);
            EXPECT_GT(second.magnitude(), first.magnitude());  // the second push, 0.3 s in
            Frame(60);
            EXPECT_TRUE(mob->rolling);  // nothing ends a double dash but a touch or a hit
        }
        eng::Destroy(mob->gameObject());
        Frame();
    }
    EXPECT_TRUE(bit);
    EXPECT_TRUE(dashed);
}

TEST_F(MobAttack, TheChargerRunsThroughAndBackAndCannotBeSteeredMeanwhile) {
    Mob* mob = Engaged(2, {2.5f, 0});
    Frame(AttackFrame(40) - 1);
    ASSERT_TRUE(mob->rolling);
    EXPECT_TRUE(BoxIsTrigger(mob));
    EXPECT_TRUE(mob->inspect().donttouch);
    eng::Vec2 aim = mob->inspect().Orientation;
    EXPECT_NEAR((Velocity(mob) * Mass(mob)).magnitude(), 0.2f * 70, 1e-3f);
    player->transform()->SetPosition({0, -5});  // out of reach: no second charge
    Frame(36);
    EXPECT_FALSE(BoxIsTrigger(mob));  // 0.6 s
    Frame(30);
    // Turned back at 1.1 s: the other way, harder.
    EXPECT_EQ(mob->inspect().Orientation, -aim);
    eng::Vec2 back = Velocity(mob) * Mass(mob);
    EXPECT_NEAR(back.magnitude(), 0.2f * 100, 1e-3f);
    EXPECT_LT(eng::Vec2::Dot(back, aim), 0);
    EXPECT_TRUE(mob->rolling);
    Frame(12);
    EXPECT_FALSE(mob->rolling);  // AttackEnd, 0.2 s after the turn
    Frame(45);
    EXPECT_TRUE(mob->inspect().donttouch);
    EXPECT_EQ(mob->inspect().Orientation, -aim);  // the loop did not steer it
    Frame(8);
    EXPECT_FALSE(mob->inspect().donttouch);  // 2.1 s
}

TEST_F(MobAttack, ACodeOutsideTheKindsAttacksWithASoundOnly) {
    Mob* mob = Engaged(42, {0, 2.5f});
    Frame(AttackFrame(100) - 2);
    Sounds();
    Frame();
    EXPECT_EQ(Sounds(), std::vector<int>{6});
    EXPECT_EQ(mob->AttackGauge, 0);
    EXPECT_FALSE(mob->rolling);
    EXPECT_EQ(mob->CalculateAddNum(), 6);
}

}  // namespace
}  // namespace monsters_test
