#pragma once
// The play scene's own objects, as a scene editor would lay them out: the backdrop and the
// floating floor with its safe zone, the round banner, the seed counter, the toast template
// and the screens that later parts of the game fill.
#include <string>

#include "engine/core/Template.h"

namespace eng {
class Animator;
class Scene;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace content {

// The camera frames the floor with room above it for the HUD's rows.
inline constexpr float kCameraSize = 8.4f;
inline constexpr float kCameraY = -0.35f;

// The backdrop (block 0's picture) behind everything; returns its renderer.
eng::SpriteRenderer* BuildBackdrop(eng::Scene& scene);
// The floor picture and the trigger tagged "OkZone" that covers it.
void BuildFloor(eng::Scene& scene);

struct RoundBanner {
    eng::Animator* animator;  // trigger "Start" plays it
    eng::Text* text;
};
RoundBanner BuildRoundBanner(eng::Scene& scene, eng::Transform* canvas);
// A seed balance label with its icon at the top right of `panel`; returns the label.
eng::Text* BuildSeedLabel(eng::Scene& scene, eng::Transform* panel, const std::string& name);
// An inactive, full-screen panel named `name` for a screen that a later part fills.
eng::GameObject* BuildScreenSlot(eng::Scene& scene, eng::Transform* canvas,
                                 const std::string& name);

// One toast: a compact dark pill under the HUD's rows, whose first child is the label; it
// pops in, holds for about 1.5 s and fades, in real time (toasts also show while the game
// is held). The popper stacks them.
eng::Template ToastTemplate();

}  // namespace content
