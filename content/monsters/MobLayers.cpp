#include "content/monsters/MobLayers.h"

#include "engine/physics/Physics2D.h"

namespace content::MobLayers {

void Configure() {
    // Setting a pair refilters every shape in the world: set only what is not set yet.
    for (int seeker : {Sense, Thrown, Weapon}) {
        for (int other : {Sense, Body, Thrown, Weapon, PlayerBullet})
            if (!eng::Physics2D::GetIgnoreLayerCollision(seeker, other))
                eng::Physics2D::IgnoreLayerCollision(seeker, other);
    }
}

}  // namespace content::MobLayers
