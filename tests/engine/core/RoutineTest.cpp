/*
 * These tests run coroutines owned by a Probe component and check in which frame they resume and
 * when they are destroyed. StartRoutine hands a coroutine to the scene, and Step then resumes
 * those whose wait is over. What a coroutine did is read from a frame number, a counter or an int
 * it writes through a pointer, all of which must outlive it.
 */
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Routine.h"

using namespace eng;

namespace {

struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    // No frame has the number -1, so it means the wait has not ended.
    int resumedAt = -1;

    Routine WaitThenMark(float seconds, bool real) {
        if (real) {
            co_await WaitRealSeconds(seconds);
        } else {
            co_await WaitSeconds(seconds);
        }
        resumedAt = static_cast<int>(Time::frameCount);
    }
    // Counts destructor runs of its frame through a guard object.
    Routine Forever(std::shared_ptr<int> destroyed) {
        // The loop never ends, so this guard in the coroutine's frame is destroyed only when the
        // frame itself is. The counter is shared and outlives it.
        struct Guard {
            std::shared_ptr<int> d;
            ~Guard() { ++*d; }
        } guard{destroyed};
        for (;;) co_await NextFrame();
    }
    Routine Child(int* out) {
        co_await NextFrame();
        *out += 1;
    }
    Routine Parent(int* out) {
        co_await Child(out);
        *out += 10;
    }
};

class RoutineTest : public testing_support::EngineTest {
  protected:
    Probe* MakeProbe() { return scene().Create("probe")->AddComponent<Probe>(); }
};

TEST_F(RoutineTest, HalfSecondWaitResumesAtFrameThirty) {
    Probe* p = MakeProbe();
    p->StartRoutine(p->WaitThenMark(0.5f, false));
    Step(29);
    EXPECT_EQ(p->resumedAt, -1);
    Step(1);
    EXPECT_EQ(p->resumedAt, 30);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
    Probe* game = MakeProbe();
    Probe* real = MakeProbe();
    game->StartRoutine(game->WaitThenMark(0.1f, false));
    real->StartRoutine(real->WaitThenMark(0.1f, true));
    Time::timeScale = 0;
    Step(30);
    EXPECT_EQ(game->resumedAt, -1);
    EXPECT_EQ(real->resumedAt, 6);
    Time::timeScale = 1;
    Step(6);
    // The game wait did not move during 30 frozen frames. It needs its full 0.1 s, or 6 frames,
    // after that: 30 + 6 = 36.
    EXPECT_EQ(game->resumedAt, 36);
}

TEST_F(RoutineTest, StopByNameEndsEveryCopyAndRunsDestructors) {
    Probe* p = MakeProbe();
    auto destroyed = std::make_shared<int>(0);
    p->StartRoutine("Loop", p->Forever(destroyed));
    p->StartRoutine("Loop", p->Forever(destroyed));
    Step(3);
    EXPECT_EQ(scene().routines().CountRunning(p), 2u);
    p->StopRoutine("Loop");
    // Both frames are destroyed before StopRoutine returns, with no step in between.
    EXPECT_EQ(*destroyed, 2);
    EXPECT_EQ(scene().routines().CountRunning(p), 0u);
}

TEST_F(RoutineTest, DeactivationStopsAndRemovalDestroys) {
    auto destroyed = std::make_shared<int>(0);
    Probe* a = MakeProbe();
    Probe* b = MakeProbe();
    a->StartRoutine(a->Forever(destroyed));
    b->StartRoutine(b->Forever(destroyed));
    a->gameObject()->SetActive(false);
    EXPECT_EQ(*destroyed, 1);
    Destroy(b->gameObject());
    EXPECT_EQ(*destroyed, 1);  // removal happens at the end of the frame
    Step();
    EXPECT_EQ(*destroyed, 2);
    // Stopped once, an owner's later routines stop all the same.
    a->gameObject()->SetActive(true);
    a->StartRoutine(a->Forever(destroyed));
    a->StartRoutine(a->Forever(destroyed));
    Step();
    a->gameObject()->SetActive(false);
    // One from the first stop, one from the removal of the other owner, and two now.
    EXPECT_EQ(*destroyed, 4);
    EXPECT_EQ(scene().routines().CountRunning(a), 0u);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsCaller) {
    Probe* p = MakeProbe();
    int out = 0;
    p->StartRoutine(p->Parent(&out));
    EXPECT_EQ(out, 0);
    Step();
    // The child adds 1 and the parent goes on to add 10 in the same frame, so awaiting a routine
    // costs no extra frame.
    EXPECT_EQ(out, 11);
}

}  // namespace
