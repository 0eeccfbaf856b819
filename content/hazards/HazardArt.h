#pragma once
// Pictures of the arena's hazards, drawn once per program on first use. Every hazard that
// hurts shows a warning in red and amber before it does, in the exact size of its reach.
#include "engine/render/Texture.h"

namespace content::hazardart {

// Floor marks, centred, their rims at the reach of the web and of the spikes.
eng::SpriteRef WebWarning();
eng::SpriteRef SpikeWarning();
// A web lying on the floor, its rim at the web's reach.
eng::SpriteRef Web();
// Steel spikes standing in the circle of their reach; pivot at the circle's centre.
eng::SpriteRef Spikes();
// A beam's cross-section stretched along +x: one world unit long, pivot at its left end,
// `height` world units across (glow included; the white core is about a third of it).
eng::SpriteRef BeamBody(eng::Color glow, float height);

// The laser turret, facing -x (its muzzle at the left, kTurretMuzzle world units from its
// pivot), and its lens glow, centred on the muzzle.
inline constexpr float kTurretMuzzle = 0.7f;
eng::SpriteRef Turret();
eng::SpriteRef LensGlow();
// The laser's beam runs this far from the muzzle, across the whole arena.
inline constexpr float kLaserLength = 18;
// The dashed line that shows where the laser will fire: kLaserLength along +x, pivot at
// its left end.
eng::SpriteRef CautionLine();
// A warning triangle with an exclamation mark, about 1.1 world units wide.
eng::SpriteRef CautionMark();

// The gun flower seen from above: petals round a barrel that points +y.
eng::SpriteRef Flower();
// The glow at the barrel while the flower takes aim, centred on the muzzle.
eng::SpriteRef FlowerGlow();
// A dotted aim line kFlowerAimLength along +y, pivot at its lower end.
inline constexpr float kFlowerAimLength = 5.5f;
eng::SpriteRef FlowerAim();
// The flower's bullet: a glowing seed pointing +x, the way it flies.
eng::SpriteRef Seed();

// The windsock: its pole (pivot at the foot, kWindPoleHeight tall) and its striped sock
// (pointing +x, pivot at the end tied to the pole).
inline constexpr float kWindPoleHeight = 1.1f;
eng::SpriteRef WindPole();
eng::SpriteRef WindSockCloth();

// The stage-info banner's panel: a dark plate with amber hazard stripes at its left.
// The trap banner's plate, drawn at the size it shows at on the reference canvas.
inline constexpr eng::Vec2 kStageInfoSize{440, 64};
eng::SpriteRef StageInfoPanel();

}  // namespace content::hazardart
