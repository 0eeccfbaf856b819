// The player's dash and bullets on a monster: the push, the damage, the stagger, the
// short immunity to a second dash, and a monster without health left.
#include "game/projectiles/BulletType3.h"
#include "tests/game/monsters/MonsterScene.h"

namespace monsters_test {
namespace {

class MobStruck : public MonsterScene {
  protected:
    // A lance dash to the right into a slow, heavy monster next to the player.
    Mob* DashInto(int hp) {
        mc->WeaponSetting(0);
        Mob* mob = Spawn(8, {1.1f, 0});
        Frame();
        mob->HP = hp;
        mc->AttackPos = {1, 0};
        mc->StartRoutine(mc->Roll({1, 0}));
        for (int i = 0; i < 10 && !mob->isPushed; ++i) Frame();
        return mob;
    }
    static float Vx(Mob* mob) { return mob->GetComponent<eng::Rigidbody2D>()->velocity().x; }
};

TEST_F(MobStruck, ADashPushesStrikesAndStaggersAndCannotStrikeAgainAtOnce) {
    Mob* mob = DashInto(80);
    ASSERT_TRUE(mob->isPushed);
    EXPECT_EQ(mob->HP, 70);  // a lance takes 10
    EXPECT_NEAR(mob->PauseTime, 10 * 0.031f, 0.02f);
    EXPECT_EQ(mob->AttackGauge, 0);
    EXPECT_FALSE(mob->rolling);
    EXPECT_NEAR(Vx(mob), 24 * 0.8f, 0.5f);  // 30 x 0.8 along the aim, then a knocked frame
    EXPECT_FLOAT_EQ(mob->inspect().conflictforce, 0.2f);
    Frame(17);
    EXPECT_TRUE(mob->isPushed);
    Frame(2);
    EXPECT_FALSE(mob->isPushed);  // 0.3 s later
    EXPECT_FLOAT_EQ(mob->inspect().conflictforce, 0.1f);
}

TEST_F(MobStruck, AMonsterWithoutHealthIsPushedHarder) {
    Mob* mob = DashInto(0);
    ASSERT_TRUE(mob->isPushed);
    EXPECT_EQ(mob->HP, 0);
    EXPECT_NEAR(Vx(mob), 36 * 0.8f, 0.5f);  // 30 x 0.8 x 1.5
}

TEST_F(MobStruck, BulletsStrikeALivingMonsterAndPassAMonsterWithoutHealth) {
    Mob* living = Spawn(8, {2, 3});
    Mob* spent = Spawn(8, {2, -3});
    Frame();
    spent->HP = 0;
    for (float y : {3.0f, -3.0f}) {
        eng::GameObject* shot = eng::Instantiate(gm->BulletType3, {-1, y}, eng::Quat::identity());
        shot->GetComponent<BulletType3>()->damage = 9;
    }
    Frame(20);
    EXPECT_EQ(living->HP, 71);
    EXPECT_EQ(spent->HP, 0);
    for (BulletType3* b : scene().FindObjectsOfType<BulletType3>())
        EXPECT_EQ(b->poped(), b->transform()->position().y > 0);
}

}  // namespace
}  // namespace monsters_test
