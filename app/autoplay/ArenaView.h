#pragma once
// What the built-in player sees of a round in play: the character, the monsters and bosses,
// what flies at the character and the spots of floor that hurt. ArenaReader gathers it in one
// pass over the scene each frame, reading the game objects directly; the player decides on
// this copy and never keeps a pointer into the scene.
//
//   autoplay::ArenaReader reader;
//   if (std::optional<autoplay::ArenaView> view = reader.Read()) Decide(*view);
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace autoplay {

// The character's floor: the disc of radius √47 around (0, 0.7).
inline constexpr eng::Vec2 kArenaCentre{0, 0.7f};
inline constexpr float kArenaRadius = 6.856f;

struct Me {
    eng::Vec2 at, velocity;
    int hp = 0, shield = 0;
    float stamina = 0;
    int weaponKind = 0;
    float dashLength = 0;  // how far a dash that strikes nothing carries the character
    int staminaPerAttack = 1;
    float dashDamage = 0;  // what a dash takes off a monster's health
    float shove = 0;       // how far a dash throws a monster of mass 1
    bool charges = false;  // the weapon charges while the attack stick is held
    bool charged = false;
    bool walking = false;  // the move stick steers the character
    bool dashing = false;
    bool dodging = false;
    bool stunned = false;
    bool outOfShots = false;  // a gun's magazine is empty and reloading
    int hitsTaken = 0;
    std::string lastHitBy;
};

struct Foe {
    long long id = 0;
    eng::Vec2 at, velocity;
    int kind = 0;  // the monster's kind, or the boss's code
    bool boss = false;
    bool attacking = false;  // its attack is under way: its touch hurts
    // Frames until the fan of shots its attack ends in leaves it (negative: since it left,
    // while the shots may still fly); unset when no fan is coming.
    std::optional<int> fanIn;
    int gauge = 0, gaugeFull = 100;
    int hp = 0;
    float mass = 1;
    bool recovering = false;  // it waits out the frames after an attack
    bool staggered = false;
    bool standing = false;  // a kind (or a boss) that never walks
    float size = 0.5f;      // height of its origin above its feet (the monster's rim test)
};

struct Shot {
    eng::Vec2 at, velocity;
};

struct Spot {
    eng::Vec2 at;
    float radius = 1;
};

// A laser's line: it hurts along `length` from `from` the way `along` points.
struct Beam {
    eng::Vec2 from, along;
    float length = 0, halfWidth = 0;
};

struct ArenaView {
    Me me;
    std::vector<Foe> foes;
    std::vector<Shot> shots;
    std::vector<Spot> hazards;  // holes, bombs, spikes: floor to stay off
    std::vector<Beam> beams;    // where the laser traps aim, while they warn and fire
    float wind = 0;
    bool frozen = false;  // the world stands still (a fall's pause)
};

class ArenaReader {
  public:
    // Nullopt outside a round in play (no character).
    std::optional<ArenaView> Read();

  private:
    // Where each foe and shot was last frame: their velocities are the change.
    std::unordered_map<long long, eng::Vec2> last_;
    // How long ago each fan thrower's attack began, while it is under way.
    std::unordered_map<long long, int> attackAges_;
};

}  // namespace autoplay
