// The character's health, shield and stamina, the edge and zone penalties, movement,
// the freeze timer and the knock damping.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/hazards/WindTrap.h"
#include "game/rounds/RoundKeys.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

// Drives one character directly: a test writes its public fields or calls its hit methods, steps
// frames of 1/60 s, then reads back points, pips, position and flags. Hits go through DecreaseHP
// or Attacked, while the edge and zone penalties need no call: the test moves the character and
// the next frame finds it out of place. The health row is redrawn by HPBarsRefresh and the stamina
// row by STBarsRefresh. The freeze timer, the stun, the wind and the developer switch are static,
// so a value left by one case is still there for the next.
class CharacterCore : public PlayerScene {};

TEST_F(CharacterCore, StartsFromTheLobbyLevels) {
    EXPECT_EQ(mc->HP, 3);
    EXPECT_EQ(mc->MaxHP, 3);
    EXPECT_EQ(mc->SP, 2);
    EXPECT_EQ(mc->MaxSP, 2);
    EXPECT_EQ(mc->MaxST, 3);
    EXPECT_EQ(MoveCharacter::MC, mc);
}

// Q, beside W and A, changes nothing in a player's game; developers have it in the console.
TEST_F(CharacterCore, TheWeaponShortcutIsTheDevelopersOnly) {
    // The switch is off in the first pass and on in the second, so one expectation covers both:
    // the weapon code changes exactly when the switch is on.
    for (bool developer : {false, true}) {
        MoveCharacter::developerKeys = developer;
        const int before = mc->code;
        eng::Input::SetKey("Q", true);
        Frame();
        // The key is let go for a frame so that the second pass starts with a fresh press.
        eng::Input::SetKey("Q", false);
        Frame();
        EXPECT_EQ(mc->code != before, developer);
    }
    // The switch is static and would stay on for the tests that run after this one.
    MoveCharacter::developerKeys = false;
}

// A stun shows as stars turning over the head, for as long as it holds the sticks.
TEST_F(CharacterCore, AStunShowsStarsOverTheHeadUntilItEnds) {
    auto* stars = mc->transform()->Find("Dazed")->gameObject()->GetComponent<eng::SpriteRenderer>();
    Frame();
    EXPECT_FALSE(stars->enabled());
    Joystick::Stun = 1;
    Frame();
    EXPECT_TRUE(stars->enabled());
    const eng::SpriteRef first = stars->sprite;
    Frame(10);
    EXPECT_NE(stars->sprite, first) << "they turn";
    // Both sticks count the stun down, so one second of it is gone after about 30 frames; 60 more
    // leave a wide margin.
    Frame(60);
    EXPECT_LE(Joystick::Stun, 0);
    EXPECT_FALSE(stars->enabled());
}

// Points before a hit, the amount asked for, and the points expected after it.
struct DecreaseCase {
    int hp, sp, amt, hpAfter, spAfter;
};

// The shield pays first and health pays the rest: 3 health and 1 shield hit for 2 become 2 and 0.
// A zero or negative amount changes no points, so it cannot heal, yet it still adds a shake.
TEST_F(CharacterCore, DecreaseHPSpendsShieldFirstAndAlwaysShakes) {
    const DecreaseCase cases[] = {
        {3, 2, 1, 3, 1}, {3, 2, 3, 2, 0}, {3, 1, 2, 2, 0},
        {3, 0, 2, 1, 0}, {3, 2, 0, 3, 2}, {3, 2, -2, 3, 2},
    };
    for (const DecreaseCase& c : cases) {
        mc->HP = c.hp;
        mc->SP = c.sp;
        // No frame is stepped in this loop, so the count is taken again for each row and must grow
        // by exactly one.
        size_t shakes = shaker->activeShakes();
        mc->DecreaseHP(c.amt, "monster 0");
        EXPECT_EQ(mc->HP, c.hpAfter) << "amt " << c.amt;
        EXPECT_EQ(mc->SP, c.spAfter) << "amt " << c.amt;
        EXPECT_EQ(shaker->activeShakes(), shakes + 1) << "amt " << c.amt;
    }
}

