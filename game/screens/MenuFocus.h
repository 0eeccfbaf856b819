#pragma once
// The menus' focus, one per scene: a ring around one button (or slider) of the screen on
// top, moved by the arrow keys, Tab and Shift+Tab, the pad's D-pad and left stick (held,
// it repeats), and by the mouse hovering; Enter or the pad's south button presses what it
// rings, through the UI as a tap would. Only what a tap at its centre would reach can take
// the focus, so a dialog keeps it to its own buttons; the HUD's play buttons never take it.
//
// The ring shows while the player plays by keys, pad or mouse and hides at a finger's
// touch; with it hidden, the first move only shows it. Where it starts on a screen: the
// button Enter takes there (KeyButtons), else the first in reading order; when a panel
// closes, the button that opened it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace eng {
class Scene;
}

class MenuFocus : public eng::Component {
  public:
    // Content: the ring's picture for an element of this size.
    std::function<eng::SpriteRef(eng::Vec2 size)> ringPicture;

    eng::GameObject* focused() const { return focus_.get(); }
    // Whether the ring shows (the player navigates by keys, pad or mouse).
    static bool navigating() { return navigating_; }
    // Whether Enter presses the focused button in `scene` this frame rather than a
    // screen's main button.
    static bool TakesEnter(const eng::Scene& scene);
    static void ResetStatics() { navigating_ = false; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

  private:
    bool IsCandidate(const eng::GameObject* go) const;
    std::vector<eng::GameObject*> Candidates() const;
    eng::GameObject* StartingPoint(const std::vector<eng::GameObject*>& candidates) const;
    void Move(eng::Vec2 dir);
    void Tab(int step);
    eng::Vec2 PressedDirection() const;
    eng::Vec2 HeldDirection() const;
    void PlaceRing();

    eng::Ref<eng::GameObject> focus_;
    eng::Ref<eng::GameObject> covered_;  // where the focus was before a panel covered it
    eng::Ref<eng::GameObject> ring_;
    eng::Vec2 ringSize_;
    eng::Vec2 held_;
    float repeatIn_ = 0;
    bool takesEnter_ = false;
    static inline MenuFocus* instance_ = nullptr;
    static inline bool navigating_ = false;
};
