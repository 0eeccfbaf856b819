// The play screen's controls on phones of every shape: each one whole on screen, none on
// another, and none over the character standing at the centre of the floor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContentTest.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/player/MoveCharacter.h"

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    // Strict comparisons let controls touch along an edge without counting as overlapping.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Adds nothing to ContentTest; it only gives the test a suite name of its own.
class HudLayout : public testing_support::ContentTest {
  protected:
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
    const Screen screens[] = {{"16:9", 1280, 720},
                              {"19.5:9 phone", 2340, 1080},
                              {"4:3 tablet", 1024, 768},
                              {"portrait window", 720, 1000},
                              {"portrait phone", 1080, 2340}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        eng::Canvas::SetScreenSize(s.width, s.height);
        // Read after SetScreenSize, because the factor belongs to the current screen.
        const float sf = eng::Canvas::scaleFactor();
        std::vector<eng::Rect> rects;
        for (const char* name : controls) {
            eng::GameObject* go = scene().Find(name);
            // A missing control ends the test here, before the pointer is used.
            ASSERT_NE(go, nullptr) << name;
            eng::Rect r = go->GetComponent<eng::RectTransform>()->CanvasRect();
            // Canvas units become screen pixels, so the bounds can be checked against the screen's
            // own width and height. With a factor of 1.5, an x of 100 becomes 150.
            r = {r.x * sf, r.y * sf, r.width * sf, r.height * sf};
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= s.width && r.yMax() <= s.height)
                << name << " off screen";
            // Rectangles are added in the order of controls, so one index serves both arrays in
            // the messages below.
            rects.push_back(r);
        }
        // j starts after i, so each pair is compared once and no control with itself: 8 controls
        // make 28 pairs.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j]))
                    << controls[i] << " overlaps " << controls[j];
        // The character is taken as the single point of its transform, scaled to pixels like the
        // rectangles; its drawn size is not considered.
        const eng::Vec2 player =
            eng::RectTransform::WorldToCanvasPoint(MoveCharacter::MC->transform()->position()) * sf;
        for (size_t i = 0; i < rects.size(); ++i)
            EXPECT_FALSE(rects[i].Contains(player)) << controls[i] << " covers the character";
    }
}

}  // namespace
