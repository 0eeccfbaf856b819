// The pattern loop per code, as a recorded script of what a player sees over one cycle
// and the start of the next: the cues (animator bools and the states the triggers lead
// to), the roll, the impulses on the boss's body and the things it creates. The boss
// stays where its impulses put it (MoveAmt 0), far enough from the player post not to
// touch it; the script is written from the cycle's own timetable.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BossScene.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/hazards/spikeTrap.h"
#include "game/hazards/web.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/FireBomb.h"
#include "game/projectiles/Fireball.h"

namespace boss_test {

namespace {

// Steps a boss frame by frame and turns what changes into a list of timed events, which each
// script test compares with a hand-written list. Record keeps last frame's values and notes an
// event when a value differs, so a steady state leaves no trace. ExpectScript then matches the two
// lists entry by entry, which makes the order of events within a frame part of the script. The
// remaining tests step the scene themselves and read the boss or its bullets directly, where a
// script would not show the value they need.
struct Event {
    float time;  // seconds since the boss's first frame
    std::string what;
};

// Five characters are kept of each time, so 6.52 prints as 6.520 and 10.75 as 10.75: milliseconds
// below ten seconds, hundredths from there on.
std::string Describe(const std::vector<Event>& events) {
    std::string s;
    for (const Event& e : events) s += std::to_string(e.time).substr(0, 5) + " " + e.what + "\n";
    return s;
}

class BossPattern : public BossScene {
  protected:
    // Runs the boss for `seconds` and writes down every change a frame shows.
    // `impulses`: whether to note the pushes on its body (the toad lands on the player,
    // who pushes back).
    std::vector<Event> Record(Boss* boss, float seconds, bool impulses = true) {
        // The remembered values all start as false, empty or zero, so a bool that is already true
        // in the first frame is noted as a change. The sets of seen ids start empty too: an object
        // that was in the scene before the recording counts as new in its first frame.
        std::vector<Event> out;
        eng::Animator* ani = boss->GetComponent<eng::Animator>();
        auto* body = boss->GetComponent<eng::Rigidbody2D>();
        // This order, followed by state, rolling, Jumped, impulse and created objects, is the
        // order of notes that share a frame. A script has to list them the same way, as in Move-,
        // Shoot-, bullet+1 at 9 seconds for code three.
        const char* bools[] = {"Move", "Roll", "Shoot"};
        bool was[3] = {};
        std::string state;
        bool rolling = false, jumped = false;
        float speed = 0;
        std::set<uint64_t> seen[5];
        const char* names[5] = {"Fireball", "FireBomb", "bullet", "web", "spike"};
        // The first frame is stamped 0, so a recording of 17 seconds runs 1020 frames and its last
        // stamp is 1019 / 60, about 16.98.
        int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            Frame();
            float t = static_cast<float>(f) / 60;
            auto note = [&](std::string what) { out.push_back({t, std::move(what)}); };
            for (int i = 0; i < 3; ++i) {
                bool v = ani->GetBool(bools[i]);
                if (v != was[i]) note(std::string(bools[i]) + (v ? "+" : "-"));
                was[i] = v;
            }
            const std::string& now = ani->currentStateName();
            // Only entering one of these three states is noted, not leaving it. A second visit
            // shows up only if another state was seen in a frame between the two.
            if (now != state && (now == "Skill" || now == "Skill2" || now == "Attack"))
                note("state " + now);
            state = now;
            // The text is chosen from the previous value, before the update below it: if the boss
            // was rolling and the flag has changed, the roll has just ended.
            if (boss->inspect().rolling != rolling) note(rolling ? "rolling-" : "rolling+");
            rolling = boss->inspect().rolling;
            // A change in either direction gets the same note, so a script with a single Jumped
            // also says that the flag was not cleared again during the recording.
            if (boss->Jumped != jumped) note("Jumped");
            jumped = boss->Jumped;
            float v = body->velocity().magnitude();
            // A push is a jump in speed, not a speed: from rest it takes more than 1, from 5 more
            // than 5.5. Above 10 the limit lies below the last speed, so a body sliding at 20 must
            // drop to 19 or less by the next frame to go unnoted.
            if (impulses && v > speed * 0.9f + 1) note("impulse");
            speed = v;
            // Each type needs its own set, kept across frames. The braces evaluate the calls from
            // left to right, in the order of the names above.
            size_t fresh[5] = {New<Fireball>(seen[0]), New<FireBomb>(seen[1]),
                               New<BulletType2>(seen[2]), New<web>(seen[3]),
                               New<spikeTrap>(seen[4])};
            for (int i = 0; i < 5; ++i)
                if (fresh[i]) note(names[i] + std::string("+") + std::to_string(fresh[i]));
        }
        return out;
    }

