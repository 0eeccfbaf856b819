// Contact events: enter, stay every step, exit; both sides; what ends a contact at once;
// kind switches; handlers that change the world while events are being delivered.
#include <algorithm>
#include <functional>

#include "PhysicsTest.h"
#include "engine/core/Template.h"

using namespace eng;
using physics_test::ContactLog;
using Events = std::vector<std::string>;

namespace {

// Box2D begins the contacts of one step in its own order.
Events Sorted(Events e) {
    std::sort(e.begin(), e.end());
    return e;
}

struct KindCase {
    const char* name;
    bool aTrigger, bTrigger;
    std::string kind;
};
// Tests and failures print the case by its name, not its bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactKinds : public physics_test::PhysicsTest,
                     public testing::WithParamInterface<KindCase> {};

TEST_P(ContactKinds, EnterThenStayEveryStepThenExitWhenApart) {
    const KindCase& k = GetParam();
    GameObject* a = Object("a", {0, 0});
    Body(a);
    Circle(a, 0.5f, k.aTrigger);
    Log(a);
    GameObject* b = Object("b", {0.8f, 0});
    Circle(b, 0.5f, k.bTrigger);
    Log(b);

    Step();
    EXPECT_EQ(Take(), (Events{"a:" + k.kind + "Enter:b", "b:" + k.kind + "Enter:a"}));
    Step(2);
    Events stay{"a:" + k.kind + "Stay:b", "b:" + k.kind + "Stay:a"};
    EXPECT_EQ(Take(), (Events{stay[0], stay[1], stay[0], stay[1]}));
    a->transform()->SetPosition({-5, 0});
    Step();
    EXPECT_EQ(Take(), (Events{"a:" + k.kind + "Exit:b", "b:" + k.kind + "Exit:a"}));
    Step();
    EXPECT_EQ(Take(), Events{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContactKinds,
                         testing::Values(KindCase{"solid", false, false, "Collision"},
                                         KindCase{"triggerOnBody", true, false, "Trigger"},
                                         KindCase{"triggerOnStatic", false, true, "Trigger"},
                                         KindCase{"bothTriggers", true, true, "Trigger"}),
                         [](const auto& info) { return std::string(info.param.name); });

using ContactEvents = physics_test::PhysicsTest;

TEST_F(ContactEvents, SolidContactTellsEachSideItsOwnView) {
    // The body's collider sits on a child: both the child and the body's object hear it.
    GameObject* ship = Object("ship", {-2, 0});
    Rigidbody2D* rb = Body(ship);
    GameObject* hull = Object("hull", {0, 0}, ship->transform());
    Collider2D* hullCollider = Circle(hull, 0.5f);
    ContactLog* hullLog = Log(hull);
    Log(ship);
    GameObject* wall = Object("wall", {0, 0});
    Collider2D* wallCollider = Circle(wall, 0.5f);
    ContactLog* wallLog = Log(wall);
    rb->SetVelocity({6, 0});

    for (int i = 0; i < 60 && physics_test::events.empty(); ++i) Step();
    EXPECT_EQ(Take(), (Events{"hull:CollisionEnter:wall", "ship:CollisionEnter:wall",
                              "wall:CollisionEnter:hull"}));

    const Collision2D& mine = hullLog->last;
    EXPECT_EQ(mine.collider, wallCollider);
    EXPECT_EQ(mine.otherCollider, hullCollider);
    EXPECT_EQ(mine.rigidbody, nullptr);
    EXPECT_EQ(mine.otherRigidbody, rb);
    EXPECT_EQ(mine.gameObject, wall);
    EXPECT_NEAR(mine.normal.x, -1, 1e-4);  // from the wall towards the hull
    EXPECT_NEAR(mine.normal.y, 0, 1e-4);
    ASSERT_GE(mine.contactCount, 1);
    EXPECT_NEAR(mine.contacts[0].point.x, -0.5f, 0.1f);
    EXPECT_NEAR(mine.relativeVelocity.x, -6, 1e-4);  // the wall closes in at 6 as the hull sees it

    const Collision2D& theirs = wallLog->last;
    EXPECT_EQ(theirs.collider, hullCollider);
    EXPECT_EQ(theirs.rigidbody, rb);
    EXPECT_EQ(theirs.gameObject, ship);  // the body's object, not the child's
    EXPECT_NEAR(theirs.normal.x, 1, 1e-4);
    EXPECT_NEAR(theirs.relativeVelocity.x, 6, 1e-4);
}

enum class Ending { DisableCollider, StopSimulating, DeactivateObject, RemoveObject };

struct EndCase {
    const char* name;
    Ending how;
    Events atOnce;      // heard inside the call
    Events byFrameEnd;  // heard during the next frame
};
// Tests and failures print the case by its name, not its bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactEndings : public physics_test::PhysicsTest,
                       public testing::WithParamInterface<EndCase> {};

TEST_P(ContactEndings, EndTheContactAndTellTheOtherSide) {
    const EndCase& e = GetParam();
    GameObject* player = Object("player", {0, 0});
    Rigidbody2D* body = Body(player);
    Collider2D* playerCollider = Circle(player, 0.5f);
    Log(player);
    GameObject* zone = Object("zone", {0, 0});
    Circle(zone, 3, true);
    Log(zone);
    Step(2);
    Take();

    switch (e.how) {
        case Ending::DisableCollider:
            playerCollider->SetEnabled(false);
            break;
        case Ending::StopSimulating:
            body->SetSimulated(false);
            break;
        case Ending::DeactivateObject:
            player->SetActive(false);
            break;
        case Ending::RemoveObject:
            Destroy(player);
            break;
    }
    EXPECT_EQ(Take(), e.atOnce);
    Step();
    EXPECT_EQ(Take(), e.byFrameEnd);
    Step();
    EXPECT_EQ(Take(), Events{});
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ContactEndings,
    testing::Values(EndCase{"disableCollider",
                            Ending::DisableCollider,
                            {"player:TriggerExit:zone", "zone:TriggerExit:player"},
                            {}},
                    EndCase{"stopSimulating",
                            Ending::StopSimulating,
                            {"player:TriggerExit:zone", "zone:TriggerExit:player"},
                            {}},
                    EndCase{
                        "deactivate", Ending::DeactivateObject, {"zone:TriggerExit:player"}, {}},
                    // Marked for removal it is gone for the game: no stay, then the exit.
                    EndCase{"remove", Ending::RemoveObject, {}, {"zone:TriggerExit:player"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hears only the end of a contact, and the side's other components nothing at all: what
// the step passes by (handlers a component lacks) must not keep the exit from it.
struct ExitOnly : Component {
    std::vector<Vec2> normals;
    void OnCollisionExit2D(const Collision2D& c) override { normals.push_back(c.normal); }
    void OnTriggerExit2D(Collider2D* o) override {
        physics_test::events.push_back("exit:" + o->gameObject()->name);
    }
};

TEST_F(ContactEvents, AComponentWithOnlyAnExitHandlerHearsTheExitAfterTheStays) {
    GameObject* a = Object("a", {0, 0});
    Body(a);
    Circle(a, 0.5f);
    auto* exitA = a->AddComponent<ExitOnly>();
    GameObject* b = Object("b", {0.8f, 0});
    Circle(b, 0.5f);
    auto* exitB = b->AddComponent<ExitOnly>();
    GameObject* zone = Object("zone", {0, 0});
    Circle(zone, 3, true);
    zone->AddComponent<ExitOnly>();
    Step(4);
    EXPECT_EQ(Take(), Events{});
    a->transform()->SetPosition({-9, 0});
    Step();
    EXPECT_EQ(Sorted(Take()), (Events{"exit:a", "exit:zone"}));
    ASSERT_EQ(exitA->normals.size(), 1u);
    ASSERT_EQ(exitB->normals.size(), 1u);
    // Each side still gets its own view: the normals point opposite ways.
    EXPECT_EQ(exitA->normals[0], -exitB->normals[0]);
}

TEST_F(ContactEvents, ColliderSwitchedBackOnBeginsANewContact) {
    GameObject* player = Object("player", {0, 0});
    Body(player);
    Collider2D* c = Circle(player, 0.5f);
    GameObject* zone = Object("zone", {0, 0});
    Circle(zone, 3, true);
    Log(zone);
    Step();
    c->SetEnabled(false);
    Step();
    Take();
    c->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), Events{"zone:TriggerEnter:player"});
}

TEST_F(ContactEvents, ColliderMovedUnderABodyGoesWithIt) {
    GameObject* cart = Object("cart", {0, 0});
    Body(cart)->SetVelocity({6, 0});
    Circle(cart, 0.5f);
    Log(cart);
    GameObject* hat = Object("hat", {5, 5});
    Collider2D* hatCollider = Box(hat, {0.5f, 0.5f}, true);  // static until it has a body
    GameObject* post = Object("post", {2.6f, 1});
    Circle(post, 0.2f);
    Step();
    hat->transform()->SetParent(cart->transform(), false);
    hat->transform()->SetLocalPosition({0, 1, 0});
    Step();
    EXPECT_EQ(hatCollider->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
    for (int i = 0; i < 60 && physics_test::events.empty(); ++i) Step();
    // The hat's contact, told to its body's object too.
    EXPECT_EQ(Take(), Events{"cart:TriggerEnter:post"});
    EXPECT_NEAR(hatCollider->bounds().center().x, cart->transform()->position().x, 1e-4);
}

TEST_F(ContactEvents, SwitchingTriggerEndsTheOldKindAndBeginsTheNew) {
    GameObject* mob = Object("mob", {0, 0});
    Body(mob);
    Collider2D* box = Box(mob, {1, 1});
    Log(mob);
    GameObject* player = Object("player", {0.9f, 0});
    Body(player);
    Circle(player, 0.5f);
    Log(player);
    Step();
    Take();

    box->isTrigger = true;  // the monster passes through bodies
    Step();
    EXPECT_EQ(Take(), (Events{"mob:CollisionExit:player", "player:CollisionExit:mob",
                              "mob:TriggerEnter:player", "player:TriggerEnter:mob"}));
    Step();
    EXPECT_EQ(Take(), (Events{"mob:TriggerStay:player", "player:TriggerStay:mob"}));
    box->isTrigger = false;
    Step();
    EXPECT_EQ(Take(), (Events{"mob:TriggerExit:player", "player:TriggerExit:mob",
                              "mob:CollisionEnter:player", "player:CollisionEnter:mob"}));
}

struct ShieldCase {
    const char* name;
    bool zoneHasBody;
    Events whileStatic;  // the step after the player turns static
    Events backAgain;    // the step after it turns dynamic again
};
// Tests and failures print the case by its name, not its bytes.
void PrintTo(const ShieldCase& c, std::ostream* os) {
    *os << c.name;
}

class ShieldSwitch : public physics_test::PhysicsTest,
                     public testing::WithParamInterface<ShieldCase> {};

// Box2D lets a static body touch only dynamic ones: a zone that must keep its contact
// with a body switched to static needs a dynamic body of its own.
TEST_P(ShieldSwitch, StaticSwitchKeepsContactsWithDynamicBodiesOnly) {
    const ShieldCase& s = GetParam();
    GameObject* player = Object("player", {0, 0});
    Rigidbody2D* rb = Body(player);
    Circle(player, 0.5f);
    GameObject* mob = Object("mob", {0.9f, 0});
    Body(mob);
    Circle(mob, 0.5f);
    Log(mob);
    GameObject* zone = Object("zone", {0, 0});
    if (s.zoneHasBody) Body(zone);
    Circle(zone, 5, true);
    Log(zone);
    Step();
    Take();

    rb->bodyType = RigidbodyType2D::Static;
    Step();
    EXPECT_EQ(Sorted(Take()), s.whileStatic);  // the body's own contacts neither end nor begin
    rb->bodyType = RigidbodyType2D::Dynamic;
    Step();
    EXPECT_EQ(Sorted(Take()), s.backAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ShieldSwitch,
    testing::Values(ShieldCase{"staticZone",
                               false,
                               {"mob:CollisionStay:player", "mob:TriggerStay:zone",
                                "zone:TriggerExit:player", "zone:TriggerStay:mob"},
                               {"mob:CollisionStay:player", "mob:TriggerStay:zone",
                                "zone:TriggerEnter:player", "zone:TriggerStay:mob"}},
                    ShieldCase{"dynamicZone",
                               true,
                               {"mob:CollisionStay:player", "mob:TriggerStay:zone",
                                "zone:TriggerStay:mob", "zone:TriggerStay:player"},
                               {"mob:CollisionStay:player", "mob:TriggerStay:zone",
                                "zone:TriggerStay:mob", "zone:TriggerStay:player"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a handler on every trigger enter it hears.
struct OnEnter : Component {
    std::function<void(OnEnter&, Collider2D*)> run;
    void OnTriggerEnter2D(Collider2D* other) override { run(*this, other); }
};

TEST_F(ContactEvents, HandlerThatRemovesTheOtherAndSwitchesItselfOffHearsNoMore) {
    GameObject* bullet = Object("bullet", {0, 0});
    Body(bullet);
    Collider2D* shot = Circle(bullet, 0.5f, true);
    Log(bullet);
    bullet->AddComponent<OnEnter>()->run = [shot](OnEnter&, Collider2D* other) {
        Destroy(other->gameObject());
        shot->SetEnabled(false);  // hits once
    };
    GameObject* first = Object("first", {0.5f, 0});
    Circle(first, 0.5f);
    Log(first);
    GameObject* second = Object("second", {-0.5f, 0});
    Circle(second, 0.5f);
    Log(second);

    Step();
    // The target hit was gone before its own enter; the other contact ended before it began.
    Events heard = Take();
    ASSERT_EQ(heard.size(), 2u);
    std::string hit = heard[0].substr(heard[0].rfind(':') + 1);
    EXPECT_EQ(heard, (Events{"bullet:TriggerEnter:" + hit, "bullet:TriggerExit:" + hit}));
    EXPECT_EQ(scene().Find(hit), nullptr);
    EXPECT_NE(scene().Find(hit == "first" ? "second" : "first"), nullptr);
    Step(2);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(ContactEvents, BodiesCreatedByAHandlerJoinAtTheNextStep) {
    GameObject* trap = Object("trap", {0, 0});
    Circle(trap, 1, true);
    trap->AddComponent<OnEnter>()->run = [](OnEnter& self, Collider2D*) {
        if (self.gameObject()->scene()->Find("spawned")) return;
        Instantiate([](GameObject& go) {
            go.name = "spawned";
            go.AddComponent<Rigidbody2D>();
            go.AddComponent<CircleCollider2D>();
            go.AddComponent<ContactLog>();
        });
    };
    GameObject* walker = Object("walker", {0.5f, 0});
    Body(walker);
    Circle(walker, 0.5f);
    Step();
    EXPECT_EQ(Take(), Events{});
    Step();
    EXPECT_EQ(Sorted(Take()),
              (Events{"spawned:CollisionEnter:walker", "spawned:TriggerEnter:trap"}));
}

}  // namespace