// The counterpart of DecreaseHP: 2 points come straight off the 3 health while the 2 shield points
// stay.
TEST_F(CharacterCore, AttackedSkipsTheShield) {
    mc->Attacked(2, "monster 4");
    EXPECT_EQ(mc->HP, 1);
    EXPECT_EQ(mc->SP, 2);
    EXPECT_TRUE(mc->MyAni->GetBool("Attacked"));
}

TEST_F(CharacterCore, EachHitIsCountedAndNamedUntilTheBlowThatEndsTheRun) {
    // Without a shield the three hits of 1 use up the 3 health exactly, so the third is the fatal
    // one.
    mc->SP = 0;
    mc->DecreaseHP(1, "bullet of monster 1");
    mc->Attacked(1, "monster 4");
    EXPECT_EQ(mc->hitsTaken, 2);
    EXPECT_EQ(mc->lastHitBy, "monster 4");
    mc->DecreaseHP(1, "trap web");  // the last point
    ASSERT_EQ(mc->HP, 0);
    mc->Attacked(1, "monster 4");  // lands on the fallen
    // The hit on the fallen neither adds to the count nor replaces the name, so the result can
    // still tell what ended the run.
    EXPECT_EQ(mc->hitsTaken, 3);
    EXPECT_EQ(mc->lastHitBy, "trap web");
}

