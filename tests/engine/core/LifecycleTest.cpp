/*
 * Checks when and in what order component hooks run over an object's life, and where transforms
 * place objects under parents that change. Recorders append "tag.Hook" to one shared list; a test
 * clears it, acts or steps frames of 1/60 s, and compares the list with the exact sequence
 * expected. Waking and enabling happen inside the call that causes them, Start and Update wait for
 * a frame, and removal waits for the end of one. The transform tests step no frames and read
 * placements straight after each change.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

// Shared by all recorders and longer-lived than a single test, so SetUp has to empty it.
std::vector<std::string> calls;

struct Recorder : Component {
    std::string tag;
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
    void Ping() { calls.push_back(tag + ".Ping"); }
};

// The tags are set only after AddComponent returns, yet Awake is recorded with them: Instantiate
// holds the hooks back until the template has built the whole object.
Template RecorderTemplate(std::string tag, bool childInactive = false) {
    return [tag, childInactive](GameObject& root) {
        root.name = tag;
        root.AddComponent<Recorder>()->tag = tag;
        GameObject* child = root.scene()->Create(tag + "-child", root.transform());
        child->AddComponent<Recorder>()->tag = tag + "-child";
        // Switched off before the hooks run, so the child's Awake waits for its first activation.
        if (childInactive) child->SetActive(false);
    };
}

// Keeps itself across scene changes from its own Start, as the lobby's stat manager does.
struct Keeper : Recorder {
    // Records first, then leaves the scene while the frame is still walking that scene's objects.
    void Start() override {
        Recorder::Start();
        DontDestroyOnLoad(gameObject());
    }
};

class LifecycleTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideInstantiateThenStartOnceBeforeUpdate) {
    GameObject* go = Instantiate(RecorderTemplate("a"), {1, 2, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a-child.Awake",
                                               "a-child.OnEnable"}));
    EXPECT_EQ(go->transform()->position(), (Vec3{1, 2, 0}));
    calls.clear();
    Step(2);
    // Both Starts come before the first Update, parent before child, and the second frame has
    // none.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a-child.Start", "a.Update",
                                               "a-child.Update", "a.Update", "a-child.Update"}));
}

TEST_F(LifecycleTest, AComponentAddedOrEnabledLaterStartsBeforeItsFirstUpdate) {
    GameObject* go = scene().Create("go");
    go->AddComponent<Recorder>()->tag = "a";
    Step();
    auto* b = go->AddComponent<Recorder>();
    b->tag = "b";
    b->SetEnabled(false);
    go->AddComponent<Recorder>()->tag = "c";
    calls.clear();
    Step();
    b->SetEnabled(true);
    Step();
    // b starts last but still updates between a and c: updates follow the order in which
    // components were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Start", "a.Update", "c.Update", "b.OnEnable",
                                               "b.Start", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, AnObjectKeptFromItsStartLeavesTheFrameWalkWhole) {
    for (const char* tag : {"x", "keeper", "y", "z"}) {
        GameObject* go = scene().Create(tag);
        if (std::string(tag) == "keeper")
            go->AddComponent<Keeper>()->tag = tag;
        else
            go->AddComponent<Recorder>()->tag = tag;
    }
    calls.clear();
    Step();
    // y comes right after the keeper, so a walk that lost its place when the keeper left would
    // skip it. The keeper updates last, now that it is in the persistent scene.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"x.Start", "keeper.Start", "y.Start", "z.Start", "x.Update",
                                        "y.Update", "z.Update", "keeper.Update"}))
        << "the objects after it start and update in the same frame";
    EXPECT_EQ(scene().Find("keeper"), nullptr);
    EXPECT_NE(Runtime::persistentScene().Find("keeper"), nullptr);
}

TEST_F(LifecycleTest, InactiveChildWakesAtFirstActivationOnly) {
    GameObject* go = Instantiate(RecorderTemplate("b", true));
    GameObject* child = go->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    calls.clear();
    child->SetActive(true);
    child->SetActive(true);  // already active: nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"b-child.Awake", "b-child.OnEnable"}));
    calls.clear();
    go->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "b-child.OnDisable"}));
    calls.clear();
    // The child's own switch stayed on while its parent was hidden, so it is enabled along with
    // the parent, without a second Awake.
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnEnable", "b-child.OnEnable"}));
}

TEST_F(LifecycleTest, RemovalAtEndOfFrameTakesChildren) {
    GameObject* go = Instantiate(RecorderTemplate("c"));
    Ref<GameObject> child(go->transform()->GetChild(0)->gameObject());
    Destroy(go);
    EXPECT_TRUE(child);
    calls.clear();
    Step();
    EXPECT_FALSE(child);
    // Neither object had run a frame before, and no Start or Update shows up: being marked for
    // removal keeps them out of this one. Both are disabled before either is destroyed.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c-child.OnDisable", "c.OnDestroy",
                                               "c-child.OnDestroy"}));
    EXPECT_EQ(scene().objects().size(), 0u);
}

TEST_F(LifecycleTest, DelayedRemovalUsesGameTime) {
    Ref<GameObject> go(Instantiate(RecorderTemplate("d")));
    Destroy(go.get(), 0.5f);
    // 29 frames are 0.483 s of the 0.5 s. The 60 frames at time scale 0 add nothing, and one more
    // at normal speed completes the delay.
    Step(29);
    EXPECT_TRUE(go);
    Time::timeScale = 0;
    Step(60);
    EXPECT_TRUE(go);
    Time::timeScale = 1;
    Step(1);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DelayedCallRunsWhenDueAndIsDroppedWithItsObject) {
    GameObject* a = Instantiate(RecorderTemplate("e"));
    GameObject* b = Instantiate(RecorderTemplate("f"));
    a->GetComponent<Recorder>()->Invoke(&Recorder::Ping, 0.3f);
    b->GetComponent<Recorder>()->Invoke(&Recorder::Ping, 0.3f);
    Destroy(b);
    calls.clear();
    // 0.3 s is 18 frames: no call after 17, one after the next. The other object is removed at the
    // end of the first frame, with its call still waiting.
    Step(17);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "e.Ping"), 0);
    Step(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "e.Ping"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "f.Ping"), 0);
}

TEST_F(LifecycleTest, EulerAnglesAreAppliedZThenXThenY) {
    GameObject* go = scene().Create("t");
    go->transform()->SetLocalEulerAngles({0, 180, 0});
    Vec3 right = go->transform()->TransformDirection({1, 0, 0});
    EXPECT_NEAR(right.x, -1, 1e-5);  // a turn about y mirrors horizontally
    go->transform()->SetLocalEulerAngles({30, 0, 90});
    Vec3 e = go->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.z, 90, 1e-3);
    // z first: the x axis turns to +y, then the tilt about x lifts it out of the plane.
    Vec3 r = go->transform()->TransformDirection({1, 0, 0});
    // The x axis goes to (0, 1, 0), then to (0, cos 30, sin 30), so y is 0.866. With the tilt
    // first, the axis would not feel it and y would be 1.
    EXPECT_NEAR(r.y, std::cos(30 * kDeg2Rad), 1e-5);
}

TEST_F(LifecycleTest, ChildKeepsWorldPlaceWhenReparentedAndFollowsParent) {
    GameObject* p = scene().Create("p");
    GameObject* c = scene().Create("c");
    p->transform()->SetPosition({5, 0, 0});
    p->transform()->SetLocalScale({2, 2, 1});
    c->transform()->SetPosition({7, 0, 0});
    // By default the world place is kept, so the local x becomes (7 - 5) / 2 = 1. Once the parent
    // is at 0, that gives 0 + 2 * 1 = 2.
    c->transform()->SetParent(p->transform());
    EXPECT_NEAR(c->transform()->localPosition().x, 1, 1e-5);
    EXPECT_NEAR(c->transform()->position().x, 7, 1e-5);
    p->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(c->transform()->position().x, 2, 1e-5);
    GameObject* d = scene().Create("d", p->transform());
    // d was created after c, so without this it would be the second child.
    d->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), d->transform());
    EXPECT_EQ(p->transform()->Find("c"), c->transform());
}

TEST_F(LifecycleTest, WorldPlacementFollowsEveryChangeAboveIt) {
    GameObject* g = scene().Create("g");
    GameObject* p = scene().Create("p", g->transform());
    GameObject* c = scene().Create("c", p->transform());
    p->transform()->SetLocalPosition({1, 0, 0});
    c->transform()->SetLocalPosition({1, 0, 0});
    // Reads the place in two ways that must agree. Reading after each change also matters: a
    // placement remembered from the last read and not renewed would show up here.
    auto expectAt = [&](Vec3 at) {
        Vec3 seen = c->transform()->position();
        EXPECT_NEAR(seen.x, at.x, 1e-5);
        EXPECT_NEAR(seen.y, at.y, 1e-5);
        Vec3 drawn = c->transform()->TransformPoint({0, 0, 0});
        EXPECT_NEAR(drawn.x, at.x, 1e-5);
        EXPECT_NEAR(drawn.y, at.y, 1e-5);
    };
    expectAt({2, 0, 0});
    g->transform()->SetPosition({0, 5, 0});  // read once, then the grandparent moves
    expectAt({2, 5, 0});
    // The quarter turn swings c's offset from (1, 0) to (0, 1) around p at (1, 5), hence (1, 6).
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    expectAt({1, 6, 0});
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3);
    // Scales what hangs below g but not its own position: 0 + 3 * 1 and 5 + 3 * 1.
    g->transform()->SetLocalScale({3, 3, 1});
    expectAt({3, 8, 0});
    // With false the local values are kept instead of the world place: p is at (1, 0), still
    // turned by 90 degrees, and c ends up at (1, 1).
    p->transform()->SetParent(nullptr, false);  // out from under the grandparent
    expectAt({1, 1, 0});
    g->transform()->SetPosition({50, 50, 0});
    expectAt({1, 1, 0});
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3);
}

// Counts its frame hooks; added to an object whose components have none.
struct FrameHooks : Component {
    int updates = 0, lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};
struct NoHooks : Component {};

TEST_F(LifecycleTest, AnObjectWithoutFrameHooksIsUpdatedOnceAComponentWithThemJoins) {
    GameObject* go = scene().Create("quiet");
    go->AddComponent<NoHooks>();
    Step(3);  // the frame has learnt that nothing here updates
    auto* hooks = go->AddComponent<FrameHooks>();
    Step(2);
    EXPECT_EQ(hooks->updates, 2);
    EXPECT_EQ(hooks->lateUpdates, 2);
    // The frame spent disabled is not counted, so the total goes from 2 to 3 over two frames.
    hooks->SetEnabled(false);
    Step(1);
    hooks->SetEnabled(true);
    Step(1);
    EXPECT_EQ(hooks->updates, 3);
    // Passed by while hidden, by itself or by its parent; looked at again when shown.
    GameObject* child = scene().Create("child", go->transform());
    // Added just before its parent is hidden, so its single update can only come from the frame
    // after the parent is shown.
    auto* childHooks = child->AddComponent<FrameHooks>();
    go->SetActive(false);
    Step(2);
    go->SetActive(true);
    Step(1);
    EXPECT_EQ(hooks->updates, 4);
    EXPECT_EQ(childHooks->updates, 1);
    EXPECT_EQ(childHooks->lateUpdates, 1);
}

}  // namespace
