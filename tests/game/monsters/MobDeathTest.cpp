// Falling off the floor, the death steps, the seeds, the split of the big jelly and the
// health that kills give back.
#include "engine/ui/Image.h"
#include "game/monsters/EffectLifetime.h"
#include "game/rounds/Seeds.h"
#include "game/screens/gotosetting.h"
#include "tests/game/monsters/MonsterScene.h"

namespace monsters_test {
namespace {

// Kills monsters by dropping them off the floor or by emptying their health, then checks the
// bookkeeping that follows: kill counts, seeds, sounds, animator triggers, split parts and
// healing. A fall is noticed when a frame runs, whereas a death by health happens inside
// RefreshHPBar, so Kill's results can be checked with no frame in between. The game object
// outlives its death by a fraction of a second, which is why the tests hold an eng::Ref to see
// when it goes.
class MobDeath : public MonsterScene {
  protected:
    static void Kill(Mob* mob) {
        mob->HP = 0;
        mob->RefreshHPBar(false);
    }
};

struct EdgeCase {
    int code;
    eng::Vec3 at;
    bool falls;
};

// The cases sit close to both sides of the edge. Code 3 has its feet 1.4 below the origin: at x
// 6.85 the sum is 46.92 and it stays, at 6.86 it is 47.06 and it falls. Code 0 has them 0.5 below:
// {4.9, 5.2} gives 24.01 + 22.09 = 46.1, while {4.9, 5.4} gives 48.02.
TEST_F(MobDeath, AMonsterFallsWhenItsFeetLeaveTheFloorDisc) {
    // Feet at the origin minus sizeconstant; the floor is x^2 + y^2 < 47.
    const EdgeCase cases[] = {
        {3, {6.85f, 1.4f}, false}, {3, {6.86f, 1.4f}, true},  {3, {0, 1.4f - 6.86f}, true},
        {3, {0, 8.2f}, false},     {0, {6.84f, 0.5f}, false}, {0, {0, -6.4f}, true},
        {0, {4.9f, 5.2f}, false},  {0, {4.9f, 5.4f}, true},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " at " + std::to_string(c.at.x) + ", " +
                     std::to_string(c.at.y));
        // Kills and dust carry over from case to case, so each case compares against the counts
        // taken before its own spawn.
        int killed = gm->monsterIkilled;
        size_t dust = Count<EffectLifetime>();
        Mob* mob = Spawn(c.code, c.at);
        Frame();
        EXPECT_EQ(mob->inspect().isDduldead, c.falls);
        EXPECT_EQ(mob->inspect().isDead, c.falls);
        EXPECT_EQ(gm->monsterIkilled, killed + (c.falls ? 1 : 0));
        EXPECT_EQ(Count<EffectLifetime>(), dust + (c.falls ? 1 : 0));
        eng::Destroy(mob->gameObject());
        Frame();
    }
}

TEST_F(MobDeath, AFallRemovesTheMonsterAfterAMomentAndCountsOnce) {
    // The feet are at y -7, and 49 is beyond 47, so the first frame already makes it fall.
    Mob* mob = Spawn(0, {0, -6.5f});
    eng::Ref<eng::GameObject> ref(mob->gameObject());
    Frame();
    EXPECT_EQ(gm->monsterIkilled, 1);
    EXPECT_EQ(gm->monsterIkilledThisStage, 1);
    EXPECT_EQ(Sounds(), std::vector<int>{1});
    mob->RefreshHPBar(false);  // a later hit only redraws the bar
    Frame(16);
    EXPECT_TRUE(ref);
    EXPECT_EQ(gm->monsterIkilled, 1);
    EXPECT_EQ(gotosetting::SeedCnt, 1);
    Frame(3);
    EXPECT_FALSE(ref);  // 0.3 s after the fall
}

TEST_F(MobDeath, TheHealthBarShowsWhatIsLeft) {
    Mob* mob = Spawn(3, {0, 3});
    // A quarter of the bar at 30 means that code 3 has 120 health when full.
    mob->HP = 30;
    mob->RefreshHPBar(false);
    EXPECT_FLOAT_EQ(mob->HPFillAmt->fillAmount, 0.25f);
    EXPECT_FALSE(mob->inspect().isDead);
    // A hit may take more than is left: the bar stops at empty instead of going negative.
    mob->HP = -7;
    mob->RefreshHPBar(false);
    EXPECT_FLOAT_EQ(mob->HPFillAmt->fillAmount, 0);
    EXPECT_TRUE(mob->inspect().isDead);
    EXPECT_TRUE(mob->isSliding());
}

struct RewardCase {
    int code;
    int seeds;
    int sound;
    bool deadTrigger;
};

TEST_F(MobDeath, DeathPaysSeedsPlaysTheKindsSoundAndGoesAfterAMoment) {
    const RewardCase cases[] = {
        {0, 1, 1, true},  {5, 15, 7, true},  {8, 1, 4, true},
        {12, 1, 1, true}, {19, 0, 4, false}, {42, 1, 7, true},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        int run = gotosetting::SeedCnt, balance = Seeds::Balance();
        Mob* mob = Spawn(c.code, {0, 4});
        eng::Ref<eng::GameObject> ref(mob->gameObject());
        Frame();
        // Empties the sound record, so that the comparison below sees only what the death plays.
        Sounds();
        Kill(mob);
        EXPECT_EQ(gotosetting::SeedCnt, run + c.seeds);
        EXPECT_EQ(Seeds::Balance(), balance + c.seeds);
        EXPECT_EQ(Sounds(), std::vector<int>{c.sound});
        EXPECT_EQ(mob->GetComponent<eng::Animator>()->GetTrigger("Dead"), c.deadTrigger);
        Frame(20);
        EXPECT_TRUE(ref);
        Frame();
        EXPECT_FALSE(ref);  // 0.34 s
    }
}

TEST_F(MobDeath, TheBigJellySplitsIntoThreeThatCountAsOneKill) {
    Mob* jelly = Spawn(10, {1, 3});
    Frame();
    Sounds();
    Kill(jelly);
    EXPECT_TRUE(jelly->GetComponent<eng::Animator>()->GetTrigger("Die"));
    EXPECT_TRUE(jelly->GetComponent<eng::Animator>()->GetTrigger("Dead"));
    EXPECT_EQ(Sounds(), std::vector<int>{4});
    // The jelly's own kill adds one and its three parts take three off: 0 + 1 - 3 = -2. Killing
    // the parts brings the count back to 1.
    EXPECT_EQ(gm->monsterIkilled, -2);
    EXPECT_EQ(gm->monsterIkilledThisStage, -2);
    EXPECT_EQ(gotosetting::SeedCnt, 1);
    std::vector<Mob*> parts;
    // The dead jelly is still in the scene at this point and has to be left out.
    for (Mob* m : scene().FindObjectsOfType<Mob>())
        if (m != jelly) parts.push_back(m);
    ASSERT_EQ(parts.size(), 3u);
    const eng::Vec3 at[] = {{1.2f, 3}, {0.8f, 3}, {1, 3.2f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parts[i]->MyCode, 19);
        EXPECT_EQ(parts[i]->HP, 5);
        EXPECT_NEAR((parts[i]->transform()->position() - at[i]).magnitude(), 0, 1e-5f);
    }
    for (Mob* part : parts) Kill(part);
    EXPECT_EQ(gm->monsterIkilled, 1);
    EXPECT_EQ(gotosetting::SeedCnt, 1);  // the parts pay nothing
}

TEST_F(MobDeath, PastTheKillThresholdEveryKillGivesBackAHealthPoint) {
    // The kill that reaches the threshold heals already: the gained count goes 1, 2, 3, so the
    // second and third kills each give a point. The count is not reset by healing.
    gm->KillPts = 2;
    gm->KillPtsGained = 0;
    const int expectedHP[] = {3, 4, 5};
    for (int i = 0; i < 3; ++i) {
        Mob* mob = Spawn(0, {0, 4});
        Kill(mob);
        EXPECT_EQ(mc->HP, expectedHP[i]);
        std::vector<std::string> toasts = ToastMessageManager::TakeSent();
        EXPECT_EQ(toasts,
                  i == 0 ? std::vector<std::string>{} : std::vector<std::string>{"HP Absorbed"});
    }
    EXPECT_EQ(gm->KillPtsGained, 3);
}

TEST_F(MobDeath, WithoutAThresholdPerkNoKillHeals) {
    for (int i = 0; i < 3; ++i) Kill(Spawn(0, {0, 4}));
    EXPECT_EQ(mc->HP, 3);
    EXPECT_TRUE(ToastMessageManager::TakeSent().empty());
}

}  // namespace
}  // namespace monsters_test
