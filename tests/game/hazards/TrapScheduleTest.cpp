// TrapSummon: the schedule by round, where each trap stands, the banner and its code, and
// the clearing of the previous round's traps.
#include <set>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hazards/Gunflower.h"
#include "game/hazards/ShowmeStageInfo.h"
#include "game/hazards/WindTrap.h"
#include "game/hazards/lasertrap.h"
#include "tests/game/rounds/PlaySceneTest.h"

namespace {

// Compares the traps that TrapSummon puts under TrapT with a table kept separately in Scheduled,
// and checks the banner and its code along the way. The tests open a cleared play scene with
// OpenQuiet, then let Summon set the round, call TrapSummon and step one frame before Traps reads
// the result. The wind's strength and the banner's code are static, so they outlive the objects
// that set them and are checked apart from the traps. The last test counts frames through one
// whole showing of the banner.
enum class Expect { None, Wind, OneLaser, TwoLasers, GunFlower };

class TrapScheduleTest : public PlaySceneTest {
  protected:
    GameManager& OpenQuiet() {
        GameManager& gm = Open();
        ClearRound(gm);
        return gm;
    }
    // Summons round n's trap and lets the previous round's go.
    void Summon(GameManager& gm, int n) {
        // Hidden first, so that a visible banner afterwards was shown by this summons.
        gm.ShowmeStageInfoObject->SetActive(false);
        // TrapSummon takes no argument, so the round has to be set before the call.
        gm.StageNum = n;
        gm.TrapSummon();
        Step();
    }
    // Keeps the order of TrapT's children, which the two-laser check relies on, and skips those
    // already destroyed but still listed.
    std::vector<eng::GameObject*> Traps(GameManager& gm) {
        std::vector<eng::GameObject*> out;
        for (eng::Transform* t : gm.TrapT->children())
            if (!t->gameObject()->isDestroyed()) out.push_back(t->gameObject());
        return out;
    }
    // Looks at where the rotation sends +z: unturned it stays at 1, after half a turn about y it
    // is -1.
    static bool Mirrored(eng::GameObject* go) {
        return (go->transform()->rotation() * eng::Vec3{0, 0, 1}).z < 0;
    }
};

// The schedule as the design gives it.
Expect Scheduled(int n) {
    // No round stands in two sets, so the order of the tests below does not matter. The 35 rounds
    // listed leave 60 of the 95 ordinary ones without a trap.
    static const std::set<int> wind{3, 17, 28, 32, 41, 59, 68, 78, 88, 99};
    static const std::set<int> oneLaser{5, 15, 25, 35, 45, 55, 65, 75};
    static const std::set<int> twoLasers{85, 95};
    static const std::set<int> flower{10, 22, 37, 43, 50, 57, 62, 66, 70, 74, 82, 86, 90, 94, 98};
    if (wind.count(n)) return Expect::Wind;
    if (oneLaser.count(n)) return Expect::OneLaser;
    if (twoLasers.count(n)) return Expect::TwoLasers;
    if (flower.count(n)) return Expect::GunFlower;
    return Expect::None;
}

TEST_F(TrapScheduleTest, EveryOrdinaryRoundGetsItsTrapInItsPlaceWithItsBanner) {
    GameManager& gm = OpenQuiet();
    for (int n = 1; n <= 99; ++n) {
        // Rounds 20, 40, 60 and 80 are left out, and the table has no entry for them.
        if (n % 20 == 0) continue;
        SCOPED_TRACE(n);
        ShowmeStageInfo::MyCode = 7;  // a code no round sets
        Summon(gm, n);
        std::vector<eng::GameObject*> traps = Traps(gm);
        const Expect e = Scheduled(n);
        if (e == Expect::None) {
            EXPECT_TRUE(traps.empty());
            EXPECT_FALSE(gm.ShowmeStageInfoObject->activeSelf());
            // Still 7: a round without a trap leaves the code alone.
            EXPECT_EQ(ShowmeStageInfo::MyCode, 7);
            continue;
        }
        EXPECT_TRUE(gm.ShowmeStageInfoObject->activeSelf());
        switch (e) {
            case Expect::Wind: {
                ASSERT_EQ(traps.size(), 1u);
                EXPECT_NE(traps[0]->GetComponent<WindTrap>(), nullptr);
                EXPECT_EQ(traps[0]->transform()->position(), eng::Vec3(0, 6.45f, 0));
                // A turn of 90 degrees about x carries +y onto +z, hence z near 1.
                eng::Vec3 up = traps[0]->transform()->rotation() * eng::Vec3{0, 1, 0};
                EXPECT_NEAR(up.z, 1, 1e-5) << "turned 90 degrees about x";
                EXPECT_EQ(ShowmeStageInfo::MyCode, 0);
                break;
            }
            case Expect::OneLaser: {
                ASSERT_EQ(traps.size(), 1u);
                ASSERT_NE(traps[0]->GetComponent<lasertrap>(), nullptr);
                eng::Vec3 p = traps[0]->transform()->position();
                // Either side will do for a single laser, but the next check ties the mirroring to
                // LaserPos1.
                EXPECT_TRUE(p == gm.LaserPos0 || p == gm.LaserPos1);
                EXPECT_EQ(Mirrored(traps[0]), p == gm.LaserPos1);
                EXPECT_EQ(ShowmeStageInfo::MyCode, 1);
                break;
            }
            case Expect::TwoLasers:
                ASSERT_EQ(traps.size(), 2u);
                EXPECT_EQ(traps[0]->transform()->position(), gm.LaserPos1);
                EXPECT_TRUE(Mirrored(traps[0]));
                EXPECT_EQ(traps[1]->transform()->position(), gm.LaserPos0);
                EXPECT_FALSE(Mirrored(traps[1]));
                EXPECT_EQ(ShowmeStageInfo::MyCode, 1);
                break;
            case Expect::GunFlower:
                ASSERT_EQ(traps.size(), 1u);
                EXPECT_NE(traps[0]->GetComponent<Gunflower>(), nullptr);
                EXPECT_EQ(traps[0]->transform()->position(), eng::Vec3(0, 0, 0));
                EXPECT_EQ(ShowmeStageInfo::MyCode, 2);
                break;
            case Expect::None:
                break;
        }
    }
}

TEST_F(TrapScheduleTest, OneLaserRoundsUseBothSidesOverManyDraws) {
    GameManager& gm = OpenQuiet();
    std::set<float> sides;
    // If both sides are equally likely, 40 draws miss one of them about once in 550 billion runs.
    for (int i = 0; i < 40; ++i) {
        Summon(gm, 5);
        // Calling at() throws when no trap came, where an index would read past the end.
        sides.insert(Traps(gm).at(0)->transform()->position().x);
    }
    EXPECT_EQ(sides, (std::set<float>{gm.LaserPos1.x, gm.LaserPos0.x}));
}

TEST_F(TrapScheduleTest, ARoundWithoutATrapStillClearsThePreviousRoundsAndTheWindDies) {
    GameManager& gm = OpenQuiet();
    Summon(gm, 3);
    Step();
    EXPECT_NE(WindTrap::windXinfluence, 0);
    Summon(gm, 4);
    EXPECT_TRUE(Traps(gm).empty());
    // Checked on its own because the static value could stay set after the trap has gone.
    EXPECT_EQ(WindTrap::windXinfluence, 0);
}

TEST_F(TrapScheduleTest, TheWindOfRound59BlowsThroughTheBossRoundUntilRound61) {
    GameManager& gm = OpenQuiet();
    Summon(gm, 59);
    gm.LoadStage(60);
    Step(30);
    // Searches the whole scene, not just TrapT, so the trap counts wherever it hangs.
    EXPECT_EQ(scene().FindObjectsOfType<WindTrap>().size(), 1u);
    EXPECT_NE(WindTrap::windXinfluence, 0);
    gm.StageNum = 61;
    gm.LoadStage(61);
    Step();
    EXPECT_TRUE(scene().FindObjectsOfType<WindTrap>().empty());
    EXPECT_EQ(WindTrap::windXinfluence, 0);
}

TEST_F(TrapScheduleTest, TheBannerSlidesIn30FramesHolds120SlidesOut30AndHides) {
    GameManager& gm = OpenQuiet();
    auto* info = gm.ShowmeStageInfoObject->GetComponent<ShowmeStageInfo>();
    ASSERT_NE(info, nullptr);
    // Both ends are read from the component, so moving the banner in the scene does not break the
    // test.
    const eng::Vec2 from{info->OriginalPos.x, info->OriginalPos.y};
    const eng::Vec2 to{info->DesiredPos.x, info->DesiredPos.y};
    auto at = [&] { return info->tct->anchoredPosition; };

    Summon(gm, 10);  // one frame of the slide has run
    EXPECT_EQ(info->text->text, "GUN FLOWER\n<size=20>AVOID BULLETS.");
    // The step counts build on each other, starting with the one inside Summon; a change to one
    // phase shifts each later check.
    Step(28);  // 30 steps in
    const eng::Vec2 shown = at();
    // The slide need not land exactly on its target: within 3 percent of the way is enough, and
    // the hold is compared with this measured place.
    EXPECT_LT((shown - to).magnitude(), (from - to).magnitude() * 0.03f);
    Step(120);
    EXPECT_EQ(at(), shown) << "held";
    EXPECT_TRUE(gm.ShowmeStageInfoObject->activeSelf());
    Step(1);
    EXPECT_GT((at() - to).magnitude(), 0) << "sliding out";
    // One step out is enough to be nearer the start than the held place was.
    EXPECT_LT((at() - from).magnitude(), (shown - from).magnitude());
    Step(29);
    EXPECT_FALSE(gm.ShowmeStageInfoObject->activeSelf()) << "hidden after 180 frames";
    EXPECT_LT((at() - from).magnitude(), (from - to).magnitude() * 0.01f);

    // Hidden again, the next trap round shows it anew, with that round's text.
    gm.StageNum = 3;
    // Called directly, because Summon would hide the banner itself and step a frame; here it must
    // have hidden on its own.
    gm.TrapSummon();
    EXPECT_TRUE(gm.ShowmeStageInfoObject->activeSelf());
    EXPECT_EQ(info->text->text, "WIND\n<size=20>STRONG WIND. CHECK WEATHER.");
    EXPECT_NE(at(), shown);
}

}  // namespace
