#include "AnimFixture.h"

using namespace eng;
using namespace anim_test;

namespace {

class TracksTest : public AnimTest {
  protected:
    // root with child "body" and grandchild "body/arm".
    Animator* Rig(std::shared_ptr<AnimationClip> clip) {
        auto c = std::make_shared<AnimatorController>("rig");
        c->AddState("State", std::move(clip));
        Animator* ani = Animated(c, "root");
        GameObject* body = scene().Create("body", ani->transform());
        arm = scene().Create("arm", body->transform());
        return ani;
    }
    GameObject* arm = nullptr;
};

void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(TracksTest, KeyedTracksMoveScaleAndTurnTheObjectAndItsChildren) {
    auto clip = Clip("Swing", 1);
    // Keys out of order on purpose: they are sorted when added.
    clip->AddPosition("body/arm", {{1, {2, 0, 0}}, {0, {0, 0, 0}}, {0.5f, {1, 1, 0}}});
    clip->AddScale("", {{0.25f, {1, 1, 1}}, {0.75f, {2, 3, 1}}});
    clip->AddEulerZ("body", {{0, 0}, {1, 90}});
    Animator* ani = Rig(clip);
    Transform* body = ani->transform()->Find("body");
    body->SetLocalEulerAngles({0, 180, 0});  // mirrored: the track turns it in the plane only

    Step(6);  // 0.1 s: before the first scale key
    ExpectNear(ani->transform()->localScale(), {1, 1, 1});
    Step(24);  // 0.5 s: on a key
    ExpectNear(arm->transform()->localPosition(), {1, 1, 0});
    ExpectNear(ani->transform()->localScale(), {1.5f, 2, 1});
    Vec3 e = body->localEulerAngles();
    EXPECT_NEAR(e.y, 180, 1e-3f);
    EXPECT_NEAR(e.z, 45, 1e-3f);
    Step(15);  // 0.75 s: between keys
    ExpectNear(arm->transform()->localPosition(), {1.5f, 0.5f, 0});
    Step(60);  // past the end: held at the last keys
    ExpectNear(arm->transform()->localPosition(), {2, 0, 0});
    ExpectNear(ani->transform()->localScale(), {2, 3, 1});
    EXPECT_NEAR(body->localEulerAngles().z, 90, 1e-3f);
}

TEST_F(TracksTest, ActiveTrackStepsAndCustomTracksGetKeyedOrNormalisedTime) {
    auto clip = Clip("Blink", 1, true);
    clip->AddActive("body/arm", {{0, false}, {0.5f, true}});
    std::vector<float> fills, tints;
    clip->AddCustom("body", [&](GameObject& go, float t) {
        EXPECT_EQ(go.name, "body");
        fills.push_back(t);
    });
    clip->AddCustom("", [&](GameObject&, float t) { tints.push_back(t); }, {{0, 1}, {1, 0}});
    clip->AddCustom("no/such/child", [](GameObject&, float) { ADD_FAILURE(); });
    Rig(clip);

    Step(29);
    EXPECT_FALSE(arm->activeSelf());
    Step();  // 0.5 s: the key is reached in this frame
    EXPECT_TRUE(arm->activeSelf());
    Step(30);  // wrapped to the start of the next pass
    EXPECT_FALSE(arm->activeSelf());
    ASSERT_EQ(fills.size(), 60u);
    EXPECT_NEAR(fills[14], 0.25f, 1e-4f);
    EXPECT_NEAR(fills[58], 59.0f / 60, 1e-4f);
    EXPECT_NEAR(tints[14], 0.75f, 1e-4f);
}

}  // namespace
