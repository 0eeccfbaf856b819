#pragma once
// Physics module only: the broadphase of the triggers kept out of Box2D's tree
// (Collider2D::separateBroadphase, the monsters' wide detection rings).
//
// Each such ring meets only a few layers, while Box2D's dynamic tree would pair it with
// every collider it overlaps on any layer and keep those pairs each step. Instead, once a
// step, before Box2D moves anything: the colliders are bucketed by layer, each collider's
// fattened box is computed once, and every ring is tested against the buckets of the layers
// it meets, box against box first, then shape against shape (a bucketed all-pairs test,
// O(rings x colliders on their layers)). What it finds is reported to the contact book as
// the touches of this step, which turns them into the same enter, stay and exit events as
// Box2D's own trigger contacts.
#include <box2d/box2d.h>

#include <array>
#include <functional>
#include <vector>

namespace eng {

class Collider2D;

namespace detail {

class ContactBook;

class SeparateBroadphase {
  public:
    // Reports every ring's touches among `colliders` (the world's enabled ones) to `book`.
    void Find(const std::vector<Collider2D*>& colliders, ContactBook& book);
    // The rings' shapes where their bodies are now, for the world's queries.
    static void ForEachShape(
        const std::vector<Collider2D*>& colliders,
        const std::function<void(Collider2D&, const b2Shape&, const b2Transform&)>& fn);

  private:
    struct Entry {
        Collider2D* collider;
        b2AABB box;  // fattened as Box2D fattens its proxies
    };
    std::array<std::vector<Entry>, 16> byLayer_;
    std::vector<Entry> rings_;
};

}  // namespace detail
}  // namespace eng