    // How many objects with a T have appeared since the last call.
    template <class T>
    size_t New(std::set<uint64_t>& seen) {
        size_t n = 0;
        // The insertion reports true only for an id not met before, which adds 1. Ids of destroyed
        // objects stay in the set, so the count is of arrivals and never falls when a bullet
        // disappears.
        for (T* c : scene().FindObjectsOfType<T>()) n += seen.insert(c->gameObject()->id()).second;
        return n;
    }

    // Equal length is checked first, so the loop can index both lists with one counter. A time may
    // be off by less than 0.08 seconds, or 4.8 frames. On failure both lists are printed whole,
    // because one extra event shifts all that follow.
    static void ExpectScript(const std::vector<Event>& got, const std::vector<Event>& want) {
        bool same = got.size() == want.size();
        for (size_t i = 0; same && i < got.size(); ++i)
            same = got[i].what == want[i].what && std::abs(got[i].time - want[i].time) < 0.08f;
        EXPECT_TRUE(same) << "got:\n" << Describe(got) << "want:\n" << Describe(want);
    }

    // The player is put in place before the boss exists, and MoveAmt is cleared before its first
    // frame, so the distance between them is fixed from the start. The index picks a template and
    // is not the code: index 4 runs code two and index 7 runs code six.
    Boss* Still(int index, int round, eng::Vec2 player = {0, -5.5f}) {
        Hold(player);
        Boss* boss = Spawn(index, round);
        boss->MoveAmt = 0;
        return boss;
    }
};

// The pushes are left out because contact with the player would add some of its own. The leap
// starts at 6.5 and again at 16.78, so one cycle takes about 10.3 seconds, and 17 seconds are just
// enough to see the second one begin.
TEST_F(BossPattern, CodeZeroLeapsFansFireballsAndLaysAGasBombWhenNoneIsDown) {
    Boss* toad = Still(0, 20);
    ExpectScript(Record(toad, 17, false), {{1, "Move+"},
                                           {6.5f, "Move-"},
                                           {6.52f, "state Skill"},
                                           {7.35f, "rolling+"},
                                           {7.35f, "Jumped"},
                                           {7.37f, "rolling-"},
                                           {7.5f, "Move+"},
                                           {9.5f, "Move-"},
                                           {9.52f, "state Attack"},
                                           {9.75f, "Fireball+5"},
                                           {10.75f, "Move+"},
                                           {13.77f, "Move-"},
                                           {13.77f, "FireBomb+1"},
                                           {13.79f, "state Skill2"},
                                           {14.77f, "Move+"},
                                           {16.78f, "Move-"},
                                           {16.8f, "state Skill"}});
}

// The two readings lie on either side of 13.77, when the bomb appears in the script above. With a
// bomb already counted, Pattern goes from 0 at 13 seconds to 1 at 13.9 and no bomb is made. The
// count is static, so it can be set before any boss is spawned.
TEST_F(BossPattern, CodeZeroSkipsTheGasBombWhileOneIsOnTheFloor) {
    Boss::GasBombCnt = 1;  // left by an earlier boss
    Boss* toad = Still(0, 20);
    Seconds(13);
    EXPECT_EQ(toad->inspect().Pattern, 0) << "the bomb check found one";
    Seconds(0.9f);
    EXPECT_EQ(toad->inspect().Pattern, 1) << "straight back to the leap";
    EXPECT_EQ(Count<FireBomb>(), 0u);
}

// The rings come 4.3 seconds apart, each about 0.28 seconds after its Skill state begins. All
// eight bullets appear in one frame; created one by one they would be noted as eight separate
// events.
TEST_F(BossPattern, CodeOneFiresARingOfEightFromTheCentre) {
    ExpectScript(
        Record(Still(1, 40), 11.2f),
        {{6.52f, "state Skill"}, {6.8f, "bullet+8"}, {10.82f, "state Skill"}, {11.1f, "bullet+8"}});
}

// The boss stands for a full second between Move- and Roll+, and the push comes in the same frame
// as the roll. The next roll follows 4.02 seconds after the first.
TEST_F(BossPattern, CodeTwoStopsThenRolls) {
    ExpectScript(Record(Still(4, 100), 11.6f), {{1, "Move+"},
                                                {6.5f, "Move-"},
                                                {7.5f, "Roll+"},
                                                {7.5f, "rolling+"},
                                                {7.5f, "impulse"},
                                                {8, "Roll-"},
                                                {8, "rolling-"},
                                                {9, "Move+"},
                                                {10.52f, "Move-"},
                                                {11.52f, "Roll+"},
                                                {11.52f, "rolling+"},
                                                {11.52f, "impulse"}});
}

TEST_F(BossPattern, CodeThreeFiresItsBigShotFromAfarAndChargesCloseIn) {
    Boss* far = Still(3, 80);
    ExpectScript(Record(far, 12.1f), {{1, "Move+"},
                                      {8.5f, "Shoot+"},
                                      {9, "Move-"},
                                      {9, "Shoot-"},
                                      {9, "bullet+1"},
                                      {10, "Move+"},
                                      {12, "Shoot+"}});
    // The first boss must be gone before the second is recorded. A shot of its own that was still
    // alive would also turn up as bullet+1 in the first frame of the new recording.
    eng::Destroy(far->gameObject());
    Frame();

    Boss* near = Still(3, 80, {0, -3.6f});  // 3.6 from the player: under 3.75
    // The recording runs on to 13 seconds, past the second Roll+ at 12.9, because the shield flag
    // is read after it and is expected to have dropped by then.
    ExpectScript(Record(near, 13), {{1, "Move+"},
                                    {8.5f, "Roll+"},
                                    {9.4f, "Roll-"},
                                    {9.4f, "rolling+"},
                                    {9.4f, "impulse"},
                                    {9.7f, "rolling-"},
                                    {9.9f, "Move-"},
                                    {10.9f, "Move+"},
                                    {12.9f, "Roll+"}});
    EXPECT_FALSE(near->isshielded) << "dropped as the next wind-up begins";
}

TEST_F(BossPattern, TheBigShotIsTwiceTheSizeAndFliesThirtyUnitsASecond) {
    mc->isAvoiding = true;  // lets it fly on past the player
    Still(3, 80);
    // The shot is due at 9 seconds, so it has only just appeared when it is looked up.
    Seconds(9.02f);
    std::vector<BulletType2*> shots = scene().FindObjectsOfType<BulletType2>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->myspeed, 0.5f);
    EXPECT_FLOAT_EQ(shots[0]->transform()->localScale().x, 2);
    float y = shots[0]->transform()->position().y;
    Frame(6);
    // Six frames are a tenth of a second, in which 30 units a second make 3 units, or 0.5 a frame.
    // The sign is negative because the player stands below the boss.
    EXPECT_NEAR(shots[0]->transform()->position().y - y, -3, 0.01f);
}

