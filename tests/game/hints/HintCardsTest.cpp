// The first-run hints in the play scene: each card shows on screen beside the control it
// names, its arrow between the two, clear of the floor's middle, right- and left-handed, on
// the reference screen and a long phone's; and the record of which hints are done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "ContentTest.h"
#include "PastIntro.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hints/FirstRunHints.h"
#include "game/hints/HintBook.h"
#include "game/monsters/Mob.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/Seeds.h"
#include "game/settings/PlayerSettings.h"

namespace {

// Tests the first-run hints on screen and the record of which are done. HintCards runs once for
// each Layout: settings and screen size are set, then ShowCard loads the play scene, leaves one
// hint undone, brings about its moment and steps frames until the card shows. Card, arrow and
// control are then compared as rectangles in canvas coordinates. HintRecord works on the stored
// preferences: what they mean when absent, odd or damaged, and which events finish or restart the
// hints.
struct Layout {
    const char* name;
    int width, height;
    bool lefthanded;
    JoystickType stick;
};

// GoogleTest finds this by argument lookup and prints the layout's name in its messages instead of
// the struct's raw bytes.
void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.name;
}

class HintCards : public testing_support::ContentTest, public testing::WithParamInterface<Layout> {
  protected:
    // The screen size is static and would carry over into later tests, so the reference size is
    // put back.
    void TearDown() override {
        eng::Canvas::SetScreenSize(1280, 720);
        ContentTest::TearDown();
    }

    // A first run at `hint`'s moment, every other hint done, until its card shows.
    FirstRunHints* ShowCard(Hint hint) {
        // Opened first: closing the scene before it ends that run, which finishes them all.
        eng::SceneManager::LoadSceneNow("PlayScene");
        testing_support::SkipIntro();
        hint_book::StartOver();
        for (Hint other : kHints)
            if (other != hint) hint_book::MarkDone(other);
        GameManager& gm = *GameManager::GM;
        MoveCharacter& mc = *MoveCharacter::MC;
        // Each case sets up the situation its hint waits for. Dodge and Attack can share a monster
        // because the other of the two is already marked done.
        switch (hint) {
            case Hint::Dodge:
            case Hint::Attack:
                eng::Instantiate(gm.MobPrefab, {1.5f, 0, 0}, eng::Quat::identity())
                    ->GetComponent<Mob>()
                    ->Setting(0);
                break;
            case Hint::Shield:
                eng::Instantiate(gm.BulletType2, {-4, 3, 0}, eng::Quat::identity());
                break;
            case Hint::Edge:
                // The floor is centred on (0, 0.7) with radius sqrt(47), about 6.86, so this
                // stands some 1.26 units inside the rim.
                mc.transform()->SetPosition({-5.6f, 0.7f, 0});
                break;
            case Hint::Swap:
                // Fills both slots with different weapons, so there is something to swap.
                gm.MyWeapon[0].weaponID = 0;
                gm.MyWeapon[1].weaponID = 6;
                break;
            case Hint::Save:
                // Sets the number alone; the round itself is not loaded.
                gm.StageNum = 11;
                break;
            case Hint::Move:
                break;
        }
        // Waits at most 240 frames, four seconds. Running out is not reported here: the caller has
        // to check that the right card is showing.
        for (int i = 0; i < 240 && FirstRunHints::Showing() != hint_book::Text(hint); ++i) Frame();
        return scene().FindObjectOfType<FirstRunHints>();
    }
};

// The comparisons are strict, so rectangles that merely touch do not overlap: spans 0 to 10 and 10
// to 20 are apart.
bool Overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Bounds are inclusive, so a card flush with the screen's edge still counts as inside.
bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() &&
           inner.yMin() >= outer.yMin() && inner.yMax() <= outer.yMax();
}

float Distance(eng::Vec2 a, eng::Vec2 b) {
    return (a - b).magnitude();
}

