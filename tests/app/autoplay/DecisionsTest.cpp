// The built-in player's choices that keep a fight moving: the stamina a blow keeps back, the
// dash at a foe by the rim that cannot miss, the dash that waits for a shot to pass, and the
// count of frames without progress that makes it hurry.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/AttackChoice.h"
#include "app/autoplay/Progress.h"
#include "app/autoplay/Threats.h"

namespace {

autoplay::ArenaView DashAt(autoplay::Foe foe, eng::Vec2 me) {
    autoplay::ArenaView view;
    view.me.at = me;
    view.me.stamina = 3;
    view.me.weaponKind = 0;
    view.me.dashLength = 1.62f;
    view.me.dashDamage = 20;
    view.me.shove = 0.1f;
    foe.id = 1;
    view.foes.push_back(foe);
    return view;
}

autoplay::Foe Monster(int kind, eng::Vec2 at, int hp) {
    autoplay::Foe f;
    f.kind = kind;
    f.at = at;
    f.hp = hp;
    f.gauge = 0;
    return f;
}

struct PlanCase {
    const char* name;
    autoplay::Foe foe;
    eng::Vec2 me;
    bool bold;
    bool strike;
    float reserve;
};

autoplay::Foe StandingBoss(bool standing) {
    autoplay::Foe f = Monster(5, {0.17f, -5.98f}, 650);
    f.boss = true;
    f.standing = standing;
    return f;
}

class DashDecision : public testing::TestWithParam<PlanCase> {};

TEST_P(DashDecision, StrikesAndKeepsBackWhatTheCaseCallsFor) {
    const PlanCase& c = GetParam();
    const autoplay::ArenaView view = DashAt(c.foe, c.me);
    const autoplay::Threats threats = autoplay::ReadThreats(view);
    autoplay::Manner manner;
    manner.bold = c.bold;
    const autoplay::AttackPlan plan =
        autoplay::ChooseAttack(view, threats, autoplay::SkillProfile{}, manner, -1);
    ASSERT_NE(plan.target, nullptr);
    EXPECT_EQ(plan.strike, c.strike);
    EXPECT_FLOAT_EQ(plan.reserve, c.reserve);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DashDecision,
    testing::Values(
        // One blow finishes it: no dodge is worth keeping stamina back for.
        PlanCase{
            "FinishingBlowKeepsNothingBack", Monster(9, {0, 2.5f}, 20), {0, 1}, false, true, 0},
        PlanCase{"WholeFoeKeepsADodgeBack", Monster(9, {0, 2.5f}, 40), {0, 1}, false, true, 1},
        PlanCase{"InAHurryNothingIsKeptBack", Monster(9, {0, 2.5f}, 40), {0, 1}, true, true, 0},
        // By the rim a dash that misses runs off the floor; one at a body that stays put stops
        // at it.
        PlanCase{"StandingBossAtTheRim", StandingBoss(true), {0.25f, -4.2f}, false, true, 1},
        PlanCase{"WalkingBossAtTheRim", StandingBoss(false), {0.25f, -4.2f}, false, false, 1},
        PlanCase{"StillMonsterAtTheRim", Monster(9, {0, -5.7f}, 40), {0, -4}, false, false, 1},
        PlanCase{
            "StillMonsterAtTheRimInAHurry", Monster(9, {0, -5.7f}, 40), {0, -4}, true, true, 0}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(DashDecisionShots, ADashWaitsForAShotThatWouldCrossItsPath) {
    // A slime beyond the character, outward: a dash at it is worth its stamina. A shot coming
    // across the dash's path would meet the dashing character half-way.
    autoplay::ArenaView view = DashAt(Monster(0, {0, 3.2f}, 40), {0, 1.7f});
    autoplay::Manner manner;
    const auto strikes = [&] {
        const autoplay::Threats threats = autoplay::ReadThreats(view);
        return autoplay::ChooseAttack(view, threats, autoplay::SkillProfile{}, manner, -1).strike;
    };
    ASSERT_TRUE(strikes());
    view.shots.push_back({{-1.0f, 2.95f}, {6, 0}});  // at the dash's tenth frame where it is
    EXPECT_FALSE(strikes());
    view.shots.back() = {{-1.0f, 2.95f}, {-6, 0}};  // flying away from the path
    EXPECT_TRUE(strikes());
}

TEST(Progress, CountsFramesUntilAFoeIsHurtOrGone) {
    autoplay::ArenaView view = DashAt(Monster(9, {0, 2}, 40), {0, 0});
    autoplay::Progress progress;
    for (int i = 0; i < 30; ++i) progress.See(view);
    EXPECT_EQ(progress.stalledFrames(), 30);

    view.foes.push_back(Monster(0, {1, 1}, 40));  // a newcomer is no progress
    progress.See(view);
    EXPECT_EQ(progress.stalledFrames(), 31);

    view.foes[0].hp = 20;  // a blow landed
    progress.See(view);
    EXPECT_EQ(progress.stalledFrames(), 0);

    progress.See(view);
    view.foes.pop_back();  // one gone
    progress.See(view);
    EXPECT_EQ(progress.stalledFrames(), 0);

    for (int i = 0; i < 5; ++i) progress.See(view);
    progress.Restart();
    progress.See(view);
    EXPECT_EQ(progress.stalledFrames(), 1);
}

}  // namespace
