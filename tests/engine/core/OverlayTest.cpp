// An overlay only shows things: a scene with one hashes and numbers its objects as it
// would without it, while the overlay's components still run.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/Scene.h"
#include "engine/core/StateHash.h"

namespace {

struct Counter : eng::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

class Overlay : public testing_support::EngineTest {
  protected:
    // A small game: two objects, one moving each frame.
    void BuildGame() {
        scene().Create("Floor");
        mover_ = scene().Create("Mover");
    }
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            mover_->transform()->SetPosition({static_cast<float>(i), 0, 0});
            Step();
        }
    }
    eng::GameObject* mover_ = nullptr;
};

TEST_F(Overlay, LeavesTheHashAndTheGamesIdsAsTheyWouldBe) {
    BuildGame();
    Play(3);
    const uint64_t plainHash = eng::HashState(scene());
    const uint64_t plainNextId = eng::Scene::NextObjectId();

    eng::ProgramState::Reset();
    eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("Test"));
    eng::Scene::HandBackObjectIds(plainNextId - 2);  // number the game as the first time
    eng::GameObject* overlay = scene().CreateOverlay("Card");
    BuildGame();
    eng::GameObject* child = scene().Create("Text", overlay->transform());
    auto* counter = child->AddComponent<Counter>();
    Play(3);
    child->transform()->SetPosition({5, 5, 0});
    overlay->SetActive(false);

    EXPECT_TRUE(child->isOverlay()) << "what is made under an overlay is one too";
    EXPECT_EQ(eng::Scene::NextObjectId(), plainNextId) << "the game's objects numbered alike";
    EXPECT_NE(overlay->id(), mover_->id());
    EXPECT_EQ(eng::HashState(scene()), plainHash);
    EXPECT_EQ(counter->updates, 3) << "its components run as any others";
}

}  // namespace
