// The action loop: the first 40 frames, the gauge in reach, detection, the slow and the
// hurried step, standing kinds, stagger, the global freeze and the pause.
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/projectiles/bullet.h"
#include "tests/game/monsters/MonsterScene.h"

namespace monsters_test {
namespace {

class MobLoop : public MonsterScene {
  protected:
    // A monster that can never see the player.
    Mob* Blind(int code, eng::Vec3 at) {
        Mob* mob = Spawn(code, at);
        mob->GetComponent<eng::CircleCollider2D>()->SetEnabled(false);
        return mob;
    }
    static float Speed(Mob* mob) {
        return mob->GetComponent<eng::Rigidbody2D>()->velocity().magnitude();
    }
};

TEST_F(MobLoop, WaitsFortyFramesThenAttacksOnTheTwentyFirstFrameInReach) {
    Mob* mob = Spawn(0, {2, 0});
    eng::Vec3 start = mob->transform()->position();
    Frame(40);
    EXPECT_EQ(mob->AttackGauge, 80);
    EXPECT_EQ(mob->inspect().freezeMoment, 0);
    EXPECT_EQ(mob->transform()->position(), start);  // no step of its own yet
    EXPECT_TRUE(mob->inspect().EnemyDetected);
    Frame(20);
    EXPECT_EQ(mob->AttackGauge, 100);
    EXPECT_FALSE(mob->rolling);
    Sounds();
    Frame();
    EXPECT_TRUE(mob->rolling);
    EXPECT_EQ(mob->AttackGauge, 0);
    EXPECT_EQ(mob->inspect().freezeMoment, 40);
    EXPECT_EQ(mob->inspect().code, Whattodo::공격);
    EXPECT_EQ(Sounds(), std::vector<int>{0});
}

TEST_F(MobLoop, AWalkerThatNeverSawThePlayerStrollsPastWithoutAttacking) {
    Mob* mob = Blind(0, {1.5f, 0});
    Frame(200);
    EXPECT_FALSE(mob->inspect().EnemyDetected);
    EXPECT_EQ(mob->inspect().code, Whattodo::이동);
    EXPECT_EQ(mob->AttackGauge, 80);
    EXPECT_TRUE(mob->GetComponent<eng::Animator>()->GetBool("Move"));
}

TEST_F(MobLoop, ASeenPlayerMakesAWalkerHurryAtThreeTimesItsStep) {
    // The first step after the wait: one impulse of step x 1.3, tripled once it has seen
    // the player (out of reach, but inside the detection ring).
    Mob* slow = Blind(0, {-6, 0});
    Mob* fast = Spawn(0, {0, 3.5f});
    Frame(40);
    EXPECT_FLOAT_EQ(Speed(slow), 0);
    Frame();
    EXPECT_NEAR(Speed(slow), 0.1f * 1.3f, 1e-5f);
    EXPECT_TRUE(fast->inspect().EnemyDetected);
    EXPECT_NEAR(Speed(fast), 0.1f * 1.3f * 3, 1e-5f);
    EXPECT_EQ(fast->AttackGauge, 80);  // not yet in reach
}

TEST_F(MobLoop, StandingKindsAttackWhereverThePlayerIs) {
    Mob* shooter = Blind(1, {0, -5});
    Mob* totem = Blind(18, {5, 0});
    Frame(61);
    EXPECT_EQ(shooter->AttackGauge, 0);
    EXPECT_EQ(totem->AttackGauge, 0);
    EXPECT_EQ(Count<bullet>(), 1u);
    EXPECT_TRUE(shooter->rolling);
    EXPECT_FALSE(totem->rolling);  // its attack is only its sound
    EXPECT_EQ(Sounds(), (std::vector<int>{6, 6}));
}

TEST_F(MobLoop, AStaggeredMonsterFlickersGreyAndNeitherSteersNorCounts) {
    Mob* mob = Spawn(0, {2, 0});
    Frame(45);
    int gauge = mob->AttackGauge;
    eng::Vec2 aim = mob->inspect().Orientation;
    mob->PauseTime = 0.24f;  // 15 frames
    player->transform()->SetPosition({0, 2});
    bool grey = false;
    for (int i = 0; i < 14; ++i) {
        Frame();
        eng::Color c = mob->GetComponent<eng::SpriteRenderer>()->color;
        EXPECT_FLOAT_EQ(c.r, c.g);
        EXPECT_FLOAT_EQ(c.g, c.b);
        grey = grey || c.r < 1;
    }
    EXPECT_TRUE(grey);
    EXPECT_EQ(mob->AttackGauge, gauge);
    EXPECT_EQ(mob->inspect().Orientation, aim);
    Frame(2);
    EXPECT_LE(mob->PauseTime, 0);
    EXPECT_EQ(mob->GetComponent<eng::SpriteRenderer>()->color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(mob->AttackGauge, gauge + 1);
    EXPECT_NE(mob->inspect().Orientation, aim);
}

TEST_F(MobLoop, TheGlobalFreezeHoldsEveryMonsterAndThePauseHoldsEvenTheDamping) {
    Mob* mob = Spawn(0, {2, 0});
    Frame(45);
    int gauge = mob->AttackGauge;
    Mob::allstoptime = 10;  // the player's step counts it down; 10 s outlasts the test
    Frame(10);
    EXPECT_EQ(mob->AttackGauge, gauge);
    Mob::allstoptime = 0;

    auto* rb = mob->GetComponent<eng::Rigidbody2D>();
    gm->isPaused = true;
    rb->SetVelocity({1, 0});
    Frame();
    EXPECT_EQ(mob->AttackGauge, gauge);
    eng::Vec2 v = rb->velocity();
    EXPECT_FLOAT_EQ(v.x, 1);  // no damping while the game is held
    gm->isPaused = false;
    Frame();
    EXPECT_NEAR(rb->velocity().x, 0.9f, 1e-4f);
    EXPECT_EQ(mob->AttackGauge, gauge + 1);
}

}  // namespace
}  // namespace monsters_test
