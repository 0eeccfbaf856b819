// The queen that follows the web matriarch: her holder's circle and flip, the rhythm of
// her beam, and her death, which ends the boss round as a monster's does.
#include <cmath>
#include <vector>

#include "BossScene.h"
#include "engine/anim/Animator.h"
#include "game/hazards/beam.h"
#include "game/monsters/QueenMob.h"

namespace boss_test {

namespace {

using Queen = BossScene;

// Samples the holder's distance and flip at chosen angles, follows a spawned queen frame by frame
// to time her two animators, and kills the matriarch of stage 60 to look at the Mob that follows.
// The timing run records changes of state, since a state lasts many frames. The stage runs let
// frames pass after the matriarch's health is zeroed, because the queen is looked up in the scene
// afterwards.
TEST(QueenMobSweep, TheHolderCirclesBetweenSevenAndNineAndIsNeverUpsideDown) {
    // The samples fit 8 - sin(degree / 10) in radians: 15.70796 / 10 is half pi, so the sine is 1
    // and the distance 7. The fourth row is about one period, 20 pi, later.
    const std::pair<float, float> distances[] = {
        {0, 8}, {15.70796f, 7}, {47.12389f, 9}, {62.8f + 15.70796f, 7}, {31.4159f, 8}};
    for (auto [degree, r] : distances)
        EXPECT_NEAR(QueenMob::HolderDistance(degree), r, 1e-3f) << degree;
    // Both bounds are exclusive: exactly 90 and 270 stay upright. 450.5 wraps round to 90.5 and
    // flips.
    const std::pair<float, bool> flips[] = {{0, false},     {90, false},  {90.5f, true},
                                            {269.5f, true}, {270, false}, {450.5f, true}};
    for (auto [degree, flipped] : flips)
        EXPECT_EQ(QueenMob::HolderFlipped(degree), flipped) << degree;
}

TEST_F(Queen, SheChargesThenFiresEveryFiveToSevenSeconds) {
    eng::GameObject* queen = eng::Instantiate(gm->Boss[5], {0, 0, 0}, eng::Quat::identity());
    // The lookups below go by child order: the holder is the pivot's first child and the beam the
    // holder's first.
    eng::Transform* pivot = queen->GetComponentInChildren<QueenMob>()->transform();
    eng::Transform* holder = pivot->GetChild(0);
    eng::Animator* holderAni = holder->gameObject()->GetComponent<eng::Animator>();
    eng::Animator* beamAni = holder->GetChild(0)->gameObject()->GetComponent<eng::Animator>();
    std::vector<float> charges, fires;
    bool opened = false;
    std::string holderState, beamState;
    // 24 seconds leave room for three charges at the slowest pace allowed below: 7.32 + 2 * 7.82 =
    // 22.96.
    for (int f = 0; f < 60 * 24; ++f) {
        Frame();
        float t = static_cast<float>(f) / 60;
        float r = holder->localPosition().x;
        ASSERT_GE(r, 7 - 1e-4f);
        ASSERT_LE(r, 9 + 1e-4f);
        // Counts the entry into the state, not each frame spent in it.
        if (holderAni->currentStateName() == "Charge" && holderState != "Charge")
            charges.push_back(t);
        if (beamAni->currentStateName() == "Fire" && beamState != "Fire") fires.push_back(t);
        holderState = holderAni->currentStateName();
        beamState = beamAni->currentStateName();
        // Latched, because the window closes again between shots.
        opened |= !beam::isAttackDone;
    }
    ASSERT_GE(charges.size(), 3u);
    // The run may end between a charge and its shot, so one may be missing.
    ASSERT_GE(fires.size(), charges.size() - 1);
    EXPECT_GE(charges[0], 5.05f);
    EXPECT_LE(charges[0], 7.27f + 0.05f);
    for (size_t i = 1; i < charges.size(); ++i) {
        float gap = charges[i] - charges[i - 1];
        // Later gaps are half a second longer than the first wait, since they also span the
        // previous charge.
        EXPECT_GE(gap, 5.05f + 0.5f) << i;
        EXPECT_LE(gap, 7.27f + 0.5f + 0.05f) << i;
    }
    for (size_t i = 0; i < fires.size(); ++i) EXPECT_NEAR(fires[i] - charges[i], 0.51f, 0.03f) << i;
    EXPECT_TRUE(opened) << "her beam opens the beams' hit window";
}

TEST_F(Queen, SheStandsAtTheOriginWhereTheMatriarchFell) {
    gm->StageNum = 60;
    gm->LoadStage(60);
    Frame();
    Boss* matriarch = scene().FindObjectOfType<Boss>();
    // A queen left at this height would miss the 0.01 tolerance below.
    matriarch->transform()->SetPosition({0, 0.3f, 0});
    Frame();
    matriarch->HP = 0;
    Frame(60);
    Mob* queen = scene().FindObjectOfType<Mob>();
    ASSERT_NE(queen, nullptr);
    eng::Vec3 at = queen->transform()->position();
    EXPECT_NEAR(at.x, 0, 0.01f);
    EXPECT_NEAR(at.y, 0, 0.01f);
}

TEST_F(Queen, HerDeathEndsTheQueenRoundWithThePerkPick) {
    gm->StageNum = 60;
    gm->LoadStage(60);
    Frame();
    Boss* matriarch = scene().FindObjectOfType<Boss>();
    matriarch->HP = 0;
    Frame(3);
    Mob* queen = scene().FindObjectOfType<Mob>();
    ASSERT_NE(queen, nullptr);
    EXPECT_EQ(queen->MyCode, 18);
    EXPECT_FALSE(gm->WPGObject->activeSelf());
    queen->HP = 0;
    // No frame runs before the next check, so the pick has to open within this call.
    queen->RefreshHPBar(false);
    EXPECT_TRUE(gm->WPGObject->activeSelf());
    EXPECT_EQ(gm->StageNum, 60) << "the next round loads when the pick closes";
}

}  // namespace

}  // namespace boss_test