TEST_P(HintCards, EachCardPointsAtItsControlFromBesideTheFloor) {
    const Layout& layout = GetParam();
    PlayerSettings s;
    s.lefthanded = layout.lefthanded;
    s.stick = layout.stick;
    // Applied, like the screen size, before ShowCard loads the scene, so that the scene opens with
    // them.
    PlayerSettings::Change(s);
    eng::Canvas::SetScreenSize(layout.width, layout.height);
    for (Hint hint : kHints) {
        SCOPED_TRACE(hint_book::Text(hint));
        // The scene is loaded anew for each hint, so pointers into it must be fetched again on
        // each turn.
        FirstRunHints* hints = ShowCard(hint);
        ASSERT_TRUE(hints);
        ASSERT_EQ(std::string(FirstRunHints::Showing()), hint_book::Text(hint))
            << "its moment came";
        // The cards are indexed by the hint's enum value, so their order has to match the enum.
        const eng::RectTransform* card = hints->cards[static_cast<size_t>(hint)].plate;
        ASSERT_TRUE(card->gameObject()->activeInHierarchy());
        ASSERT_TRUE(hints->arrow->gameObject()->activeInHierarchy());
        const eng::Rect screen = hints->GetComponent<eng::RectTransform>()->CanvasRect();
        const eng::Rect c = card->CanvasRect();
        EXPECT_TRUE(Inside(c, screen)) << "whole on screen";

        // The floor's middle: half its radius around its centre.
        const eng::Vec2 floor = eng::RectTransform::WorldToCanvasPoint({0, 0.7f, 0});
        // Centre and rim are converted to the canvas before measuring, which gives the radius at
        // whatever scale this screen uses.
        const float radius =
            Distance(eng::RectTransform::WorldToCanvasPoint({std::sqrt(47.0f), 0.7f, 0}), floor);
        // Clamping the floor's centre to the card gives the card's nearest point: with x from 100
        // to 300 and a centre at 640 it is 300. A card covering the centre gives distance 0 and
        // fails.
        const eng::Vec2 nearest{std::clamp(floor.x, c.xMin(), c.xMax()),
                                std::clamp(floor.y, c.yMin(), c.yMax())};
        EXPECT_GT(Distance(nearest, floor), radius * 0.5f) << "clear of the floor's middle";

        // What it names: the control, or for the edge the rim beside the move stick.
        eng::Vec2 target;
        eng::Rect control;
        switch (hint) {
            case Hint::Move: {
                // A floating or dynamic stick is where the thumb lands: its area's middle.
                control = hints->moveStick->Background()->CanvasRect();
                if (layout.stick != JoystickType::Fixed) {
                    const eng::Vec2 middle =
                        hints->moveStick->GetComponent<eng::RectTransform>()->CanvasCenter();
                    // Keeps the stick's size but centres it on that point: 200 wide around 300
                    // runs from 200 to 400.
                    control = {middle.x - control.width / 2, middle.y - control.height / 2,
                               control.width, control.height};
                }
                break;
            }
            case Hint::Attack:
                control = hints->attackStick->Background()->CanvasRect();
                break;
            case Hint::Dodge:
                control = hints->dodgeButton->CanvasRect();
                break;
            case Hint::Shield:
                control = hints->shieldButton->CanvasRect();
                break;
            case Hint::Swap:
                control = hints->swapButton->CanvasRect();
                break;
            case Hint::Save:
                control = hints->pauseButton->CanvasRect();
                break;
            case Hint::Edge: {
                // Upright, the floor spans the screen's width: the card points at its top.
                if (layout.height > layout.width) {
                    const eng::Vec2 top =
                        eng::RectTransform::WorldToCanvasPoint({0, 0.7f + std::sqrt(47.0f), 0});
                    // A box of 2 by 2 around the point lets the rim go through the same rectangle
                    // checks as a real control.
                    control = {top.x - 1, top.y - 1, 2, 2};
                    // Canvas y grows downwards, so the card's largest y must be smaller than that
                    // of the floor's top.
                    EXPECT_LT(c.yMax(), top.y) << "above the floor";
                    break;
                }
                // The move stick is on the left, or on the right for a left-handed player, and the
                // rim point follows it.
                const float side = layout.lefthanded ? 1.0f : -1.0f;
                const eng::Vec2 rim =
                    eng::RectTransform::WorldToCanvasPoint({side * std::sqrt(47.0f), 0.7f, 0});
                control = {rim.x - 1, rim.y - 1, 2, 2};
                EXPECT_EQ(rim.x < floor.x, !layout.lefthanded) << "the move stick's side";
                break;
            }
        }
        target = control.center();
        EXPECT_TRUE(Inside(control, screen)) << "the control is on screen";
        EXPECT_FALSE(Overlaps(c, control)) << "the card leaves its control in sight";
        const eng::Vec2 a = hints->arrow->CanvasCenter();
        EXPECT_FALSE(c.Contains(a)) << "the arrow is outside the card";
        // Being nearer the target than the card's centre is shows that the arrow sits on the side
        // facing the control.
        EXPECT_LT(Distance(a, target), Distance(c.center(), target)) << "on the control's side";
        // The clamp again gives the card's nearest point, so this measures the gap between card
        // and arrow, at most 40 canvas units.
        EXPECT_LT(
            Distance(a, {std::clamp(a.x, c.xMin(), c.xMax()), std::clamp(a.y, c.yMin(), c.yMax())}),
            40.0f)
            << "at the card's edge";
    }
}

