#pragma once
// Physics module only: the contacts of one world, as pairs of colliders. Box2D reports
// begins and ends of fixture contacts during a step (or when fixtures go); after the step
// Dispatch turns what touches into enter, stay and exit events for both sides. A pair
// that stops and starts again in between (a rebuilt shape, a body type switch) just stays.
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Collider2D;

namespace detail {

class ContactBook : public b2ContactListener, public b2ContactFilter {
  public:
    struct Pair;

    ContactBook();
    ~ContactBook() override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    // Touches found by the world itself (triggers kept out of the broadphase): before a
    // step, BeginQueries forgets the last step's, then Queried reports each touch now.
    void BeginQueries();
    void Queried(Collider2D& a, Collider2D& b);
    // The collider's shapes are gone (rebuilt, or moved to another body): its queried
    // touches end, as a fixture's contacts end when it is destroyed.
    void EndQueried(const Collider2D& c);

    // The events of the step just taken.
    void Dispatch();
    // Ends every contact of `c` at once. Send the exits once its fixtures are gone (a
    // handler may switch it on again).
    std::vector<Pair*> Detach(const Collider2D& c);
    void SendExits(const std::vector<Pair*>& ended);

  private:
    Pair* Find(b2Contact* contact, bool create);
    Pair* Find(Collider2D* a, Collider2D* b, bool create);
    void Enter(Pair& p, bool trigger);
    void Stay(Pair& p);
    void Exit(Pair& p);
    void Kill(Pair& p);
    void Compact();

    std::vector<std::unique_ptr<Pair>> pairs_;  // in the order they began
    // The colliders of pairs_[i], side by side: what the look for one collider's pairs
    // walks, without visiting every pair.
    struct Sides {
        const Collider2D* a;
        const Collider2D* b;
        bool Has(const Collider2D& c) const { return a == &c || b == &c; }
    };
    std::vector<Sides> sides_;
    std::unordered_map<uint64_t, Pair*> index_;  // live pairs by collider ids
    int delivering_ = 0;                         // pairs_ keeps its dead while > 0
};

}  // namespace detail
}  // namespace eng
