// What the dash, the beam and the bullets do to the monsters and bosses they strike.
#include <cmath>

#include "content/monsters/MonsterContent.h"
#include "engine/audio/AudioLog.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/boss/Boss.h"
#include "game/common/Tags.h"
#include "game/projectiles/BulletType3.h"
#include "game/projectiles/BulletType4.h"
#include "game/projectiles/playerbeam.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

// Sets off the character's dash, charge beam and bullets against monsters and bosses and checks
// what a strike leaves behind: health, push speed, stagger, sounds and shakes. Monsters come from
// the prefab and run their own frames, while bosses are assembled here with their component
// disabled, so they take hits without acting. A test places its targets, steps frames until the
// strike, and reads the results before motion and timers change them. The sound log outlasts a
// single strike, so it is emptied before a dash whose sound is checked.
class Hits : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        gm->MobAnimatorBank = content::MobAnimatorBank();
        gm->WeaponBank = content::WeaponBank();
        gm->MobPrefab = content::MobPrefab();
        gm->StageMonsternum = 1000;  // no kill here ends the round
    }
    // A monster starts with the health of its kind, 40 for code 0 and 80 for code 8, so a test
    // that wants another value writes HP after this call.
    Mob* Monster(int code, eng::Vec2 at) {
        eng::GameObject* go = eng::Instantiate(content::MobPrefab(), {at.x, at.y, 0});
        Mob* mob = go->GetComponent<Mob>();
        mob->Setting(code);
        return mob;
    }
    Boss* BossAt(eng::Vec2 at, int code, int hp) {
        eng::GameObject* go = scene().Create("Boss");
        go->tag = Tags::Boss;
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->mass = 5;
        rb->freezeRotation = true;
        go->AddComponent<eng::CircleCollider2D>()->radius = 0.8f;
        Boss* boss = go->AddComponent<Boss>();
        boss->SetEnabled(false);  // its own routines are not what these tests test
        boss->code = code;
        boss->HP = hp;
        boss->MAXHP = static_cast<float>(hp);
        return boss;
    }
    static eng::Vec2 Velocity(eng::Component* c) {
        return c->GetComponent<eng::Rigidbody2D>()->velocity();
    }
    // Dashes right until the dash ends or strikes (at most 18 frames).
    void DashRight() {
        mc->ST = 3;
        mc->AttackPos = {1, 0};
        mc->StartRoutine(mc->Roll({1, 0}));
        // Stops in the frame that ends the dash, so the caller reads push and recoil before later
        // frames change them. The bound of 18 frames, 0.3 s, keeps a dash that does not end from
        // hanging the test.
        for (int i = 0; i < 18 && mc->rolling; ++i) Frame();
    }
    // Taking empties the log. Tests take once before the dash, so that front() is the first sound
    // made after it began.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& e : eng::AudioLog::Take()) names.push_back(e.clip);
        return names;
    }
};

struct DashCase {
    const char* what;
    int weapon, monster, hpBefore, hpAfter;
    const char* sound;
    // Stagger in seconds right after the strike, 0.031 per lost health point in these cases: 20
    // points give 0.62. The check accepts up to one frame less, so 0.31 may read as low as about
    // 0.293.
    float pause;
};

TEST_F(Hits, ADashStrikesAMonsterOnce) {
    const DashCase cases[] = {
        {"lance on a lunger", 0, 0, 40, 30, "sound2", 0.31f},
        {"axe on a slow lunger", 1, 8, 80, 60, "sound5", 0.62f},
        {"sword on a shooter", 5, 1, 80, 65, "sound8", 0.465f},
    };
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.what);
        mc->transform()->SetPosition({0, 0, 0});
        body->SetVelocity({0, 0});
        mc->WeaponSetting(c.weapon);
        Mob* mob = Monster(c.monster, {1.5f, -0.1f});
        mob->HP = c.hpBefore;
        // Tells whether the monster still exists; it is tested before mob is used again, since
        // that plain pointer would dangle after a destruction.
        eng::Ref<Mob> alive(mob);
        Frame();
        eng::AudioLog::Take();
        DashRight();
        ASSERT_TRUE(alive);
        EXPECT_FALSE(mc->rolling);
        EXPECT_TRUE(mob->isPushed);
        EXPECT_EQ(mob->HP, c.hpAfter);
        // The monster's own frame may have run its stagger down once since.
        EXPECT_NEAR(mob->PauseTime, c.pause - 0.5f / 60, 0.5f / 60 + 1e-4f);
        EXPECT_EQ(mob->AttackGauge, 0);
        EXPECT_GT(Velocity(mob).x, 0);
        EXPECT_LT(body->velocity().x, 0);  // the recoil
        eng::Transform* spark = mc->WeaponT->Find("FireEffect");
        ASSERT_NE(spark, nullptr);
        EXPECT_NEAR(spark->localPosition().x, -4, 1e-4f);
        EXPECT_NEAR(spark->localPosition().y, -0.3f, 1e-4f);
        auto sounds = Sounds();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), c.sound);
        Frame(19);
        if (alive) {
            EXPECT_FALSE(mob->isPushed);  // 0.3 s later
            eng::Destroy(mob->gameObject());
        }
        Frame();
    }
}