TEST_F(BossPattern, CodeFourOnlyChases) {
    Hold({0, -5.5f});
    Boss* boss = Spawn(0, 20);
    // The code is replaced before the boss has run a frame. It is spawned directly and not through
    // Still, so it keeps its MoveAmt and can really chase.
    boss->code = 4;
    Seconds(6.4f);
    EXPECT_EQ(boss->inspect().Pattern, 0);
    Seconds(1);
    // One pass a frame, none with a script.
    EXPECT_NEAR(boss->inspect().Pattern, 54, 1);
    EXPECT_EQ(Count<BulletType2>() + Count<Fireball>() + Count<FireBomb>(), 0u);
    EXPECT_TRUE(boss->MyAni->GetBool("Move"));
}

// The webs leave about 0.55 seconds apart, and the Roll cue comes after the same gap again. The
// next round of throws starts 4.41 seconds after the first.
TEST_F(BossPattern, CodeFiveThrowsThreeWebsAndRears) {
    ExpectScript(Record(Still(2, 60), 13.2f), {{8.72f, "web+1"},
                                               {9.28f, "web+1"},
                                               {9.83f, "web+1"},
                                               {10.39f, "Roll+"},
                                               {10.89f, "Roll-"},
                                               {13.13f, "web+1"}});
    // Every web lands on the floor, between about 1.41 and 5.48 from the centre.
    for (web* w : scene().FindObjectsOfType<web>()) {
        // Only webs still in the scene are measured. The one thrown at 13.13 is among them, as it
        // is still in its warning stage when the recording ends.
        float r = eng::Vec2(w->transform()->position()).magnitude();
        EXPECT_GE(r, 1.41f);
        EXPECT_LE(r, 5.48f);
    }
}

