// The play screen's controls on phones of every shape: each one whole on screen, none on
// another, and none over the character standing at the centre of the floor; the trap
// banner off the floor and off every button of either hand's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ContentTest.h"
#include "content/Content.h"
#include "content/arena/ArenaArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/settings/PlayerSettings.h"

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    // Strict comparisons let controls touch along an edge without counting as overlapping.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class HudLayout : public testing_support::ContentTest {
  protected:
    // The play scene with six hearts and four bolts, the rows a banner must keep off.
    void OpenPlayWithRowsOfSixAndFour() {
        eng::SceneManager::LoadSceneNow("PlayScene");
        Step(2);
        MoveCharacter* mc = MoveCharacter::MC;
        mc->MaxHP = mc->HP = 6;
        mc->MaxSP = mc->SP = 4;
        mc->HPBarsRefresh();
    }
};

struct Screen {
    const char* name;
    int width, height;
};

TEST_F(HudLayout, EveryControlIsOnScreenApartAndOffTheCharacter) {
    eng::SceneManager::LoadSceneNow("PlayScene");
    Step(2);
    const char* const controls[] = {"HPRow",       "STRow",        "MoveStick",   "AttackStick",
                                    "DodgeButton", "ShieldButton", "PauseButton", "SwapButton"};
    const Screen screens[] = {{"16:9", 1280, 720},           {"19.5:9 phone", 2340, 1080},
                              {"4:3 tablet", 1024, 768},     {"portrait window", 720, 1000},
                              {"upright window", 720, 1280}, {"portrait phone", 1080, 2340}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        eng::Canvas::SetScreenSize(s.width, s.height);
        Step(1);  // an upright screen's HUD takes its upright places
        const float sf = eng::Canvas::scaleFactor();
        std::vector<eng::Rect> rects;
        for (const char* name : controls) {
            eng::GameObject* go = scene().Find(name);
            ASSERT_NE(go, nullptr) << name;
            eng::Rect r = go->GetComponent<eng::RectTransform>()->CanvasRect();
            r = {r.x * sf, r.y * sf, r.width * sf, r.height * sf};
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= s.width && r.yMax() <= s.height)
                << name << " off screen";
            rects.push_back(r);
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j]))
                    << controls[i] << " overlaps " << controls[j];
        const eng::Vec2 player =
            eng::RectTransform::WorldToCanvasPoint(MoveCharacter::MC->transform()->position()) * sf;
        for (size_t i = 0; i < rects.size(); ++i)
            EXPECT_FALSE(rects[i].Contains(player)) << controls[i] << " covers the character";
    }
}

TEST_F(HudLayout, TheTrapBannerKeepsOffTheFloorAndTheButtonsOfBothHands) {
    OpenPlayWithRowsOfSixAndFour();
    const char* const controls[] = {"STRow",        "MoveStick",   "AttackStick", "DodgeButton",
                                    "ShieldButton", "PauseButton", "SwapButton"};
    const Screen screens[] = {{"16:9", 1280, 720},
                              {"19.5:9 phone", 2340, 1080},
                              {"4:3 tablet", 1024, 768},
                              {"upright window", 720, 1280},
                              {"portrait phone", 1080, 2340}};
    for (bool lefthanded : {false, true}) {
        PlayerSettings settings = PlayerSettings::Current();
        settings.lefthanded = lefthanded;
        PlayerSettings::Change(settings);
        Step(1);
        for (const Screen& s : screens) {
            SCOPED_TRACE(std::string(s.name) + (lefthanded ? ", left-handed" : ""));
            eng::Canvas::SetScreenSize(s.width, s.height);
            // Shown anew on this screen: an upright one has it drop in lower.
            GameManager::GM->ShowmeStageInfoObject->SetActive(false);
            GameManager::GM->ShowmeStageInfoObject->SetActive(true);
            Step(40);
            const float sf = eng::Canvas::scaleFactor();
            auto onScreen = [this, sf](const char* name) {
                eng::Rect r = scene().Find(name)->GetComponent<eng::RectTransform>()->CanvasRect();
                return eng::Rect{r.x * sf, r.y * sf, r.width * sf, r.height * sf};
            };
            auto onScreenOf = [sf](eng::Transform* t) {
                eng::Rect r = t->gameObject()->GetComponent<eng::RectTransform>()->CanvasRect();
                return eng::Rect{r.x * sf, r.y * sf, r.width * sf, r.height * sf};
            };
            const eng::Rect banner = onScreen("StageInfoPanel");
            EXPECT_TRUE(banner.x >= 0 && banner.y >= 0 && banner.xMax() <= s.width &&
                        banner.yMax() <= s.height);
            for (const char* name : controls)
                EXPECT_FALSE(Overlap(banner, onScreen(name))) << "covers " << name;
            // The health row's box has room for twenty pips; the banner keeps off those that
            // a run with every lobby stat bought shows.
            for (eng::Transform* pip : scene().Find("HPRow")->transform()->children()) {
                if (pip->gameObject()->activeInHierarchy()) {
                    EXPECT_FALSE(Overlap(banner, onScreenOf(pip))) << "covers a heart";
                }
            }
            // The floor's disc, on screen: its nearest point to the banner is outside it.
            const eng::Vec2 centre = eng::RectTransform::WorldToCanvasPoint({0, 0, 0}) * sf;
            const eng::Vec2 rim =
                eng::RectTransform::WorldToCanvasPoint({content::kArenaRadius, 0, 0}) * sf;
            const float radius = std::fabs(rim.x - centre.x);
            const float nx = std::clamp(centre.x, banner.x, banner.xMax());
            const float ny = std::clamp(centre.y, banner.y, banner.yMax());
            EXPECT_GE(std::hypot(nx - centre.x, ny - centre.y), radius) << "covers the floor";
        }
    }
}

// The weapon's plate drops in clear of the hearts, the bolts and the pause button, and
// goes wholly off the top again once shown, on a screen of either shape.
TEST_F(HudLayout, TheWeaponPlateKeepsOffTheRowsAndLeavesTheScreenAfterShowing) {
    OpenPlayWithRowsOfSixAndFour();
    const Screen screens[] = {
        {"16:9", 1280, 720}, {"upright window", 720, 1280}, {"portrait phone", 1080, 2340}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        eng::Canvas::SetScreenSize(s.width, s.height);
        Step(1);
        MoveCharacter::MC->ShowmeWeaponInfoObject->SetActive(false);
        MoveCharacter::MC->ShowmeWeaponInfoObject->SetActive(true);
        Step(40);  // slid into place, where it holds for two seconds
        auto canvasRect = [this](const char* name) {
            return scene().Find(name)->GetComponent<eng::RectTransform>()->CanvasRect();
        };
        const eng::Rect plate = canvasRect("Plate");
        EXPECT_GE(plate.y, 0) << "whole on screen";
        for (const char* name : {"STRow", "PauseButton"})
            EXPECT_FALSE(Overlap(plate, canvasRect(name))) << "covers " << name;
        for (eng::Transform* pip : scene().Find("HPRow")->transform()->children()) {
            if (!pip->gameObject()->activeInHierarchy()) continue;
            const eng::Rect heart =
                pip->gameObject()->GetComponent<eng::RectTransform>()->CanvasRect();
            EXPECT_FALSE(Overlap(plate, heart)) << "covers a heart";
        }
        Step(200);
        EXPECT_LE(canvasRect("Plate").yMax(), 0) << "gone off the top";
    }
}

}  // namespace
