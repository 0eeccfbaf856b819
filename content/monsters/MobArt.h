#pragma once
// The monster pictures: each kind in its poses, the nine weapons armed kinds carry, the
// shadow. Drawn on first use and kept for the program's life.
#include "engine/render/Texture.h"

namespace content::mobart {

class Kit;

enum class Pose { Idle, Breathe, Step, Attack, Skill, Hurt, Down };

struct KindArt {
    int width, height;  // picture size in pixels (100 per world unit)
    float feet;         // the origin's height above the feet, in world units
    void (*draw)(Kit&);
};
const KindArt& Art(int kind);  // kinds 0 to 19

eng::SpriteRef Body(int kind, Pose pose);
eng::SpriteRef Weapon(int index);  // 0 to 8, pointing along -x, pivot at the grip
eng::SpriteRef Shadow();

}  // namespace content::mobart
