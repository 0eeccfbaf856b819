/*
 * Steps animators through frames of 1/60 s and checks which clip events fire, in which frame and
 * in what order. A test wraps a clip with events in a controller, puts it on an object and calls
 * Step; the events write their text and frame number to the shared notes list, which is mostly
 * compared whole, so an extra event fails as surely as a missing one. The later tests let an event
 * destroy, hide or switch the very animator that fires it, and the events left in that clip must
 * then stay silent.
 */
#include <memory>
#include <string>

#include "AnimFixture.h"

using namespace eng;
using namespace anim_test;

namespace {

// What a weapon's animations call at the end of the charge and reload.
struct Gun : Component {
    // The counters belong to one component, so a test with two on an object can tell which was
    // called.
    int charged = 0, reloaded = 0;
    void Charged() {
        ++charged;
        notes.push_back({"Charged", Time::frameCount});
    }
    void Reloaded() { ++reloaded; }
};

// The only state plays the clip at speed 1, multiplied by the named float if one is given.
// Chargespeed starts at 1, so naming it changes nothing until a test sets it.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip,
                                             const std::string& speedParameter = {}) {
    auto c = std::make_shared<AnimatorController>("one");
    c->AddFloat("Chargespeed", 1);
    c->AddState("State", std::move(clip), 1, speedParameter);
    return c;
}

class ClipEventsTest : public AnimTest {};

TEST_F(ClipEventsTest, EventsFireInTheFrameTheClipTimeReachesThem) {
    auto clip = Clip("Charge", 1);
    // Added out of time order: "start" must still come first, while the two at 0.5 s keep the
    // order they were added in.
    clip->AddEvent(NoteAt(0.5f, "half")).AddEvent(NoteAt(0, "start"));
    clip->AddEvent(NoteAt(1, "end")).AddEvent(NoteAt(0.5f, "half again"));
    Animated(OneState(clip));
    Step(120);
    // Entered in frame 1; frame n has advanced the clip to n/60 s. Once over, it is over.
    EXPECT_EQ(notes,
              (std::vector<Note>{{"start", 1}, {"half", 30}, {"half again", 30}, {"end", 60}}));
}

TEST_F(ClipEventsTest, LoopingClipFiresAgainOnEveryPassIncludingAtTheWrap) {
    auto clip = Clip("Walk", 0.25f, true);
    clip->AddEvent(NoteAt(0, "step")).AddEvent(NoteAt(0.1f, "mid"));
    Animator* ani = Animated(OneState(clip));
    // 0.25 s is 15 frames, so the clip wraps in frames 15 and 30 and the event at 0 fires there.
    Step(31);
    EXPECT_EQ(notes, (std::vector<Note>{
                         {"step", 1}, {"mid", 6}, {"step", 15}, {"mid", 21}, {"step", 30}}));
    // The passes are counted on, not wrapped: 31 frames of 15 make about 2.07.
    EXPECT_NEAR(ani->normalizedTime(), 31.0f / 15, 1e-4f);
}

TEST_F(ClipEventsTest, SpeedComesFromTheStateItsFloatParameterAndTheAnimator) {
    auto clip = Clip("Charge", 1);
    clip->AddEvent(CallMember(1, &Gun::Charged));
    Animator* ani = Animated(OneState(clip, "Chargespeed"));
    ani->gameObject()->AddComponent<Gun>();
    ani->SetFloat("Chargespeed", 2);
    Step(30);
    EXPECT_EQ(notes, (std::vector<Note>{{"Charged", 30}}));

    // The clip is over; Play takes it back to 0 so that its end event can fire again.
    ani->Play("State");
    ani->SetFloat("Chargespeed", 1.5f);
    ani->speed = 2;  // three times as fast: one second of clip in 20 frames
    Step(20);
    EXPECT_EQ(notes.back(), (Note{"Charged", 50}));

    ani->Play("State");
    ani->SetFloat("Chargespeed", 0);  // held
    Step(100);
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(ani->normalizedTime(), 0.0f);
}

TEST_F(ClipEventsTest, CallMemberCallsTheFirstComponentOfThatTypeOnly) {
    auto clip = Clip("Reload", 0.1f);
    clip->AddEvent(CallMember(0.1f, &Gun::Reloaded));
    // Both animators share this controller, so the event has to look for a Gun on the object that
    // is playing it.
    auto c = OneState(clip);
    Animator* armed = Animated(c, "armed");
    Gun* first = armed->gameObject()->AddComponent<Gun>();
    Gun* second = armed->gameObject()->AddComponent<Gun>();
    Animated(c, "unarmed");  // no Gun: the event does nothing
    Step(10);
    EXPECT_EQ(first->reloaded, 1);
    EXPECT_EQ(second->reloaded, 0);
}

