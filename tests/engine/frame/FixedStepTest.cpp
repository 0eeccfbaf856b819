// The physics clock: whole 1/60 s steps whatever the frame's length, one per headless
// frame, a cap after a hitch; and a world driven through the frame at 30 or 144 frames a
// second that moves and touches at the same rate as at 60.
#include <cmath>

#include "EngineTest.h"
#include "engine/core/Scene.h"
#include "engine/frame/Engine.h"
#include "engine/frame/FixedStep.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using eng::FixedStep;

TEST(FixedStep, PaysTheFramesTimeInWholeSteps) {
    struct Case {
        const char* name;
        float frame;  // seconds, every frame
        int frames;   // how many
        int steps;    // in all
    };
    const float sixtieth = 1.0f / 60;
    for (const Case& c : {Case{"60 Hz, headless", sixtieth, 600, 600},
                          Case{"30 Hz", 1.0f / 30, 30, 60}, Case{"120 Hz", 1.0f / 120, 120, 60},
                          Case{"144 Hz", 1.0f / 144, 144, 60}, Case{"paused", 0, 100, 0}}) {
        SCOPED_TRACE(c.name);
        FixedStep clock;
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) {
            int now = clock.Take(c.frame);
            if (c.frame == sixtieth) {
                ASSERT_EQ(now, 1) << "frame " << i;
            }
            steps += now;
        }
        EXPECT_NEAR(steps, c.steps, 1);
        if (c.frame == sixtieth) {
            EXPECT_EQ(clock.owed(), 0) << "nothing left over, ever";
        }
    }
}

TEST(FixedStep, ADisplaysJitterStillTakesOneStepAFrame) {
    FixedStep clock;
    const float jitter = 0.0012f;  // frames measured this much either side of 1/60 s
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(clock.Take(1.0f / 60 + (i % 2 ? jitter : -jitter)), 1) << "frame " << i;
}

TEST(FixedStep, AHitchIsCappedAndNotCaughtUpLater) {
    FixedStep clock;
    EXPECT_EQ(clock.Take(1.0f / 3), FixedStep::kMostSteps);
    EXPECT_EQ(clock.Take(1.0f / 60), 1) << "the dropped time is not owed";
    EXPECT_EQ(clock.Take(100.0f / 60, 100), 100) << "a game sped up a hundredfold keeps up";
}

class FixedStepWorld : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Engine::Init();
    }
};

// What a contact's every-step rule and a body's travel come to over one second of frames.
struct Second {
    int stays = 0;
    float travelled = 0;
};

struct StayCounter : eng::Component {
    int stays = 0;
    void OnTriggerStay2D(eng::Collider2D*) override { ++stays; }
};

TEST_F(FixedStepWorld, ContactRulesAndTravelDoNotDependOnTheFrameRate) {
    auto oneSecondAt = [this](int hz) {
        eng::ProgramState::Reset();
        eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("Test"));
        eng::GameObject* zone = scene().Create("zone");
        auto* area = zone->AddComponent<eng::CircleCollider2D>();
        area->radius = 50;
        area->isTrigger = true;
        eng::GameObject* mover = scene().Create("mover");
        auto* body = mover->AddComponent<eng::Rigidbody2D>();
        mover->AddComponent<eng::CircleCollider2D>()->radius = 0.5f;
        auto* counter = mover->AddComponent<StayCounter>();
        eng::Engine::Frame(1.0 / 60);
        body->SetVelocity({3, 0});
        float from = mover->transform()->position().x;
        counter->stays = 0;
        for (int i = 0; i < hz; ++i) eng::Engine::Frame(1.0 / hz);
        return Second{counter->stays, mover->transform()->position().x - from};
    };
    Second sixty = oneSecondAt(60);
    EXPECT_EQ(sixty.stays, 60);
    EXPECT_NEAR(sixty.travelled, 3, 1e-3);
    for (int hz : {20, 30, 144}) {
        SCOPED_TRACE(hz);
        Second s = oneSecondAt(hz);
        EXPECT_NEAR(s.stays, 60, 1);
        EXPECT_NEAR(s.travelled, 3, 0.06f);
    }
}

}  // namespace
