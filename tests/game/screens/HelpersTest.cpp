// The small in-play helpers: the fading picture, the self-hiding note, the frame-time
// overlay's figures and the table reader.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/screens/CSVReader.h"
#include "game/screens/FPSDisplay.h"
#include "game/screens/TimedHelpers.h"
#include "tests/support/EngineTest.h"

namespace screens_test {
namespace {

// Measures small timed components by counting frames of 1/60 s, and checks the table reader on an
// embedded text. FramesUntil steps the scene until a condition holds, and its count is compared
// with the expected delay, give or take a frame. Setting timeScale to 0 tells components on real
// time from those on game time. The reader test needs no scene, just a registered resource.
class Helpers : public testing_support::EngineTest {
  protected:
    // Frames stepped until `done` holds (at most `limit`).
    template <class F>
    int FramesUntil(F done, int limit = 240) {
        int n = 0;
        // The condition is tested before each step, so one that already holds gives 0. One that
        // never holds gives the limit, which then fails the caller's comparison instead of
        // hanging.
        while (!done() && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
};

TEST_F(Helpers, AFadingPictureShowsItsObjectAndGoes) {
    eng::GameObject* shown = scene().Create("Shown");
    shown->SetActive(false);
    eng::GameObject* go = scene().Create("Fade");
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->color = eng::Color(0.2f, 0.4f, 0.6f, 1);
    go->AddComponent<Dimin1sec>()->This = shown;
    // The Ref turns false once the object is gone, which the raw pointers go and sr cannot tell.
    eng::Ref<eng::GameObject> alive(go);
    EXPECT_NEAR(FramesUntil([&] { return shown->activeSelf(); }), 42, 1);  // 0.7 s
    // The opacity falls by 0.9 a second: 1 - 0.9 x 0.7 = 0.37 here, and 0.1 at the end of the full
    // second.
    EXPECT_NEAR(sr->color.a, 0.37f, 0.02f);
    EXPECT_FLOAT_EQ(sr->color.b, 0.6f) << "only the opacity fades";
    float last = sr->color.a;
    // sr is read only while the object lives; last keeps the final opacity for the check after the
    // removal.
    EXPECT_NEAR(FramesUntil([&] {
                    if (alive) last = sr->color.a;
                    return !alive;
                }),
                18, 1);  // 0.3 s later
    EXPECT_NEAR(last, 0.1f, 0.03f);
}

TEST_F(Helpers, ANoteHidesAfterItsRealTimeEvenWhileTheGameIsHeld) {
    eng::GameObject* go = scene().Create("Note");
    // Inactive while the component is added, so TimeAmt is set before the first showing starts.
    go->SetActive(false);
    go->AddComponent<disableafter1sec>()->TimeAmt = 1;
    eng::Time::timeScale = 0;
    go->SetActive(true);
    EXPECT_NEAR(FramesUntil([&] { return !go->activeSelf(); }), 60, 1);
    // Each showing lasts its own second from when it began.
    go->SetActive(true);
    // Hidden halfway and shown again: the wait must be 60 frames once more, not the 30 that were
    // left.
    Step(30);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_NEAR(FramesUntil([&] { return !go->activeSelf(); }), 60, 1);
}

TEST_F(Helpers, RemovalAfterGameTime) {
    eng::GameObject* go = scene().Create("Effect");
    go->AddComponent<destroyafter1sec>()->TimeAmt = 0.5f;
    eng::Ref<eng::GameObject> alive(go);
    Step(20);
    eng::Time::timeScale = 0;
    Step(60);
    EXPECT_TRUE(alive) << "game time stands still";
    eng::Time::timeScale = 1;
    // 20 + 12 running frames make 0.53 s, just past 0.5. Had the 60 held ones counted, the object
    // would have gone during the hold.
    Step(12);
    EXPECT_FALSE(alive);
}

TEST_F(Helpers, TheFrameTimeOverlaySettlesAtSixtyFramesASecond) {
    auto* fps = scene().Create("Overlay")->AddComponent<FPSDisplay>();
    EXPECT_EQ(fps->deltaTime, 0);
    // The figure starts at 0 and approaches the frame time gradually, so it gets 5 s to come
    // within 0.00001 of it.
    Step(300);
    EXPECT_NEAR(fps->deltaTime, 1 / 60.0f, 1e-5f);
    EXPECT_EQ(FPSDisplay::Text(fps->deltaTime), "16.7 ms (60 fps)");
    EXPECT_FALSE(FPSDisplay::shown) << "off by default";
}

TEST_F(Helpers, TheFrameTimeOverlayReadsAtTheHudsTextSize) {
    // An upright screen's HUD lays out upright: the overlay follows its canvas's scale.
    struct Case {
        int width, height, size;
        bool hudUpright;
    } cases[] = {{1280, 720, 32, false},  {2340, 1080, 48, false}, {640, 360, 16, false},
                 {1080, 2340, 46, false}, {1080, 2340, 48, true},  {720, 1280, 32, true}};
    for (const Case& c : cases) {
        eng::Canvas::SetScreenSize(c.width, c.height);
        eng::Canvas canvas;
        canvas.followsUpright = c.hudUpright;
        EXPECT_EQ(FPSDisplay::FontSize(canvas.layoutScale()), c.size)
            << c.width << "x" << c.height << (c.hudUpright ? " upright" : "");
    }
    eng::Canvas::SetScreenSize(1280, 720);
}

// Mixes three line endings (CR LF, LF and a lone CR), a comma inside quotes, a break tag and a row
// with an empty first cell. After C++ escaping the last name holds two backslashes.
const char kTable[] =
    "name,value,note\r\n"
    "axe,7,\"heavy, slow\"\n"
    "rifle,1.5,a</ br>b\r"
    ",3,skipped: no first value\n"
    "\"pi\\\\stol\",-2,short\n";
// The size leaves out the terminating zero, which is not part of the table.
const eng::EmbeddedFile kFiles[] = {
    {"table", reinterpret_cast<const unsigned char*>(kTable), sizeof kTable - 1}};

TEST(CSVReader, TypedValuesQuotedCommasAndLineBreaks) {
    eng::Resources::Register({kFiles, 1});
    auto rows = CSVReader::Read("table");
    // Four lines follow the header, and the one with no first value is dropped.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::get<std::string>(rows[0].at("name")), "axe");
    // std::get throws on another type, so these lines also check that 7 becomes an int and 1.5 a
    // float.
    EXPECT_EQ(std::get<int>(rows[0].at("value")), 7);
    EXPECT_EQ(std::get<std::string>(rows[0].at("note")), "heavy, slow");
    EXPECT_FLOAT_EQ(std::get<float>(rows[1].at("value")), 1.5f);
    EXPECT_EQ(std::get<std::string>(rows[1].at("note")), "a\nb");
    EXPECT_EQ(std::get<std::string>(rows[2].at("name")), "pistol") << "backslashes go";
    EXPECT_EQ(std::get<int>(rows[2].at("value")), -2);
    EXPECT_TRUE(CSVReader::Read("missing").empty());
}

}  // namespace
}  // namespace screens_test
