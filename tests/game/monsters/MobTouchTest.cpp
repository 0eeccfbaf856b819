// What an attacking monster's touch does to the player, kind by kind.
#include <cmath>

#include "game/player/Joystick.h"
#include "tests/game/monsters/MonsterScene.h"

namespace monsters_test {
namespace {

class MobTouch : public MonsterScene {
  protected:
    // Steps until the player loses points (or a second passes); false if it never did.
    bool UntilHit(int before) {
        for (int i = 0; i < 60; ++i) {
            Frame();
            if (Points() != before) return true;
        }
        return false;
    }
};

struct TouchCase {
    int code;
    eng::Vec3 at;
    int attackFrame;  // 40 frames of waiting, then the fifth of the gauge
    int lost;
    float stun;
    bool dies;
};

TEST_F(MobTouch, EachKindKnocksFlipsOrBurstsOnThePlayer) {
    const TouchCase cases[] = {
        {0, {1.6f, 0}, 61, 1, 0, false},     // knock
        {9, {1.6f, 0}, 61, 2, 1, false},     // heavy knock
        {3, {2.2f, 0.3f}, 53, 1, 1, false},  // flip
        {11, {1.6f, 0}, 61, 1, 2, true},     // burst
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        player->transform()->SetPosition({0, 0});
        body->SetVelocity({0, 0});
        mc->HP = 3;
        mc->SP = 2;
        Joystick::Stun = 0;
        int killed = gm->monsterIkilled;
        Mob* mob = Spawn(c.code, c.at);
        eng::Ref<eng::GameObject> alive(mob->gameObject());
        Frame(c.attackFrame);
        ASSERT_TRUE(mob->rolling);
        Sounds();
        eng::Vec2 aim = mob->inspect().Orientation;
        ASSERT_TRUE(UntilHit(5));
        EXPECT_EQ(Points(), 5 - c.lost);
        // The sticks have counted the frame of the touch down already.
        EXPECT_LE(Joystick::Stun, c.stun);
        EXPECT_GT(Joystick::Stun, c.stun - 0.05f);
        std::vector<int> sounds = Sounds();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), 13);
        EXPECT_EQ(gm->monsterIkilled, killed + (c.dies ? 1 : 0));
        if (c.dies) {
            EXPECT_FALSE(alive);  // removed at once
            continue;
        }
        EXPECT_FALSE(mob->rolling);  // one touch per attack
        if (c.code == 3) {
            // Thrown over: 6 steps behind the monster, away from where it came from.
            eng::Vec2 d = player->transform()->position() - mob->transform()->position();
            EXPECT_NEAR(d.magnitude(), 0.3f, 0.01f);
            EXPECT_LT(eng::Vec2::Dot(d, aim), 0);
        } else {
            // The rebound: the player is thrown along the attack, the monster back.
            EXPECT_GT(eng::Vec2::Dot(body->velocity(), aim), 0);
            EXPECT_LT(eng::Vec2::Dot(mob->GetComponent<eng::Rigidbody2D>()->velocity(), aim), 0);
        }
        eng::Destroy(mob->gameObject());
        Frame();
    }
}

TEST_F(MobTouch, ADashingPlayerIsNotHurtAndTheMonsterStaysRollingUntilItsAttackEnds) {
    Mob* mob = Spawn(0, {1.6f, 0});
    // Already flying from a push, so the player's own dash passes it by.
    auto hold = [&] {
        mc->rolling = true;
        mob->isPushed = true;
    };
    for (int i = 0; i < 61; ++i) {
        hold();
        Frame();
    }
    ASSERT_TRUE(mob->rolling);
    for (int i = 0; i < 12; ++i) {
        hold();
        Frame();
    }
    EXPECT_EQ(Points(), 5);
    EXPECT_TRUE(mob->rolling);
    EXPECT_LT((mob->transform()->position() - player->transform()->position()).magnitude(), 1.2f);
    for (int i = 0; i < 8; ++i) {
        hold();
        Frame();
    }
    EXPECT_FALSE(mob->rolling);  // AttackEnd, 0.3 s after the lunge
    EXPECT_EQ(Points(), 5);
}

}  // namespace
}  // namespace monsters_test
