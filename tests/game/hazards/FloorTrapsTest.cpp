// Webs and spikes: the reach of their one check, what a hit does, that they go away, and
// that what struck stays in sight a moment.
#include <string>
#include <vector>

#include "HazardScene.h"
#include "content/hazards/HazardContent.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/spikeTrap.h"
#include "game/hazards/web.h"
#include "game/player/Joystick.h"

namespace hazards_test {
namespace {

// Drops a trap near the player and reads the damage before it strikes, after it strikes and after
// it should be gone. Place puts a web or spikes at a point, and the tests then let time pass in
// steps chosen around the moment of the strike. The player's points, the stun and the traps left
// in the scene tell whether it hit.
class FloorTrapsTest : public HazardScene {
  protected:
    eng::GameObject* Place(const eng::Template& t, float x, float y) {
        return eng::Instantiate(t, {x, y, 0}, eng::Quat::identity());
    }
};

struct ReachCase {
    const char* name;
    bool isWeb;
    float dx, dy;  // the player's offset from the trap
    bool hits;
};

// The reach is a circle that includes its rim, 1.5 for a web and 2.5 for spikes. The diagonal
// cases are 3-4-5 triangles: offsets of 0.9 and 1.2 are exactly 1.5 away.
TEST_F(FloorTrapsTest, HitsWithinItsReachOnlyOnceItLandsAndRemovesItselfEitherWay) {
    const std::vector<ReachCase> cases = {
        {"web at its rim", true, 1.5f, 0, true},
        {"web just beyond", true, 1.51f, 0, false},
        {"web diagonally inside", true, 0.9f, -1.2f, true},
        {"spikes at their rim", false, 0, 2.5f, true},
        {"spikes just beyond", false, 2.51f, 0, false},
        {"spikes diagonally inside", false, -1.5f, 2.0f, true},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePlayer(1 + c.dx, 0.5f + c.dy);
        // The stun is static and would carry over from a web that hit in an earlier case.
        Joystick::Stun = 0;
        int before = Points();
        Place(c.isWeb ? content::WebTemplate() : content::SpikeTemplate(), 1, 0.5f);
        auto alive = [&] { return (c.isWeb ? Count<web>() : Count<spikeTrap>()) == 1; };

        Seconds(0.8f);  // still only the warning
        EXPECT_EQ(Points(), before);
        ASSERT_TRUE(alive());

        Seconds(0.5f);  // landed or risen
        EXPECT_EQ(Points(), c.hits ? before - 1 : before);
        EXPECT_EQ(alive(), !c.hits) << "a hit removes it at once, a miss leaves it lying";
        if (c.isWeb) {
            EXPECT_EQ(Joystick::Stun > 0, c.hits);
        }
        std::vector<std::string> toasts = ToastMessageManager::TakeSent();
        bool stuck = !toasts.empty() && toasts.back() == "STUCKED!";
        EXPECT_EQ(stuck, c.isWeb && c.hits);

        Seconds(2.5f);  // a miss never hurts later, and goes at the end of its animation
        EXPECT_EQ(Points(), c.hits ? before - 1 : before);
        EXPECT_FALSE(alive());
        // Four of the six cases cost a point, so the player is refilled before the next one.
        mc->HP = 3;
        mc->SP = 2;
    }
}

// What struck stays in sight a moment: the trap goes at once (it strikes once), its picture
// fades where it struck and is gone a second later.
TEST_F(FloorTrapsTest, WhatStruckStaysInSightAMoment) {
    for (bool isWeb : {true, false}) {
        SCOPED_TRACE(isWeb ? "web" : "spikes");
        PlacePlayer(0, 0);
        Joystick::Stun = 0;
        eng::GameObject* trap =
            Place(isWeb ? content::WebTemplate() : content::SpikeTemplate(), 0.5f, 0);
        eng::Ref<eng::GameObject> look(isWeb ? trap->GetComponent<web>()->look
                                             : trap->GetComponent<spikeTrap>()->look);
        Seconds(1.3f);
        ASSERT_EQ(isWeb ? Count<web>() : Count<spikeTrap>(), 0u) << "it struck and went";
        ASSERT_TRUE(look);
        const auto* picture = look->GetComponent<eng::SpriteRenderer>();
        EXPECT_GT(picture->color.a, 0.5f);
        EXPECT_EQ(look->transform()->position().x, 0.5f) << "where it struck";
        Seconds(1.2f);
        EXPECT_FALSE(look);
        mc->HP = 3;
        mc->SP = 2;
    }
}

TEST_F(FloorTrapsTest, ADodgeDoesNotEscapeAWebOrSpikes) {
    for (bool isWeb : {true, false}) {
        PlacePlayer(0, 0);
        int before = Points();
        Place(isWeb ? content::WebTemplate() : content::SpikeTemplate(), 0.5f, 0);
        // The flag is set by hand and held until after the strike, so the timing of a real dodge
        // plays no part.
        mc->isAvoiding = true;
        Seconds(1.3f);
        mc->isAvoiding = false;
        EXPECT_EQ(Points(), before - 1) << (isWeb ? "web" : "spikes");
    }
}

TEST_F(FloorTrapsTest, AWebThatTakesTheLastPointOpensTheResultScreenAtOnce) {
    PlacePlayer(0, 0);
    mc->HP = 1;
    // With SP at zero the point has to come off HP, which takes it from 1 to 0.
    mc->SP = 0;
    Place(content::WebTemplate(), 0, 0);
    Seconds(0.95f);
    EXPECT_EQ(mc->HP, 0);
    EXPECT_TRUE(gm->ResultUI->activeSelf());
}

TEST_F(FloorTrapsTest, AStuckPlayerCannotWalkUntilTheStunWearsOff) {
    PlacePlayer(0, 0);
    Place(content::WebTemplate(), 0, 0);
    Seconds(0.95f);
    ASSERT_GT(Joystick::Stun, 0);
    // The cursor stays pushed to the right from here on, so the stun alone decides whether the
    // player moves.
    mc->CursorPos = {1, 0};
    float x = player->transform()->position().x;
    Frame(10);
    EXPECT_FLOAT_EQ(player->transform()->position().x, x);
    Seconds(2.1f);  // both sticks count the stun down
    Frame(2);
    EXPECT_GT(player->transform()->position().x, x + 0.05f);
}

}  // namespace
}  // namespace hazards_test
