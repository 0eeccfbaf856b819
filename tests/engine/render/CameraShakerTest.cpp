/*
 * Steps a camera with a CameraShaker frame by frame and compares where it stands with kRest. A
 * shake is started with ShakeOnce, then the position and turn are read from the transform after
 * the steps. Seeding Random first makes a recorded path repeatable, and the frame counts follow
 * from fade-in plus fade-out at 60 frames a second.
 */
#include "engine/render/CameraShaker.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace {

using eng::CameraShaker;
using eng::Vec3;

class CameraShake : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = scene().Create("Main Camera");
        go->transform()->SetPosition(kRest);
        go->AddComponent<eng::Camera>();
        shaker = go->AddComponent<CameraShaker>();
    }
    Vec3 position() const { return shaker->transform()->position(); }
    // Folds the angle to a signed one around zero: 359 becomes -1, so a slight turn either way
    // stays small under fabs.
    float turn() const {
        float z = shaker->transform()->eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Camera positions over the frames of one hit's shake.
    std::vector<Vec3> Record(uint64_t seed, int frames) {
        // Seeding comes before ShakeOnce, so whatever the shake draws from Random starts from the
        // same state for the same seed.
        eng::Random::InitState(seed);
        shaker->ShakeOnce(1.8f, 3, 0.1f, 0.5f);
        std::vector<Vec3> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back(position());
        }
        return out;
    }
    static constexpr Vec3 kRest{0, 1, -10};
    CameraShaker* shaker = nullptr;
};

TEST_F(CameraShake, MovesAroundTheRestAndReturnsToItAfterTheFadeOut) {
    EXPECT_EQ(CameraShaker::Instance, shaker);
    std::vector<Vec3> path = Record(3, 40);  // 0.1 s in + 0.5 s out = 36 frames
    float farthest = 0, mostTurn = 0;
    for (size_t i = 0; i < 36; ++i) farthest = std::max(farthest, Vec3::Distance(path[i], kRest));
    EXPECT_GT(farthest, 0.03f);  // a visible jolt: a few pixels at 72 pixels a unit
    EXPECT_LT(farthest, 0.6f);   // and never more than a fraction of the view
    EXPECT_EQ(path.back(), kRest);
    EXPECT_EQ(shaker->activeShakes(), 0u);
    EXPECT_NEAR(turn(), 0, 1e-4);
    // Compared exactly: a shake may move the camera in x and y but leaves its depth alone.
    for (size_t i = 0; i < 36; ++i) EXPECT_EQ(path[i].z, kRest.z) << i;
    Record(3, 10);
    for (int i = 0; i < 10; ++i) mostTurn = std::max(mostTurn, std::fabs(turn()));
    EXPECT_LT(mostTurn, 3.0f);
}

TEST_F(CameraShake, IsTheSameForTheSameSeed) {
    std::vector<Vec3> first = Record(42, 30);
    // Thirty of the shake's 36 frames are recorded, so these steps let it run out; its tail would
    // otherwise add to the next recording.
    Step(30);
    std::vector<Vec3> again = Record(42, 30);
    std::vector<Vec3> other = Record(43, 30);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(CameraShake, ShakesAddUpAndFollowTheRestingPosition) {
    // The shakes last 0.2 s and 0.7 s, 12 and 42 frames: 13 steps end the first, 43 end both.
    shaker->ShakeOnce(1, 2, 0, 0.2f);
    shaker->ShakeOnce(1, 2, 0.1f, 0.6f);
    Step();
    EXPECT_EQ(shaker->activeShakes(), 2u);
    Step(12);  // the first is over, the second still runs
    EXPECT_EQ(shaker->activeShakes(), 1u);
    // The rest moves while a shake is still running, and the camera must settle on the new place.
    shaker->restPosition = {0, -3, -10};
    Step(30);
    EXPECT_EQ(shaker->activeShakes(), 0u);
    EXPECT_EQ(position(), (Vec3{0, -3, -10}));
}

TEST_F(CameraShake, InstanceGoesWithItsObjectAndWithReset) {
    eng::Destroy(shaker->gameObject());
    Step();
    EXPECT_EQ(CameraShaker::Instance, nullptr);
    auto* again = scene().Create("Cam")->AddComponent<CameraShaker>();
    EXPECT_EQ(CameraShaker::Instance, again);
    eng::ProgramState::Reset();
    EXPECT_EQ(CameraShaker::Instance, nullptr);
}

}  // namespace