TEST_F(Hits, AMonsterWithoutHealthIsPushedHarder) {
    mc->WeaponSetting(0);
    float pushed[2];
    for (int hp : {40, 0}) {
        mc->transform()->SetPosition({0, 0, 0});
        body->SetVelocity({0, 0});
        Mob* mob = Monster(0, {1.5f, -0.1f});
        mob->HP = hp;
        Frame();
        DashRight();
        // The comparison serves as index: 0 for the monster with health, 1 for the one without.
        // Both are struck from the same distance, so health is what differs. At HP 0 the dash
        // pushes 1.5 times as hard but takes nothing more.
        pushed[hp == 0] = Velocity(mob).x;
        EXPECT_EQ(mob->HP, hp == 40 ? 30 : 0);
        eng::Destroy(mob->gameObject());
        Frame(30);
    }
    EXPECT_NEAR(pushed[1] / pushed[0], 1.5f, 0.02f);
}

TEST_F(Hits, AChargedHammerDoublesOneHitOnABoss) {
    Boss* boss = BossAt({2.2f, -0.1f}, 0, 300);
    mc->WeaponSetting(2);
    Frame();
    eng::AudioLog::Take();
    size_t shakes = shaker->activeShakes();
    // The charge lasts for one strike: 300 - 20 = 280 now, and as nothing sets it again, the
    // second dash takes the plain 10 and leaves 270.
    mc->ischarged = true;
    DashRight();
    EXPECT_EQ(boss->HP, 280);
    EXPECT_TRUE(boss->isPushed);
    EXPECT_EQ(shaker->activeShakes(), shakes + 1);
    EXPECT_GT(Velocity(boss).x, 0);
    EXPECT_EQ(Sounds().front(), "sound8");
    // Strike and recoil have moved both bodies, so the flag, the positions and the speeds are put
    // back for the second dash to start like the first.
    boss->isPushed = false;
    mc->transform()->SetPosition({0, 0, 0});
    boss->transform()->SetPosition({2.2f, -0.1f, 0});
    boss->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});
    body->SetVelocity({0, 0});
    Frame(20);
    DashRight();
    EXPECT_EQ(boss->HP, 270);
}

TEST_F(Hits, TheDashOnBossCodeSixSoundsApart) {
    BossAt({1.8f, -0.1f}, 6, 100);
    mc->WeaponSetting(0);
    Frame();
    eng::AudioLog::Take();
    DashRight();
    EXPECT_EQ(Sounds().front(), "sound9");
}

TEST_F(Hits, TheChargeBeamStrikesEverythingOnItsLine) {
    mc->WeaponSetting(14);
    Press(attackStick, 0.5f, 0);
    Frame(40);  // the weapon turns to the aim
    // The targets are created after the turn, so those 40 frames give the monsters no time to walk
    // off the line.
    Mob* near = Monster(0, {3, -0.1f});
    Mob* far = Monster(8, {5, -0.1f});
    Mob* aside = Monster(0, {3, 3});
    Boss* boss = BossAt({7, -0.1f}, 1, 200);
    Frame();
    mc->ischarged = true;
    mc->ST = 3;
    mc->StartRoutine(mc->Roll({1, 0}));
    // No frame has run since StartRoutine: the routine strikes in its first step. The three
    // targets on the line lose 12 each, so a body in front does not shield those behind it.
    EXPECT_EQ(near->HP, 28);  // 40 - 12 at rank B, with no damage bonus
    EXPECT_EQ(far->HP, 68);
    EXPECT_EQ(aside->HP, 40);
    EXPECT_EQ(boss->HP, 188);
    EXPECT_TRUE(boss->isPushed);
    EXPECT_GT(Velocity(near).x, 0);
    EXPECT_TRUE(mc->WeaponT->GetChild(1)->gameObject()->activeSelf());
    Frame(13);
    EXPECT_FALSE(mc->WeaponT->GetChild(1)->gameObject()->activeSelf());  // the beam hides itself
    attackStick->OnPointerUp(At(attackStick, 0, 0));
}

// The bonus multiplies the damage and the fraction is dropped: 9 x 1.15 = 10.35 takes 10, and 6 x
// 1.15 = 6.9 takes 6, not 7.
struct BulletCase {
    int damage;
    float bonus;
    int hpBefore, hpAfter;
};

