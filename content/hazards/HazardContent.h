#pragma once
// The hazards' side of the play scene's editor data: the webs and spikes bosses place, the
// three traps of the round schedule, and the harmful beam that the laser trap, the queen
// and the bosses fire.
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace content {

// Bosses place these at floor spots (GameManager::WebPrefab, GameManager::SpikePrefab).
// Each shows its warning mark, in the size of its reach, before it lands or rises, and
// removes itself when its animation ends.
eng::Template WebTemplate();
eng::Template SpikeTemplate();

// The round schedule's traps (GameManager::windTrap, LaserTrap, BulletTrap) and the gun
// flower's bullet.
eng::Template WindTrapTemplate();
eng::Template LaserTrapTemplate();
eng::Template BulletTrapTemplate();
eng::Template FlowerBallTemplate();

// Fills the stage-info banner's slot: the sliding panel with its text.
void BuildStageInfoBanner(eng::GameObject& slot);

// A harmful beam built onto `go`: it runs along the object's +x from its origin, and
// hurts (component `beam`) only between its animation's BeamActivation and
// BeamDeactivation, about half a second of a bright flash.
struct BeamLook {
    float length = 18;
    float width = 0.5f;  // of the part that hurts; the glow is wider
    eng::Color glow = eng::Color::RGB(0xff2a55);
    bool isForFinalboss = false;
    // false: fires each time the object is shown (the laser trap's Laser);
    // true: waits, invisible, for the animator trigger "Beam" (the queen's beam).
    bool firesOnTrigger = false;
};
void BuildBeam(eng::GameObject& go, const BeamLook& look);

}  // namespace content
