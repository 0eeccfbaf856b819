#pragma once
// Base fixture: a fresh program state with one empty active scene, stepped at 60 Hz.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Debug::SetQuiet(true);
        eng::ProgramState::Reset();
        eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("Test"));
    }
    void TearDown() override { eng::ProgramState::Reset(); }
    eng::Scene& scene() { return *eng::Runtime::activeScene(); }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng::Runtime::Step(1.0 / 60.0);
    }
};

}  // namespace testing_support