TEST_F(ClipEventsTest, UnscaledAnimatorRunsWhileTheGameIsHeld) {
    auto clip = Clip("Show", 0.5f);
    clip->AddEvent(NoteAt(0.5f, "shown"));
    Animator* screen = Animated(OneState(clip), "screen");
    screen->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The same clip again: if this animator ignored the time scale, a second "shown" would appear
    // in frame 30.
    Animator* world = Animated(OneState(clip), "world");
    Time::timeScale = 0;
    Step(30);
    EXPECT_EQ(notes, (std::vector<Note>{{"shown", 30}}));
    EXPECT_EQ(world->normalizedTime(), 0.0f);
}

TEST_F(ClipEventsTest, AnEventThatDestroysItsObjectEndsTheUpdateThere) {
    auto clip = Clip("Pop", 0.5f);
    clip->AddEvent(NoteAt(0.2f, "before"));
    // Destroy leaves the object in place until the end of the frame, so the update itself has to
    // stop before "after", which is due at the same 0.2 s (frame 12).
    clip->AddEvent({0.2f, [](GameObject& go) { Destroy(&go); }});
    clip->AddEvent(NoteAt(0.2f, "after"));
    clip->AddEvent(NoteAt(0.3f, "later"));
    Animator* ani = Animated(OneState(clip));
    Ref<GameObject> go(ani->gameObject());
    Step(30);
    EXPECT_FALSE(go);
    EXPECT_EQ(notes, (std::vector<Note>{{"before", 12}}));
}

TEST_F(ClipEventsTest, AnEventThatHidesItsObjectStopsAndTheAnimatorStartsOverWhenShown) {
    // A banner's last event hides it; shown again, it plays from the start.
    auto c = std::make_shared<AnimatorController>("banner");
    c->AddBool("idle", true);
    auto show = Clip("Show", 0.5f);
    show->AddEvent(NoteAt(0, "show"));
    show->AddEvent({0.5f, [](GameObject& go) {
                        go.GetComponent<Animator>()->SetBool("idle", true);
                        go.SetActive(false);
                    }});
    show->AddEvent(NoteAt(0.5f, "after hiding"));
    c->AddState("Idle", Clip("Idle", 1)).AddState("Show", show);
    c->AddTransition(AnimatorTransition::Between("Idle", "Show").WhenFalse("idle"));
    Animator* ani = Animated(c, "banner");
    // Cleared before the first frame, so Idle gives way to Show in frame 1 and its event at 0
    // fires there.
    ani->SetBool("idle", false);
    Step(40);
    EXPECT_FALSE(ani->gameObject()->activeSelf());
    EXPECT_EQ(ani->currentStateName(), "Idle");
    EXPECT_TRUE(ani->GetBool("idle"));  // back to its default

    ani->gameObject()->SetActive(true);
    // Hiding put the animator back in Idle with the bool true, so it must be cleared again; the
    // next frame is 41.
    ani->SetBool("idle", false);
    Step(40);
    EXPECT_EQ(notes, (std::vector<Note>{{"show", 1}, {"show", 41}}));
}

TEST_F(ClipEventsTest, AnEventThatSwitchesStateOrControllerStopsTheOldClipsEvents) {
    auto c = std::make_shared<AnimatorController>("switch");
    auto first = Clip("First", 1);
    first->AddEvent({0.1f, [](GameObject& go) { go.GetComponent<Animator>()->Play("Second"); }});
    first->AddEvent(NoteAt(0.1f, "first late"));
    auto second = Clip("Second", 1);
    second->AddEvent(NoteAt(0, "second"));
    second->AddEvent(
        {0.1f, [](GameObject& go) { go.GetComponent<Animator>()->SetController(nullptr); }});
    second->AddEvent(NoteAt(0.1f, "second late"));
    c->AddState("First", first).AddState("Second", second);
    Animator* ani = Animated(c);
    // First switches in frame 6 and Second begins in the next one, so its event at 0 is noted in
    // frame 7.
    Step(30);
    EXPECT_EQ(notes, (std::vector<Note>{{"second", 7}}));
    EXPECT_EQ(ani->currentStateName(), "");
}

// The animator is the only holder of its controller, and an event replaces it: the event
// still runs (its words are read after the switch) and the update still reads the clip,
// so the controller let go of must outlive the update (the sanitizers tell if not).
TEST_F(ClipEventsTest, AnEventThatReplacesTheOnlyHoldOnItsControllerFinishesSafely) {
    auto c = std::make_shared<AnimatorController>("alone");
    auto clip = Clip("Only", 1);
    std::string words = "after letting go, with words long enough to live on the heap";
    clip->AddEvent({0.1f, [words](GameObject& go) {
                        go.GetComponent<Animator>()->SetController(nullptr);
                        notes.push_back({words, Time::frameCount});
                    }});
    clip->AddEvent(NoteAt(0.1f, "same frame"));
    c->AddState("Only", std::move(clip));
    // Moved, as the clip was: a share kept by the test would keep the event and its words alive,
    // and the test would prove nothing.
    Animator* ani = Animated(std::move(c));
    Step(10);
    EXPECT_EQ(Whats(), (std::vector<std::string>{words}));
    EXPECT_EQ(ani->currentStateName(), "");
}

}  // namespace
