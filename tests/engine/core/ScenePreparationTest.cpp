// Background loading: a scene's preparation runs one step a frame, the progress comes
// from the steps done, and the switch follows the frame after the last step.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace eng;

namespace {

// Registers two scenes before each test: "Prepared" with four steps and "Bare" with none. The
// steps and the builder write to members of the fixture through this, so they are registered anew
// for each test object.
class ScenePreparationTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        done.clear();
        SceneManager::Register("Prepared", [this](Scene& s) {
            // Records how many steps were done, which shows whether the scene was built too early
            // or more than once.
            built.push_back(done.size());
            s.Create("Arena");
        });
        std::vector<SceneManager::Step> steps;
        for (int i = 0; i < 4; ++i) steps.push_back([this, i] { done.push_back(i); });
        SceneManager::RegisterPreparation("Prepared", steps);
        SceneManager::Register("Bare", [](Scene& s) { s.Create("Nothing"); });
    }
    std::vector<int> done;
    std::vector<size_t> built;  // steps done when the builder ran
};

TEST_F(ScenePreparationTest, StepsRunOneAFrameWithProgressFromTheWorkDone) {
    auto op = SceneManager::LoadSceneAsync("Prepared");
    EXPECT_EQ(SceneManager::loadingProgress(), 0.0f);
    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        seen.push_back(op->progress);
        EXPECT_EQ(done.size(), static_cast<size_t>(frame + 1));
        EXPECT_EQ(SceneManager::activeSceneName(), "Test");
    }
    // The steps share the first 0.9 of the progress, so each of the four adds 0.225. The rest is
    // reached only with the switch.
    const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f};
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << i;
    // Compared exactly, because adding up rounded parts could end just beside 0.9.
    EXPECT_EQ(seen[3], 0.9f) << "the last step ends exactly at 0.9";
    Step();
    EXPECT_EQ(SceneManager::loadingProgress(), 0.9f) << "a frame is drawn at the end first";
    EXPECT_EQ(SceneManager::activeSceneName(), "Test");
    Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Prepared");
    EXPECT_EQ(built, (std::vector<size_t>{4}));
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_FALSE(SceneManager::loadingProgress());
}

TEST_F(ScenePreparationTest, WithoutPreparationTheLoadShowsItsEndThenSwitches) {
    auto op = SceneManager::LoadSceneAsync("Bare");
    // With no steps to run, progress is at 0.9 after these two frames and the third one switches.
    Step(2);
    EXPECT_EQ(op->progress, 0.9f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Test");
    Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Bare");
}

TEST_F(ScenePreparationTest, APlainLoadNeedsNoPreparationAndALaterRequestWins) {
    SceneManager::LoadSceneAsync("Prepared");
    Step();
    SceneManager::LoadScene("Bare");  // replaces the background load under way
    EXPECT_FALSE(SceneManager::loadingProgress());
    Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Bare");
    // One step ran before the load was replaced; the other three are dropped.
    EXPECT_EQ(done.size(), 1u);
    // Builds the scene within the call, with no step in between.
    EXPECT_TRUE(SceneManager::LoadSceneNow("Prepared"));
    EXPECT_EQ(done.size(), 1u) << "a direct load runs no preparation steps";
}

}  // namespace