// Pips 0 to 2 belong to health and 3 to 4 to the shield, following MaxHP 3 and MaxSP 2. An index
// into HPBars stays with its pip; only the sibling index, the place in the row, changes.
TEST_F(CharacterCore, HealthRowShowsHealthThenShieldThenSpentPips) {
    mc->HP = 2;
    mc->SP = 1;
    mc->HPBarsRefresh();
    EXPECT_EQ(mc->HPBarsI[0]->color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(mc->HPBarsI[1]->color.a, 1);
    EXPECT_EQ(mc->HPBarsI[2]->color.a, 0);        // a spent health pip
    EXPECT_FLOAT_EQ(mc->HPBarsI[3]->color.b, 1);  // cyan
    EXPECT_EQ(mc->HPBarsI[3]->color.a, 1);
    EXPECT_EQ(mc->HPBarsI[4]->color.a, 0);  // a spent shield pip
    // With the spent health pip 2 moved away, the first shield pip closes up behind the two full
    // health pips.
    EXPECT_EQ(mc->HPBars[3]->transform()->GetSiblingIndex(), 2);
    EXPECT_FALSE(mc->HPBars[5]->activeSelf());  // beyond MaxHP + MaxSP
    // The spent pips moved to the end of the row, after the hidden ones.
    EXPECT_GT(mc->HPBars[2]->transform()->GetSiblingIndex(),
              mc->HPBars[19]->transform()->GetSiblingIndex());
    // Spent pips go to the end in index order, health before shield.
    EXPECT_GT(mc->HPBars[4]->transform()->GetSiblingIndex(),
              mc->HPBars[2]->transform()->GetSiblingIndex());
}

// Health of 5 with a capacity of 3 fills the three health pips and must not run on into the
// shield's. No pip is spent, so pips 3 and 4 keep their places.
TEST_F(CharacterCore, HealthAboveTheCapacityHasNoPipsOfItsOwn) {
    mc->HP = 5;  // the kill absorption can go past MaxHP
    mc->SP = 2;
    mc->HPBarsRefresh();
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(mc->HPBarsI[i]->color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(mc->HPBarsI[3]->color.a, 1);
    EXPECT_EQ(mc->HPBars[3]->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(mc->HPBars[4]->transform()->GetSiblingIndex(), 4);
}

TEST_F(CharacterCore, NoHealthOpensTheResultScreenOnce) {
    mc->HP = 0;
    // The refresh itself notices that health is gone; no hit and no frame is needed.
    mc->HPBarsRefresh();
    EXPECT_TRUE(gm->ResultUI->activeSelf());
    EXPECT_EQ(gm->BGMSource->clip()->name, "music3");
}

// A stamina value with the opacity and object name expected of the first three pips.
struct StaminaCase {
    float st;
    std::array<float, 3> alpha;
    std::array<const char*, 3> names;
};

// The pip being filled is named unFulfilled and its opacity is the fraction reached: 2.5 gives two
// full pips and a third at 0.5. At exactly 2.0 it is the second pip, at opacity 0, and at 0.0 the
// first. Pips after it are blank, and at the capacity of 3.0 none is left unfilled.
TEST_F(CharacterCore, StaminaPips) {
    const StaminaCase cases[] = {
        {2.5f, {1, 1, 0.5f}, {"Yellow0", "Yellow1", "unFulfilled"}},
        {2.0f, {1, 0, 0}, {"Yellow0", "unFulfilled", "blank2"}},
        {3.0f, {1, 1, 1}, {"Yellow0", "Yellow1", "Yellow2"}},
        {0.0f, {0, 0, 0}, {"unFulfilled", "blank1", "blank2"}},
    };
    for (const StaminaCase& c : cases) {
        mc->ST = c.st;
        mc->STBarsRefresh();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(mc->STBarsI[i]->color.a, c.alpha[i], 1e-5f)
                << "ST " << c.st << " pip " << i;
            EXPECT_EQ(mc->STBars[i]->name, c.names[i]) << "ST " << c.st << " pip " << i;
        }
    }
    EXPECT_FALSE(mc->STBars[3]->activeSelf());
}

TEST_F(CharacterCore, StaminaRegeneratesPerFrameUpToTheCapacity) {
    mc->ST = 2.0f;
    Frame();
    // lerp(2, 3, 0.0004) + 0.008
    EXPECT_NEAR(mc->ST, 2.0084f, 1e-5f);
    // Just past 2, the second pip counts as full, where at exactly 2.0 it would have opacity 0.
    EXPECT_EQ(mc->STBarsI[1]->color.a, 1);
    // At 0.008 or more a frame, 300 frames would add over 2.4, so the value must have stopped at
    // the capacity.
    Frame(300);
    EXPECT_FLOAT_EQ(mc->ST, 3.0f);
}

// The stick, the bonus and the wind going in; the distance covered in one second and the Move flag
// coming out.
struct MoveCase {
    eng::Vec2 stick;
    float speedBonus;
    float wind;
    eng::Vec2 travelled;
    bool moveAnim;
};

// Sixty frames make one second, so the distance equals the speed: 4.5 units, scaled by 1 plus the
// bonus. With 0.125 that is 4.5 x 1.125 = 5.0625.
TEST_F(CharacterCore, WalksFromTheMoveStick) {
    const MoveCase cases[] = {
        {{1, 0}, 0, 0, {4.5f, 0}, false},
        {{0.6f, 0.8f}, 0, 0, {2.7f, 3.6f}, true},
        {{2, 0}, 0, 0, {4.5f, 0}, false},  // longer than 1 is normalized
        {{-1, 0}, 0.125f, 0, {-5.0625f, 0}, false},
        {{0, 0}, 0, 2, {0.75f, 0}, false},  // the wind: 2 x 5 x dt, then x dt x 4.5 per frame
    };
    for (const MoveCase& c : cases) {
        mc->transform()->SetPosition({0, 0, 0});
        gm->SpeedBonus = c.speedBonus;
        WindTrap::windXinfluence = c.wind;
        mc->CursorPos = c.stick;
        Frame(60);
        EXPECT_NEAR(pos().x, c.travelled.x, 0.02f);
        EXPECT_NEAR(pos().y, c.travelled.y, 0.02f);
        EXPECT_EQ(mc->MyAni->GetBool("Move"), c.moveAnim);
    }
}

TEST_F(CharacterCore, FacesTheWayItWalks) {
    auto* sr = player->GetComponent<eng::SpriteRenderer>();
    mc->CursorPos = {1, 0};
    Frame();
    EXPECT_TRUE(sr->flipX);
    // The shield hangs on the side opposite to the flip, so its local x changes sign with the
    // facing.
    EXPECT_FLOAT_EQ(mc->ShieldT->localPosition().x, -0.38f);
    mc->CursorPos = {0, 1};
    Frame();
    EXPECT_TRUE(sr->flipX);  // straight up keeps the facing
    mc->CursorPos = {-1, 0};
    Frame();
    EXPECT_FALSE(sr->flipX);
    EXPECT_FLOAT_EQ(mc->ShieldT->localPosition().x, 0.38f);
}

// Half a second is 30 frames. After 1 + 28 of them the timer must still be positive, and 2 more
// take it past zero with a frame to spare for rounding. Meanwhile velocity is cleared, and neither
// stamina nor position changes.
TEST_F(CharacterCore, FreezeTimerHoldsTheCharacterAndRunsDownOnlyHere) {
    Mob::allstoptime = 0.5f;
    mc->ST = 1;
    mc->CursorPos = {1, 0};
    body->SetVelocity({3, 0});
    Frame();
    EXPECT_EQ(body->velocity(), (eng::Vec2{0, 0}));
    float x = pos().x;
    Frame(28);
    EXPECT_FLOAT_EQ(mc->ST, 1);
    EXPECT_FLOAT_EQ(pos().x, x);
    EXPECT_GT(Mob::allstoptime, 0);
    Frame(2);
    EXPECT_LE(Mob::allstoptime, 0);
    Frame();
    EXPECT_GT(pos().x, x);

    gm->isPaused = true;
    Mob::allstoptime = 0.5f;
    Frame(60);
    EXPECT_FLOAT_EQ(Mob::allstoptime, 0.5f);  // a paused game does not run it down
}

// The stronger value 0.2 is seen after frames 1 to 5, and the sixth, a tenth of a second after the
// knock, puts 0.1 back.
TEST_F(CharacterCore, AKnockDampsHarderForSixFrames) {
    mc->ConflictStart();
    for (int frame = 1; frame <= 5; ++frame) {
        Frame();
        EXPECT_FLOAT_EQ(mc->conflictforce, 0.2f) << "frame " << frame;
    }
    Frame();
    EXPECT_FLOAT_EQ(mc->conflictforce, 0.1f);
}

struct EdgeCase {
    eng::Vec2 at;
    bool outside;
};

// The circle has its centre at (0, 0.7) and a squared radius of 47. For (4.8, 5.5) that gives
// 23.04 + 23.04 = 46.08, inside; for (0, -6.2) it gives 47.61, outside.
TEST_F(CharacterCore, ArenaEdgeIsTheCircleAroundTheFloor) {
    // The top of the circle is at 0.7 + sqrt(47) = 7.5557; the edge itself counts as outside.
    const EdgeCase cases[] = {{{0, 7.555f}, false}, {{0, 7.557f}, true}, {{6.9f, 0.7f}, true},
                              {{0, -6.0f}, false},  {{0, -6.2f}, true},  {{4.8f, 5.5f}, false}};
    for (const EdgeCase& c : cases) {
        mc->HP = 3;
        mc->SP = 2;
        // A penalty starts the freeze, which must not carry over into the next row.
        Mob::allstoptime = 0;
        mc->transform()->SetPosition({c.at.x, c.at.y, 0});
        Frame();
        // The penalty is 2 points, so it empties the shield exactly, and the character is put back
        // at the origin.
        EXPECT_EQ(mc->SP == 0, c.outside) << c.at.x << "," << c.at.y;
        EXPECT_EQ(pos().x == 0 && pos().y == 0, c.outside) << c.at.x << "," << c.at.y;
    }
}

// With 1 health left the penalty is not taken from the points: the run ends at once and health
// still reads 1.
TEST_F(CharacterCore, LeavingTheArenaWithoutHealthEndsTheRunAndDeletesTheSavedGame) {
    std::string save = RoundKeys::SaveFilePath();
    ASSERT_TRUE(eng::Files::WriteAllText(save, "47{}"));
    mc->HP = 1;
    mc->transform()->SetPosition({7, 0, 0});
    Frame();
    EXPECT_TRUE(gm->ResultUI->activeSelf());
    EXPECT_EQ(gm->BGMSource->clip()->name, "music3");
    EXPECT_FALSE(eng::Files::Exists(save));
    EXPECT_EQ(mc->HP, 1);
}

// Zones are trigger objects tagged as the arena tags them.
class Zones : public PlayerScene {
  protected:
    // The tag doubles as the object's name. The scene holds the zone, so a test that needs it gone
    // has to destroy it.
    eng::GameObject* Zone(const char* tag, eng::Vec2 at, float radius) {
        eng::GameObject* z = scene().Create(tag);
        z->tag = tag;
        z->transform()->SetPosition({at.x, at.y, 0});
        auto* c = z->AddComponent<eng::CircleCollider2D>();
        c->isTrigger = true;
        c->radius = radius;
        return z;
    }
};

// One way of being out of place, the state before it, and the outcome: punished and put back,
// dead, or neither.
struct PenaltyCase {
    const char* how;  // "bad zone", "leave safe zone", "edge"
    int hp, sp;
    bool avoiding;
    bool punished, dead;
    int hpAfter, spAfter;
};

// A penalty takes 2 points, shield first, so 3 health and 1 shield become 2 and 0. With 1 health
// the run ends even behind a full shield, and the points stay as they were.
TEST_F(Zones, PenaltiesPutTheCharacterBackOrEndTheRun) {
    const PenaltyCase cases[] = {
        {"bad zone", 3, 1, false, true, false, 2, 0},
        {"bad zone", 3, 2, true, true, false, 3, 0},  // punished even during a dodge
        {"bad zone", 1, 2, false, false, true, 1, 2},
        {"leave safe zone", 3, 1, false, true, false, 2, 0},
        {"leave safe zone", 3, 2, true, false, false, 3, 2},  // not during a dodge
        {"edge", 1, 2, false, false, true, 1, 2},
    };
    for (const PenaltyCase& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " HP " + std::to_string(c.hp) + " SP " +
                     std::to_string(c.sp));
        mc->transform()->SetPosition({2, 2, 0});
        Mob::allstoptime = 0;
        gm->ResultUI->SetActive(false);
        eng::GameObject* zone = nullptr;
        if (std::string(c.how) == "leave safe zone") {
            // The character must have been inside for a frame before it can leave.
            zone = Zone("OkZone", {2, 2}, 1);
            Frame();
        }
        mc->HP = c.hp;
        mc->SP = c.sp;
        mc->isAvoiding = c.avoiding;
        if (std::string(c.how) == "bad zone") zone = Zone("BadZone", {2, 2}, 1);
        // This point is 2 units from the centre of a zone of radius 1 but well within the arena,
        // so only the zone can punish.
        if (std::string(c.how) == "leave safe zone") mc->transform()->SetPosition({4, 2, 0});
        if (std::string(c.how) == "edge") mc->transform()->SetPosition({7, 0, 0});
        Frame();
        EXPECT_EQ(mc->HP, c.hpAfter);
        EXPECT_EQ(mc->SP, c.spAfter);
        EXPECT_EQ(gm->ResultUI->activeSelf(), c.dead);
        EXPECT_EQ(pos().x == 0 && pos().y == 0, c.punished);
        EXPECT_EQ(Mob::allstoptime > 0, c.punished);
        auto toasts = ToastMessageManager::TakeSent();
        EXPECT_EQ(!toasts.empty() && toasts.back() == "Keep in the SAFE ZONE", c.punished);
        // The zone is gone and the dodge over before the next row places the character again.
        if (zone) eng::Destroy(zone);
        mc->isAvoiding = false;
        Frame();
    }
}

// The shield makes the body static for a second and then dynamic again. Neither switch may be
// taken for an exit from the zone, or raising the shield would cost points and freeze the game.
TEST_F(Zones, RaisingTheShieldInTheSafeZoneIsNotLeavingIt) {
    Zone("OkZone", {0, 0}, 3);
    Frame();
    mc->StartRoutine(mc->Defence());
    Frame(100);  // static from 0.5 s to 1.5 s, then dynamic again
    EXPECT_EQ(mc->SP, 2);
    EXPECT_EQ(Mob::allstoptime, 0);
    mc->transform()->SetPosition({4, 0, 0});
    Frame();
    EXPECT_EQ(mc->SP, 0);  // leaving it afterwards still counts
}

}  // namespace
}  // namespace player_test
