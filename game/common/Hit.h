#pragma once
// A strike on a monster or a boss, and the one way they take it.
//
//   if (Strikable* target = StrikableOf(*struck))
//       target->TakeHit({HitBy::Beam, damage, along, -20}, body);
//
// The striker says what struck, how hard and which way; the struck thing applies its own
// rules for that kind of strike (which strikes it ignores, how its health falls, its hit
// flash or hit reaction, its stagger, its hit sound) and pushes the body it was struck on.
// What the striker does to itself (its recoil, its spark) stays with it; a striker that
// does it before the blow lands asks Takes() first.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Tags.h"

enum class HitBy {
    Dash,  // the player's attack dash: stuns and shoves; health is taken before truncating
    Shot,  // the player's bullets: a monster with no health left is passed by
    Beam,  // the player's line strike: strikes everything on the line
    Bomb,  // a gas bomb going off under a boss that has leapt
};

struct Hit {
    HitBy by = HitBy::Shot;
    float damage = 0;  // health points (whole ones for all but a dash)
    // The push on the struck body: along x strength x (pushBonus + 1); a dash on a monster
    // with no health left pushes with pushBonus + 1.5.
    eng::Vec2 along{};
    float strength = 0;
    float pushBonus = 0;
    eng::ForceMode2D pushMode = eng::ForceMode2D::Impulse;
    float stagger = 0;  // a dash: the monster's stagger in seconds
};

class Strikable : public eng::Component {
  public:
    // Whether a strike of this kind lands on it now; one that does not passes it by, and
    // the striker goes on as if it had met nothing.
    virtual bool Takes(HitBy by) const = 0;
    // Lands the strike if Takes(hit.by), and says whether it did. `body` is the physics
    // body the strike met (the one pushed), or null.
    virtual bool TakeHit(const Hit& hit, eng::Rigidbody2D* body) = 0;
};

// The monster or boss an object is, or null.
inline Strikable* StrikableOf(const eng::GameObject& obj) {
    if (!obj.CompareTag(Tags::Mob) && !obj.CompareTag(Tags::Boss)) return nullptr;
    return obj.GetComponent<Strikable>();
}
