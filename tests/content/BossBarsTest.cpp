// The bosses' HP bars in the last round, where two share the screen: both whole at the top
// edge, apart, clear of the HUD and of the floor's far rim; a fallen boss's bar goes with
// it, and the screen that comes over the play covers the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTest.h"
#include "PastIntro.h"
#include "content/arena/ArenaArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIWalk.h"
#include "game/boss/Boss.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/StatLevels.h"

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    // The comparisons are strict, so rectangles that only touch do not overlap: one ending at x =
    // 100 and one starting there are apart.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

eng::Rect CanvasRect(eng::GameObject* go) {
    // The result is in canvas units, not screen pixels, so it is compared below with canvasSize
    // and WorldToCanvasPoint, which use the same units.
    return go->GetComponent<eng::RectTransform>()->CanvasRect();
}

class BossBars : public testing_support::ContentTest {
  protected:
    // Round 100 with the character at the middle of the floor and every pip the lobby sells.
    void SetUp() override {
        ContentTest::SetUp();
        eng::SceneManager::LoadSceneNow("PlayScene");
        testing_support::SkipIntro();
        Step(2);
        GameManager::GM->StageNum = 100;
        GameManager::GM->LoadStage(100);
        MoveCharacter* mc = MoveCharacter::MC;
        // The maxima and the current values are set before BarsInit, which then works from the
        // full numbers.
        mc->MaxHP = StatLevels::MaxLevel[0] + 3;
        mc->MaxSP = StatLevels::MaxLevel[1] + 2;
        mc->HP = mc->MaxHP;
        mc->SP = mc->MaxSP;
        mc->BarsInit();
        mc->transform()->SetPosition({0, content::kArenaEdgeCentreY, 0});
        Step(30);
    }

    // Bars are found through the bosses in the scene, so the bar of a boss that is gone is not
    // listed. A boss without a bar is passed over, but hidden bars are returned, and callers who
    // care must filter them.
    std::vector<eng::GameObject*> Bars() {
        std::vector<eng::GameObject*> bars;
        for (Boss* boss : scene().FindObjectsOfType<Boss>())
            if (eng::Transform* bar = boss->transform()->Find("HPCanvas/BossBar"))
                bars.push_back(bar->gameObject());
        return bars;
    }
};

TEST_F(BossBars, TwoShareTheTopEdgeClearOfTheHudAndTheFloor) {
    std::vector<eng::GameObject*> bars = Bars();
    ASSERT_EQ(bars.size(), 2u);
    const struct {
        const char* name;
        int width, height;
    } screens[] = {{"16:9", 1280, 720},
                   {"19.5:9 phone", 2340, 1080},
                   {"4:3 tablet", 1024, 768},
                   {"upright window", 720, 1280},
                   {"upright phone", 1080, 2340}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        eng::Canvas::SetScreenSize(s.width, s.height);
        Step(1);  // the HUD takes its places for the shape
        std::vector<eng::Rect> hud;
        for (const char* name : {"PauseButton", "SwapButton", "STRow"})
            hud.push_back(CanvasRect(scene().Find(name)));
        for (int i = 0; i < 20; ++i) {
            eng::GameObject* pip = scene().Find("HP" + std::to_string(i));
            if (pip && pip->activeInHierarchy()) hud.push_back(CanvasRect(pip));
        }
        const eng::Vec2 canvas = eng::Canvas::canvasSize();
        const float farRim = eng::RectTransform::WorldToCanvasPoint(
                                 {0, content::kArenaEdgeCentreY + content::kArenaRadius, 0})
                                 .y;
        const eng::Rect a = CanvasRect(bars[0]), b = CanvasRect(bars[1]);
        EXPECT_FALSE(Overlap(a, b));
        for (const eng::Rect& r : {a, b}) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= canvas.x) << "off screen";
            // Upright, under the HUD's rows, which take the whole top edge there.
            if (s.width > s.height) {
                EXPECT_LT(r.y, 20) << "at the top edge";
            }
            EXPECT_LE(r.yMax(), farRim) << "over the floor";
            for (const eng::Rect& h : hud) EXPECT_FALSE(Overlap(r, h)) << "over the HUD";
        }
    }
}

TEST_F(BossBars, AFallenBossTakesItsBarAndTheClearScreenCoversTheOtherOne) {
    // The colossus's fall clears the game even while the armadillo stands.
    Boss* colossus = nullptr;
    for (Boss* boss : scene().FindObjectsOfType<Boss>())
        if (boss->code == 6) colossus = boss;
    ASSERT_NE(colossus, nullptr);
    // The health is only set here; the frames that follow let the game notice it and bring up the
    // result screen.
    colossus->HP = 0;
    Step(30);
    eng::GameObject* result = GameManager::GM->ResultUI;
    ASSERT_TRUE(result->activeInHierarchy());
    std::vector<eng::GameObject*> bars;
    for (eng::GameObject* bar : Bars())
        if (bar->activeInHierarchy()) bars.push_back(bar);
    ASSERT_EQ(bars.size(), 1u) << "the fallen boss's bar stays up";
    int order = 0, resultAt = -1, barAt = -1;
    // Elements are visited in drawing order, so a higher number is drawn later and lies on top.
    eng::ForEachUIElement([&](eng::GameObject& go, const eng::UIPlacement&, float) {
        if (&go == result) resultAt = order;
        if (&go == bars[0]) barAt = order;
        ++order;
    });
    ASSERT_GE(resultAt, 0);
    // An element never visited keeps -1, and a missing bar would then pass the comparison below.
    ASSERT_GE(barAt, 0);
    EXPECT_LT(barAt, resultAt) << "the standing boss's bar is drawn over the clear screen";
}

}  // namespace
