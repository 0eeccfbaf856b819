#pragma once
// The first-run hints' cards over the play HUD: an overlay canvas with a card per hint and
// the arrow that points from the card on screen at its control.
namespace eng {
class GameObject;
class Scene;
}  // namespace eng

class PadControls;

namespace content {

// `pad` holds the sticks and buttons the cards point at; `pause` is the HUD's pause button.
void BuildFirstRunHints(eng::Scene& scene, const PadControls& pad, eng::GameObject* pause);

}  // namespace content
