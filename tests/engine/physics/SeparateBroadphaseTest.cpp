// A trigger kept out of the broadphase hears what an ordinary trigger hears and is found
// by the same queries: one scripted scene played both ways, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTest.h"
#include "engine/physics/Physics2D.h"

using namespace eng;

namespace physics_test {
namespace {

class SeparateBroadphaseTest : public PhysicsTest {
  protected:
    // Each frame: its events (sorted: only their order among pairs may differ) and what
    // the queries found, as names.
    std::vector<std::string> Play(bool separate) {
        ProgramState::Reset();
        Runtime::SwitchTo(std::make_unique<Scene>("Test"));
        events.clear();
        Physics2D::IgnoreLayerCollision(10, 10);
        Physics2D::IgnoreLayerCollision(10, 11);

        // The seeker: a wide trigger ring on a dynamic body, and a polygon trigger.
        GameObject* seeker = Object("seeker", {0, 0});
        Body(seeker)->freezeRotation = true;
        CircleCollider2D* ring = Circle(seeker, 2, true);
        ring->layer = 10;
        ring->separateBroadphase = separate;
        Log(seeker);
        GameObject* blade = Object("blade", {0.5f, 0}, seeker->transform());
        PolygonCollider2D* edge = blade->AddComponent<PolygonCollider2D>();
        edge->points = {{0, 0}, {1, 0}, {1, 0.2f}, {0.5f, 0.6f}, {0, 0.2f}};  // concave: pieces
        edge->isTrigger = true;
        edge->layer = 10;
        edge->separateBroadphase = separate;

        GameObject* walker = Object("walker", {-4, 0.5f});  // crosses the ring
        Rigidbody2D* walkerBody = Body(walker);
        Box(walker, {0.5f, 0.5f});
        Log(walker);
        GameObject* zone = Object("zone", {3, 0});  // static trigger: meets the dynamic seeker
        Box(zone, {1, 1}, true);
        Log(zone);
        GameObject* crowd = Object("crowd", {0, -1});  // on an ignored layer
        Body(crowd);
        Box(crowd, {0.5f, 0.5f})->layer = 11;
        Log(crowd);
        GameObject* other = Object("other", {6, 0});  // another separate trigger, layer 12
        Body(other, 1, RigidbodyType2D::Kinematic);
        CircleCollider2D* otherRing = Circle(other, 1, true);
        otherRing->layer = 12;
        otherRing->separateBroadphase = separate;
        Log(other);

        std::vector<std::string> frames;
        for (int frame = 0; frame < 150; ++frame) {
            walkerBody->SetVelocity({4, 0});
            switch (frame) {
                case 20:
                    seeker->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
                    break;
                case 40:
                    ring->SetEnabled(false);
                    break;
                case 45:
                    ring->SetEnabled(true);
                    break;
                case 55:
                    ring->isTrigger = false;
                    break;  // into the broadphase, solid
                case 60:
                    ring->isTrigger = true;
                    break;  // and out again
                case 70:
                    ring->layer = 11;
                    break;  // a layer that meets the crowd only
                case 75:
                    ring->layer = 10;
                    break;
                case 80:
                    seeker->GetComponent<Rigidbody2D>()->SetSimulated(false);
                    break;
                case 85:
                    seeker->GetComponent<Rigidbody2D>()->SetSimulated(true);
                    break;
                case 90:
                    seeker->transform()->SetPosition({6, 0, 0});
                    break;  // onto `other`
                case 95:
                    seeker->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
                    break;
                case 100:
                    seeker->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Dynamic;
                    break;
                case 110:
                    ring->radius = 0.5f;
                    break;
                case 120:
                    blade->SetActive(false);
                    break;
                case 130:
                    Destroy(zone);
                    break;
                default:
                    break;
            }
            Step();
            std::vector<std::string> seen = Take();
            std::sort(seen.begin(), seen.end());
            Vec2 at = seeker->transform()->position();
            for (const RaycastHit2D& hit : Physics2D::RaycastAll(at + Vec2{-3, 0.3f}, {1, 0}, 8))
                seen.push_back("ray:" + hit.collider->gameObject()->name + ":" +
                               std::to_string(hit.distance));
            for (Collider2D* c : Physics2D::OverlapCircleAll(at + Vec2{1.5f, 0}, 0.3f))
                seen.push_back("circle:" + c->gameObject()->name);
            if (Collider2D* c = Physics2D::OverlapPoint(at + Vec2{0.6f, 0.1f}))
                seen.push_back("point:" + c->gameObject()->name);
            std::string line = std::to_string(frame) + ":";
            for (const std::string& s : seen) line += " " + s;
            frames.push_back(line);
        }
        return frames;
    }
};

TEST_F(SeparateBroadphaseTest, HearsAndIsFoundAsAnOrdinaryTriggerWouldBe) {
    std::vector<std::string> ordinary = Play(false), separate = Play(true);
    ASSERT_EQ(ordinary.size(), separate.size());
    for (size_t i = 0; i < ordinary.size(); ++i) EXPECT_EQ(separate[i], ordinary[i]);
    // The script reaches what it means to: the ring hears the walker come and go.
    auto heard = [&](const std::string& what) {
        return std::any_of(ordinary.begin(), ordinary.end(), [&](const std::string& line) {
            return line.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(heard("seeker:TriggerEnter:walker"));
    EXPECT_TRUE(heard("seeker:TriggerExit:walker"));
    EXPECT_TRUE(heard("seeker:TriggerEnter:zone"));
    EXPECT_TRUE(heard("seeker:TriggerEnter:other"));
    EXPECT_TRUE(heard("seeker:CollisionEnter:walker"));
    EXPECT_TRUE(heard("ray:seeker"));
    EXPECT_TRUE(heard("point:blade"));
}

}  // namespace
}  // namespace physics_test
