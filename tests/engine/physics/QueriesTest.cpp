// Queries (ray casts, overlaps), layer rules, and the shapes Box2D would refuse.
#include <cmath>

#include "PhysicsTest.h"
#include "engine/physics/Physics2D.h"

using namespace eng;

namespace {

using Queries = physics_test::PhysicsTest;

// Keeps order and duplicates, so comparing the result also checks the order of the query.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (Collider2D* c : found) out.push_back(c->gameObject()->name);
    return out;
}

TEST_F(Queries, RaycastAllReturnsEveryColliderNearestFirst) {
    // Created out of distance order, so Box2D's tree order is not the answer.
    for (float x : {7.0f, 3.0f, 9.0f, 5.0f})
        Box(Object("box" + std::to_string(int(x)), {x, 0}), {1, 1});
    Circle(Object("zone", {1, 0}), 0.5f, true);  // triggers count
    Box(Object("aside", {4, 3}), {1, 1});        // off the line
    Box(Object("far", {12, 0}), {1, 1});         // beyond the length
    GameObject* mob = Object("mob", {20, 0});
    // The body starts at x 20, out of the ray's reach, and no Step follows the move below. Finding
    // it therefore proves that the query itself picks up moved transforms.
    Rigidbody2D* mobBody = Body(mob);
    Circle(mob, 0.5f);
    mob->transform()->SetPosition({6, 0.2f, 0});  // moved by code this frame: found where it is now

    // The direction is not a unit vector, and the length counts in world units: the ray ends at x
    // 10, not 20. It reaches box9, whose near face is at 8.5, but not far, which begins at 11.5.
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10);
    std::vector<std::string> order;
    for (const RaycastHit2D& h : hits) order.push_back(h.collider->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"zone", "box3", "box5", "mob", "box7", "box9"}));
    ASSERT_EQ(hits.size(), 6u);
    // box3 is 1 wide around x 3, so its near face is at 2.5, and 2.5 of 10 gives the fraction
    // 0.25.
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-3);
    EXPECT_NEAR(hits[1].fraction, 0.25f, 1e-4);
    EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-3);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4);
    EXPECT_EQ(hits[1].rigidbody, nullptr);
    // The mob's circle is entered at about x 5.54, after box5 at 4.5 and before box7 at 6.5, hence
    // index 3.
    EXPECT_EQ(hits[3].rigidbody, mobBody);
}

TEST_F(Queries, RaycastStartingInsideAColliderReportsItFirst) {
    // Box2D skips the shape a ray starts in: the caster standing in a monster still hits it.
    Box(Object("underfoot", {0, 0}), {2, 2});
    Circle(Object("ahead", {3, 0}), 0.5f);
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0.2f, 0}, {1, 0}, 30);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject()->name, "underfoot");
    EXPECT_EQ(hits[0].distance, 0);
    // There is no surface crossing to take a normal from, so the hit reports the reverse of the
    // ray's direction.
    EXPECT_EQ(hits[0].normal, (Vec2{-1, 0}));
    EXPECT_EQ(hits[1].collider->gameObject()->name, "ahead");
}

TEST_F(Queries, DegenerateRaysFindNothing) {
    Box(Object("box", {0, 0}), {2, 2});
    // A zero direction cannot be normalised, and below it a zero length covers no distance; both
    // give an empty result. An infinite length is still valid and must hit the box.
    EXPECT_TRUE(Physics2D::RaycastAll({-3, 0}, {0, 0}, 10).empty());
    EXPECT_TRUE(Physics2D::RaycastAll({-3, 0}, {1, 0}, 0).empty());
    EXPECT_EQ(Physics2D::RaycastAll({-3, 0}, {1, 0}, INFINITY).size(), 1u);
}

TEST_F(Queries, OverlapsSeeEnabledCollidersInCreationOrder) {
    Collider2D* off = Circle(Object("off", {0, 0}), 1);
    Circle(Object("b", {0.5f, 0}), 0.5f, true);
    Box(Object("a", {-0.5f, 0}), {1, 1});
    Circle(Object("away", {5, 0}), 0.5f);
    // This circle covers the query point and was created first, so it would lead the list if
    // disabled colliders counted.
    off->SetEnabled(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.3f)),
              (std::vector<std::string>{"b", "a"}));
    // Only the box spans x -0.8, since it covers -1 to 0 while the circle b begins at 0.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.8f, 0})->gameObject()->name, "a");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(Queries, IgnoredLayersPassThroughAndTouchAgainWhenAllowed) {
    GameObject* a = Object("a", {0, 0});
    Body(a);
    Circle(a, 0.5f)->layer = 3;
    Log(a);
    // The radii add up to 1 and the centres are 0.9 apart, so the two overlap from the first step.
    GameObject* b = Object("b", {0.9f, 0});
    Body(b);
    Circle(b, 0.5f)->layer = 5;
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"a:CollisionEnter:b"});
    // The layers are passed here in the opposite order to the check below, because the rule holds
    // for the pair and not for one direction.
    Physics2D::IgnoreLayerCollision(5, 3);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(3, 5));
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"a:CollisionExit:b"});
    float overlapping = b->transform()->position().x;
    Step(10);
    EXPECT_EQ(Take(), std::vector<std::string>{});
    // Exact equality is meant: ten steps must not shift b at all, although the circles still
    // overlap.
    EXPECT_EQ(b->transform()->position().x, overlapping);  // no longer pushed apart
    Physics2D::IgnoreLayerCollision(3, 5, false);
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"a:CollisionEnter:b"});
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(16, 0));  // no such layer
}

TEST_F(Queries, ConcavePolygonKeepsItsNotch) {
    auto* l = Object("ell", {0, 0})->AddComponent<PolygonCollider2D>();
    // An L with arms 1 wide and its inner corner at (1, 1).
    l->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0.5f}), l);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), l);
    // A convex hull of these points would have an edge from (3, 1) to (1, 3), which passes through
    // (2, 2).
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);  // the notch
    // One hit per collider, though its pieces are several.
    EXPECT_EQ(Physics2D::RaycastAll({-1, 0.5f}, {1, 0}, 10).size(), 1u);
}

TEST_F(Queries, ShapesTooSmallToCollideTouchNothing) {
    // Box2D asserts on these; they must simply not collide.
    GameObject* mob = Object("mob", {0, 0});
    Body(mob);
    Circle(mob, 0.5f);
    GameObject* weapon = Object("weapon", {0, 0}, mob->transform());
    weapon->transform()->SetLocalScale({0, 0, 0});  // a hidden weapon
    Box(weapon, {1, 1}, true);
    Log(weapon);
    auto* line = Object("line", {0, 0})->AddComponent<PolygonCollider2D>();
    // Three points on one line enclose no area.
    line->points = {{-1, 0}, {0, 0}, {1, 0}};
    auto* crumb = Object("crumb", {0, 0})->AddComponent<PolygonCollider2D>();
    // This triangle has an area of just 0.0000005.
    crumb->points = {{0, 0}, {0.001f, 0}, {0, 0.001f}};
    Step(3);
    EXPECT_EQ(Take(), std::vector<std::string>{});
    // Weapon, line and crumb all lie at the queried spot too, yet only the mob's circle may be
    // found.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f)), std::vector<std::string>{"mob"});
    // The points become a triangle 2 wide and 2 high. At y 1.5 it still spans x -0.25 to 0.25, so
    // (0.1, 1.5) lies inside, well clear of the mob's circle. No Step runs in between, so the
    // query must notice the edited points itself.
    line->points.push_back({0, 2});  // now it has an area
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 1.5f}), line);
}

}  // namespace
