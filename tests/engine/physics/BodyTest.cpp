// Bodies: mass, impulses and forces, the static switch, and the sync with transforms
// both ways (moved by code, written back after a step, mirrors kept).
#include "PhysicsTest.h"
#include "engine/physics/Physics2D.h"

using namespace eng;

namespace {

struct PushCase {
    const char* name;
    float mass;
    ForceMode2D mode;
    Vec2 push;
    Vec2 atOnce;    // velocity right after the call
    Vec2 afterOne;  // after one step, and still after the next
};
// Tests and failures print the case by its name, not its bytes.
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class Pushes : public physics_test::PhysicsTest, public testing::WithParamInterface<PushCase> {};

TEST_P(Pushes, ImpulseChangesVelocityAtOnceAndForceActsForOneStep) {
    const PushCase& p = GetParam();
    GameObject* go = Object("crate", {0, 0});
    Rigidbody2D* rb = Body(go, p.mass);
    Box(go, {2, 3});  // area 6: the mass is the body's whatever its size
    Step();
    rb->AddForce(p.push, p.mode);
    EXPECT_NEAR(rb->velocity().x, p.atOnce.x, 1e-4);
    EXPECT_NEAR(rb->velocity().y, p.atOnce.y, 1e-4);
    for (int i = 0; i < 2; ++i) {
        Step();
        EXPECT_NEAR(rb->velocity().x, p.afterOne.x, 1e-4);
        EXPECT_NEAR(rb->velocity().y, p.afterOne.y, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Pushes,
    testing::Values(PushCase{"impulse", 2, ForceMode2D::Impulse, {4, 0}, {2, 0}, {2, 0}},
                    PushCase{"lightImpulse", 0.5f, ForceMode2D::Impulse, {0, 1}, {0, 2}, {0, 2}},
                    PushCase{"force", 2, ForceMode2D::Force, {120, 0}, {0, 0}, {1, 0}},
                    PushCase{"heavyForce", 4, ForceMode2D::Force, {0, -240}, {0, 0}, {0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

using Bodies = physics_test::PhysicsTest;

TEST_F(Bodies, InertiaComesFromSolidShapesUntilSet) {
    GameObject* go = Object("crate", {0, 0});
    Rigidbody2D* rb = Body(go, 2);
    Box(go, {2, 3});
    Circle(go, 4, true);  // a wide trigger weighs nothing
    EXPECT_NEAR(rb->inertia(), 2.0f * (4 + 9) / 12, 1e-3);
    rb->mass = 4;
    EXPECT_NEAR(rb->inertia(), 4.0f * (4 + 9) / 12, 1e-3);
    rb->SetInertia(0);
    EXPECT_EQ(rb->inertia(), 0);
    // Off-centre pushes cannot turn it now.
    GameObject* ball = Object("ball", {-3, 1.2f});
    Body(ball)->SetVelocity({20, 0});
    Circle(ball, 0.3f);
    Step(20);
    EXPECT_NEAR(rb->angularVelocity(), 0, 1e-4);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 0, 1e-3);
}

TEST_F(Bodies, StaticBodyIgnoresPushesButFollowsItsTransform) {
    GameObject* player = Object("player", {0, 0});
    Rigidbody2D* rb = Body(player);
    Circle(player, 0.5f);
    rb->SetVelocity({3, 0});
    rb->bodyType = RigidbodyType2D::Static;  // the shield
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    rb->AddForce({50, 0}, ForceMode2D::Impulse);
    Step();
    EXPECT_EQ(player->transform()->position(), (Vec3{0, 0, 0}));

    player->transform()->Translate({1, 0, 0});  // the move stick still moves it
    GameObject* mob = Object("mob", {-2, 0});
    Body(mob)->SetVelocity({10, 0});
    Circle(mob, 0.5f);
    Step(30);
    EXPECT_EQ(player->transform()->position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(rb->position(), (Vec2{1, 0}));

    rb->bodyType = RigidbodyType2D::Dynamic;
    rb->AddForce({2, 0}, ForceMode2D::Impulse);  // acts on the dynamic body at once
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4);
    Step();
    EXPECT_GT(player->transform()->position().x, 1);
}

TEST_F(Bodies, TransformMovedByCodeTakesTheBodyAlong) {
    GameObject* go = Object("runner", {0, 0});
    Rigidbody2D* rb = Body(go);
    Circle(go, 0.5f);
    rb->SetVelocity({6, 0});
    Step();
    EXPECT_NEAR(go->transform()->position().x, 0.1f, 1e-5);
    go->transform()->SetPosition({5, 5, 0});
    go->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(rb->position(), (Vec2{5, 5}));  // where it is about to be
    Step();
    EXPECT_NEAR(go->transform()->position().x, 5.1f, 1e-5);
    EXPECT_NEAR(go->transform()->position().y, 5, 1e-5);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(rb->velocity().x, 6, 1e-5);

    // A parent moved by code takes its child's body too.
    GameObject* carrier = Object("carrier", {0, 0});
    GameObject* rider = Object("rider", {1, 0}, carrier->transform());
    Rigidbody2D* riderBody = Body(rider);
    Circle(rider, 0.5f);
    carrier->transform()->SetPosition({10, 0, 0});
    Step();
    EXPECT_NEAR(riderBody->position().x, 11, 1e-5);
    EXPECT_EQ(Physics2D::OverlapPoint({11, 0}), rider->GetComponent<Collider2D>());
}

TEST_F(Bodies, MovePositionTravelsInOneStepAndPushesOnTheWay) {
    GameObject* door = Object("door", {0, 0});
    Rigidbody2D* rb = Body(door, 1, RigidbodyType2D::Kinematic);
    Box(door, {1, 1});
    GameObject* crate = Object("crate", {1.2f, 0});
    Rigidbody2D* crateBody = Body(crate);
    Circle(crate, 0.3f);
    rb->MovePosition({1, 0});
    Step();
    EXPECT_NEAR(door->transform()->position().x, 1, 1e-4);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));  // the move lends no lasting speed
    EXPECT_GT(crateBody->velocity().x, 0);
    rb->bodyType = RigidbodyType2D::Static;
    rb->MovePosition({-3, 2});  // a static body jumps
    EXPECT_EQ(door->transform()->position(), (Vec3{-3, 2, 0}));
}

struct TurnCase {
    const char* name;
    Vec3 euler;
    float zAfterTurn;      // the transform's z angle after a quarter turn counter-clockwise
    Vec2 offsetAfterTurn;  // where the trigger's offset (1, 0) lies then
};
// Tests and failures print the case by its name, not its bytes.
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class Turns : public physics_test::PhysicsTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, WriteBackKeepsMirrorAndShapeUnderThePicture) {
    const TurnCase& t = GetParam();
    GameObject* go = Object("spinner", {0, 0});
    go->transform()->SetLocalPosition({0, 0, 2});
    go->transform()->SetLocalEulerAngles(t.euler);
    Rigidbody2D* rb = Body(go);
    Box(go, {0.4f, 0.4f});
    BoxCollider2D* marker =
        Box(go, {0.2f, 0.2f}, true);  // weighs nothing: the body turns about its origin
    marker->offset = {1, 0};
    rb->SetVelocity({3, 0});
    rb->SetAngularVelocity(90);
    Step(60);  // one second: three units on and a quarter turn

    Vec3 p = go->transform()->position();
    EXPECT_NEAR(p.x, 3, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    EXPECT_EQ(p.z, 2);
    // The whole rotation, mirror included, is the one the picture should now have.
    Quat expected = Quat::Euler(t.euler.x, t.euler.y, t.zAfterTurn);
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        Vec3 got = go->transform()->TransformDirection(axis), want = expected * axis;
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
        EXPECT_NEAR(got.z, want.z, 1e-3);
    }
    // The shape is where the picture is drawn.
    Vec3 drawn = go->transform()->TransformPoint({1, 0, 0});
    EXPECT_NEAR(drawn.x, 3 + t.offsetAfterTurn.x, 2e-3);
    EXPECT_NEAR(drawn.y, t.offsetAfterTurn.y, 2e-3);
    EXPECT_EQ(Physics2D::OverlapPoint(drawn), marker);
}

// Under a mirror the picture's z angle runs the other way.
INSTANTIATE_TEST_SUITE_P(Mirrors, Turns,
                         testing::Values(TurnCase{"plain", {0, 0, 0}, 90, {0, 1}},
                                         TurnCase{"mirroredByY", {0, 180, 0}, -90, {0, -1}},
                                         TurnCase{"mirroredByX", {180, 0, 0}, -90, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MirrorCase {
    const char* name;
    Vec3 euler;
    Vec2 inside, outside;
};
// Tests and failures print the case by its name, not its bytes.
void PrintTo(const MirrorCase& c, std::ostream* os) {
    *os << c.name;
}

class Mirrors : public physics_test::PhysicsTest, public testing::WithParamInterface<MirrorCase> {};

TEST_P(Mirrors, OffsetsAndPolygonPointsFollowTheMirror) {
    const MirrorCase& m = GetParam();
    GameObject* go = Object("flag", {0, 0});
    go->transform()->SetLocalEulerAngles(m.euler);
    auto* flag = go->AddComponent<PolygonCollider2D>();
    flag->points = {{0, 0}, {2, 0}, {0, 1}};
    flag->offset = {1, 0.5f};  // covers x 1..3, y 0.5..1.5, fattest near (1.3, 0.7)
    EXPECT_EQ(Physics2D::OverlapPoint(m.inside), flag);
    EXPECT_EQ(Physics2D::OverlapPoint(m.outside), nullptr);
    Bounds2D b = flag->bounds();
    EXPECT_TRUE(b.Contains(m.inside));
    EXPECT_FALSE(b.Contains(m.outside));
}

INSTANTIATE_TEST_SUITE_P(
    Turns, Mirrors,
    testing::Values(MirrorCase{"none", {0, 0, 0}, {1.3f, 0.7f}, {-1.3f, 0.7f}},
                    MirrorCase{"y180", {0, 180, 0}, {-1.3f, 0.7f}, {1.3f, 0.7f}},
                    MirrorCase{"x180", {180, 0, 0}, {1.3f, -0.7f}, {1.3f, 0.7f}},
                    MirrorCase{"z180", {0, 0, 180}, {-1.3f, -0.7f}, {-1.3f, 0.7f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, ScaleChangeRebuildsTheShapeAndTheContactStays) {
    GameObject* ball = Object("ball", {0, 0});
    Body(ball);
    Circle(ball, 0.5f);
    GameObject* probe = Object("probe", {1.2f, 0});
    Circle(probe, 0.1f, true);
    physics_test::ContactLog* log = Log(probe);
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{});
    ball->transform()->SetLocalScale({-2.5f, 2, 1});  // |x| counts; the larger axis sizes a circle
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"probe:TriggerEnter:ball"});
    ball->transform()->SetLocalScale({3, 3, 1});
    Step();
    EXPECT_EQ(Take(),
              std::vector<std::string>{"probe:TriggerStay:ball"});  // rebuilt, not re-entered
    EXPECT_EQ(log->stays, 1);
}

TEST_F(Bodies, MassStaysExactWhenCollidersChange) {
    GameObject* go = Object("mob", {0, 0});
    Rigidbody2D* rb = Body(go, 3);
    BoxCollider2D* box = Box(go, {1, 1});
    GameObject* arm = Object("arm", {1, 0}, go->transform());
    Circle(arm, 0.5f);
    box->size = {4, 2};
    Step();
    rb->AddForce({6, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4);
    box->isTrigger = true;  // only the arm weighs now, still 3 in all
    Step();
    rb->AddForce({-6, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-4);
}

}  // namespace
