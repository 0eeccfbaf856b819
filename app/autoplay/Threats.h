#pragma once
// Reading the arena's tells: which foe is about to strike the character or is striking it,
// what shot will reach it, and how thick the crowd around it is.
#include <optional>

#include "app/autoplay/ArenaView.h"

namespace autoplay {

struct Threats {
    const Foe* strike = nullptr;  // the nearest foe whose attack is coming at the character
    bool shotComing = false;      // a shot reaches the character soon
    float shotSeconds = 0;        // when the nearest such shot arrives
    eng::Vec2 shotHeading;        // which way it flies
    const Foe* fan = nullptr;     // the next foe to throw a fan of shots at the character
    int fanArrives = 0;           // frames until its shots reach the character
    int crowd = 0;                // foes close enough to shove the character
    eng::Vec2 crowdAt;            // their middle (valid when crowd > 0)
    float knock = 0;              // the furthest a foe close by can throw the character
};

Threats ReadThreats(const ArenaView& view);

// Kinds whose attack is no charge at the character: the thrower stands and shoots, the
// digger opens a hole, the totem only roars.
bool Charges(const Foe& foe);
// How far a foe's lunge carries it: from where it starts it, its touch lands within this.
float LungeReach(const Foe& foe);
// A monster whose attack, a dash, ends in a fan of shots.
bool ThrowsFans(const Foe& foe);
// Frames until the fan of shots `foe` throws reaches the character `distance` away, while
// one is coming (negative while its shots still pass).
std::optional<int> FanArrival(const Foe& foe, float distance);

}  // namespace autoplay