TEST_F(BossPattern, CodeSixDashesFiresTwoRingsAndJumpsBack) {
    // The jump's landing fires the spiral: eight bullets an eighth of a second apart
    // (eight frames), around the recoil.
    auto spiral = [](int i) { return Event{11.75f + static_cast<float>(i) * 8 / 60, "bullet+1"}; };
    // The bullets and the recoil overlap, so they are woven together by time: spiral(3) falls at
    // 12.15, before the roll at 12.23, and spiral(5) at 12.42, before its end at 12.48. The jump
    // at 11.13 is an impulse without a roll, unlike the dash at 6.5.
    std::vector<Event> want = {{1, "Move+"},
                               {6.5f, "Roll+"},
                               {6.5f, "rolling+"},
                               {6.5f, "impulse"},
                               {6.7f, "Roll-"},
                               {6.7f, "rolling-"},
                               {8.72f, "Roll+"},
                               {8.92f, "Roll-"},
                               {8.92f, "bullet+8"},
                               {9.42f, "Roll+"},
                               {9.62f, "Roll-"},
                               {9.62f, "bullet+8"},
                               {11.13f, "impulse"},
                               {11.15f, "state Skill"},
                               spiral(0),
                               spiral(1),
                               spiral(2),
                               spiral(3),
                               {12.23f, "Roll+"},
                               {12.23f, "rolling+"},
                               {12.23f, "impulse"},
                               spiral(4),
                               spiral(5),
                               {12.48f, "Roll-"},
                               {12.48f, "rolling-"},
                               spiral(6),
                               spiral(7),
                               {14.75f, "Roll+"},
                               {14.75f, "rolling+"},
                               {14.75f, "impulse"}};
    ExpectScript(Record(Still(7, 100), 14.8f), want);
}

// Move- and Roll+ share a frame here, so there is no pause before the dash as there is in code
// two. The spike follows 2 seconds after the dash ends, and the next dash starts 4.22 seconds
// after the first.
TEST_F(BossPattern, CodeNineDashesAndRaisesASpike) {
    ExpectScript(Record(Still(6, 40), 10.8f), {{1, "Move+"},
                                               {6.5f, "Move-"},
                                               {6.5f, "Roll+"},
                                               {6.5f, "rolling+"},
                                               {6.5f, "impulse"},
                                               {6.7f, "Roll-"},
                                               {6.7f, "rolling-"},
                                               {8.7f, "spike+1"},
                                               {9.7f, "Move+"},
                                               {10.72f, "Move-"},
                                               {10.72f, "Roll+"},
                                               {10.72f, "rolling+"},
                                               {10.72f, "impulse"}});
}

TEST_F(BossPattern, TheJumpOfCodeSixMayCrossTheZonesEdgeAndNothingElse) {
    Boss* boss = Still(7, 100);
    eng::Collider2D* zone = nullptr;
    for (auto* c : scene().FindObjectsOfType<eng::CircleCollider2D>())
        if (c->gameObject()->CompareTag("OkZone")) zone = c;
    auto* body = boss->GetComponent<eng::Rigidbody2D>();
    while (!boss->inspect().isNotFalling) Frame();
    // The exit is reported by hand, wherever the boss really is. The velocity is set after the
    // call, so the checks show what the following frame does with it: during the jump it keeps
    // more than 1 of the 3, afterwards it is exactly 0.
    boss->OnTriggerExit2D(zone);
    body->SetVelocity({3, 0});
    Frame();
    EXPECT_GT(body->velocity().magnitude(), 1) << "not stopped during the jump";
    while (boss->inspect().isNotFalling) Frame();
    boss->OnTriggerExit2D(zone);
    body->SetVelocity({3, 0});
    Frame();
    EXPECT_EQ(body->velocity().magnitude(), 0);
}

TEST_F(BossPattern, TwoSpiralVolleysInterleaveOnOneTurningAim) {
    Hold({3, 0});           // straight to the right: the aim is 0 degrees
    mc->isAvoiding = true;  // lets the bullets fly on past the player
    Boss* boss = Spawn(1, 40);
    Frame();
    boss->witchMobFire();
    Frame(4);
    boss->witchMobFire();
    // The second volley starts 4 frames after the first, and its last bullet comes 7 * 8 = 56
    // frames later, at frame 60. The 62 frames run cover both volleys and end long before this
    // boss's own first ring at 6.8 seconds.
    Frame(58);
    std::vector<BulletType2*> shots = scene().FindObjectsOfType<BulletType2>();
    ASSERT_EQ(shots.size(), 16u);
    // Each volley aims afresh and fires, then turns the boss's one aim by 45 degrees, so
    // the second starts at the aim too and the two then take turns: 0, 0, 45, 90, ...
    for (size_t k = 0; k < shots.size(); ++k) {
        // A bullet's heading is its local x axis. The index k stands for the firing order, so the
        // test relies on the search returning the bullets in that order.
        eng::Vec3 dir = shots[k]->transform()->rotation() * eng::Vec3(1, 0, 0);
        float a = std::atan2(dir.y, dir.x) * eng::kRad2Deg;
        float want = 45.0f * static_cast<float>(k == 0 ? 0 : k - 1);
        // Angles are compared modulo a full turn, as the arc tangent stays within 180 degrees
        // either way: for k = 6 the wanted 225 is read as -135, and the remainder of -360 is 0.
        EXPECT_NEAR(std::remainder(a - want, 360.0f), 0, 0.5f) << k;
    }
}

}  // namespace

}  // namespace boss_test