// Between them the rows cover the three stick types, both hands, and wide and upright screens; the
// upright ones take the branch for the floor's top. The names become part of the test names, so
// they must be unique and use just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HintCards,
    testing::Values(Layout{"reference", 1280, 720, false, JoystickType::Fixed},
                    Layout{"reference_left", 1280, 720, true, JoystickType::Fixed},
                    Layout{"phone_floating", 2400, 1080, false, JoystickType::Floating},
                    Layout{"phone_left_dynamic", 2340, 1080, true, JoystickType::Dynamic},
                    Layout{"upright", 720, 1280, false, JoystickType::Fixed},
                    Layout{"upright_phone_left_floating", 1080, 2340, true,
                           JoystickType::Floating}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

class HintRecord : public testing_support::ContentTest {};

// Which hints are done, as the preferences hold it.
TEST_F(HintRecord, ANewPlayerHasEverythingToLearnAndAVeteranNothing) {
    struct Case {
        const char* what;
        int best;           // the best round before any hint was recorded
        const char* value;  // the stored record: a number, a word, or null for none
        bool moveDone, allDone;
    };
    // A stored record outranks the best round: with best round 4, no record means all done, while
    // "0" means none. Bit 0 stands for the move. The low eight bits of -256 are clear, so it marks
    // no hint.
    const Case cases[] = {
        {"a first start", 0, nullptr, false, false},
        {"a player from before the hints", 4, nullptr, true, true},
        {"the move learnt", 0, "1", true, false},
        {"a record says, whatever the best round", 4, "0", false, false},
        {"bits of no hint", 0, "-256", false, false},
        {"a damaged record", 0, "many", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiped before the case is set up, or the previous record would decide this one.
        eng::Prefs::DeleteAll();
        Seeds::SetBestRound(c.best);
        // Text that starts with a digit or a minus is stored as a number, other text as a string,
        // and null stores nothing. The cast is needed because isdigit is undefined for negative
        // char values.
        if (c.value && std::isdigit(static_cast<unsigned char>(c.value[0])) == 0 &&
            c.value[0] != '-')
            eng::Prefs::SetString(hint_book::DoneKey, c.value);
        else if (c.value)
            eng::Prefs::SetInt(hint_book::DoneKey, std::stoi(c.value));
        EXPECT_EQ(hint_book::Done(Hint::Move), c.moveDone);
        EXPECT_EQ(hint_book::AllDone(), c.allDone);
    }
}

TEST_F(HintRecord, AHintDoneStaysDoneAndTheEndOfTheFirstRunFinishesThemAll) {
    hint_book::MarkDone(Hint::Dodge);
    // Writing out and reading back shows that the mark comes from storage, not from memory.
    eng::Prefs::Flush();
    eng::Prefs::Reload();
    EXPECT_TRUE(hint_book::Done(Hint::Dodge));
    EXPECT_FALSE(hint_book::Done(Hint::Move));

    // A scene closed before play began taught nothing; one played in ends the first run.
    eng::SceneManager::LoadSceneNow("PlayScene");
    // Leaves at once, with the intro not skipped and no frame stepped, so play has not begun.
    eng::SceneManager::LoadSceneNow("Setting");
    EXPECT_FALSE(hint_book::AllDone());
    eng::SceneManager::LoadSceneNow("PlayScene");
    testing_support::SkipIntro();
    Frame(2);
    eng::SceneManager::LoadSceneNow("Setting");
    EXPECT_TRUE(hint_book::AllDone());

    // Turned off and on again, the hints start over.
    PlayerSettings s;
    s.hints = false;
    PlayerSettings::Change(s);
    // Switched off, the hints read as all done, including those not yet learnt.
    EXPECT_TRUE(hint_book::AllDone());
    s.hints = true;
    PlayerSettings::Change(s);
    // The dodge was marked done at the start of this test, so turning the hints on again has
    // cleared it.
    EXPECT_FALSE(hint_book::Done(Hint::Dodge));
}

TEST_F(HintRecord, TheBuiltInPlayersRunTeachesNoOne) {
    {
        // Holds until the end of the block. The scene is closed inside it because leaving a played
        // scene would otherwise finish all the hints.
        hint_book::Quiet bot;
        eng::SceneManager::LoadSceneNow("PlayScene");
        testing_support::SkipIntro();
        Frame(120);
        EXPECT_TRUE(FirstRunHints::Showing().empty());
        eng::SceneManager::LoadSceneNow("Setting");
    }
    EXPECT_FALSE(hint_book::Done(Hint::Move));
    EXPECT_FALSE(hint_book::AllDone());
}

}  // namespace