TEST_F(Hits, ABulletStrikesWithTheDamageBonusStopsAndPops) {
    const BulletCase cases[] = {{9, 0.15f, 40, 30}, {6, 0.15f, 40, 34}, {5, 0, 40, 35}};
    for (const BulletCase& c : cases) {
        SCOPED_TRACE(c.damage);
        gm->DamageBonus = c.bonus;
        Mob* mob = Monster(0, {3, 3});
        mob->HP = c.hpBefore;
        eng::GameObject* go = eng::Instantiate(gm->BulletType3, {1, 3.1f, 0});
        auto* bullet = go->GetComponent<BulletType3>();
        bullet->damage = c.damage;
        eng::Ref<eng::GameObject> alive(go);
        // Leaving the loop in the frame of the strike gives the later checks their starting point:
        // 9 frames on, at 0.15 s, the bullet still exists, and 11 frames on, at 0.183 s, it is
        // gone.
        for (int i = 0; i < 10 && !bullet->poped(); ++i) Frame();
        ASSERT_TRUE(bullet->poped());
        EXPECT_EQ(mob->HP, c.hpAfter);
        EXPECT_EQ(bullet->myspeed, 0);
        eng::Vec3 at = go->transform()->position();
        Frame(9);
        ASSERT_TRUE(alive);
        // It stopped where it struck (the monster's body only nudges it).
        EXPECT_NEAR(eng::Vec3::Distance(go->transform()->position(), at), 0, 0.02f);
        Frame(2);
        EXPECT_FALSE(alive);  // 0.17 s after the strike
        eng::Destroy(mob->gameObject());
        Frame();
    }
}

TEST_F(Hits, ABulletKillsAndTheNextPassesTheBody) {
    Mob* mob = Monster(0, {3, 3});
    mob->HP = 3;
    auto fire = [&] {
        eng::GameObject* go = eng::Instantiate(gm->BulletType3, {1, 3.1f, 0});
        go->GetComponent<BulletType3>()->damage = 10;
        return go->GetComponent<BulletType3>();
    };
    BulletType3* first = fire();
    for (int i = 0; i < 10 && !first->poped(); ++i) Frame();
    // Health is not clamped at zero: 3 - 10 = -7. From then on a bullet ignores the body, so the
    // second one keeps its speed and takes nothing.
    EXPECT_EQ(mob->HP, -7);
    BulletType3* second = fire();
    Frame(6);
    EXPECT_FALSE(second->poped());
    EXPECT_FLOAT_EQ(second->myspeed, 0.3f);
    EXPECT_EQ(mob->HP, -7);
}

TEST_F(Hits, BulletsLeaveTheSquare) {
    // A bullet moves 0.3 a frame. The first goes from x 19.9 to 20.2; the second, turned by -90
    // degrees to fly down, goes from y -19.75 to -20.05. Both are past 20 after one frame, while
    // the last bullet has covered only 18 after 60 frames and remains.
    const eng::Vec3 starts[] = {{19.9f, 0, 0}, {0, 0, 0}};
    const eng::Quat turns[] = {eng::Quat::identity(), eng::Quat::Euler(0, 0, -90)};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* go = eng::Instantiate(gm->BulletType3, starts[i], turns[i]);
        eng::Ref<eng::GameObject> alive(go);
        if (i == 1) go->transform()->SetPosition({0, -19.75f, 0});
        Frame();
        EXPECT_FALSE(alive) << i;
    }
    eng::GameObject* go = eng::Instantiate(gm->BulletType3, {0, 4, 0});
    eng::Ref<eng::GameObject> alive(go);
    Frame(60);
    EXPECT_TRUE(alive);  // 18 units a second
    EXPECT_NEAR(go->transform()->position().x, 18, 0.01f);
}

TEST_F(Hits, TheSecondBulletTypePushesHalfAsHard) {
    float pushed[2];
    for (int kind = 0; kind < 2; ++kind) {
        Mob* mob = Monster(0, {3, 3});
        eng::GameObject* go = eng::Instantiate(gm->BulletType3, {1, 3.1f, 0});
        // Both bullets come from one prefab and start at the same point, so the component is the
        // only difference. BulletType3 has to be switched off, or both components would act on the
        // same bullet.
        if (kind == 1) {
            // The same bullet with the other component.
            go->GetComponent<BulletType3>()->SetEnabled(false);
            go->AddComponent<BulletType4>();
        }
        for (int i = 0; i < 8; ++i) Frame();
        pushed[kind] = Velocity(mob).x;
        EXPECT_EQ(mob->HP, 39);
        eng::Destroy(mob->gameObject());
        Frame(20);
    }
    EXPECT_GT(pushed[0], 0);
    EXPECT_NEAR(pushed[1] / pushed[0], 0.5f, 0.05f);
}

TEST_F(Hits, ALineStrikeHitsOnceAtItsFirstFrame) {
    Mob* onLine = Monster(0, {-3, 0});
    Mob* dead = Monster(0, {-5, 0});
    dead->HP = 0;
    Mob* aside = Monster(0, {-3, 3});
    eng::GameObject* go = scene().Create("Beam");
    go->transform()->SetPosition({-1, 0.1f, 0});
    auto* beam = go->AddComponent<playerbeam>();
    // The beam stands at x -1 and the monsters it strikes at -3 and -5, and the push goes left
    // too: it strikes and pushes opposite to its Direction.
    beam->Direction = {1, 0};
    Frame();
    EXPECT_EQ(onLine->HP, 30);
    EXPECT_EQ(dead->HP, -10);  // the beam strikes monsters without health too
    EXPECT_EQ(aside->HP, 40);
    EXPECT_LT(Velocity(onLine).x, 0);
    Frame(5);
    EXPECT_EQ(onLine->HP, 30);
}

}  // namespace
}  // namespace player_test
