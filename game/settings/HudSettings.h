#pragma once
// Lays the play HUD out by the player's settings, at start and whenever they change: the
// left-handed layout mirrors the sticks and their buttons to the other side (the move
// stick under the right thumb, the attack stick, dodge, shield and swap under the left),
// and the move stick takes the chosen type. A fixed stick takes touches on its base only;
// a floating or dynamic one on the whole corner of the screen around it, where the thumb
// lands, with its base shown under the thumb. On a canvas that lays out upright, the
// elements given an upright place take it instead (before any mirroring): a screen held
// upright is narrower than two sticks and their buttons side by side.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

class VariableJoystick;

class HudSettings : public eng::Component {
  public:
    VariableJoystick* moveStick = nullptr;
    eng::RectTransform* moveArea = nullptr;     // the move stick's own rectangle
    eng::Image* moveAreaImage = nullptr;        // takes its touches; shaded by a stun
    eng::Image* moveBaseImage = nullptr;        // shows the stun's shade
    eng::Vec2 zoneSize;                         // the area of a floating or dynamic stick
    eng::Vec2 zoneCentre;                       // from its corner, right-handed
    std::vector<eng::RectTransform*> mirrored;  // every element the left hand takes
    struct UprightPlace {
        eng::RectTransform* rect;
        eng::Vec2 position;  // right-handed
        eng::Vec2 size;      // the sizeDelta upright; zero keeps it
    };
    std::vector<UprightPlace> upright;
    eng::Vec2 uprightZoneSize, uprightZoneCentre;

    void Start() override;
    void LateUpdate() override;

  private:
    struct Placement {
        eng::RectTransform* rect;
        eng::Vec2 anchorMin, anchorMax, pivot, position;
    };
    struct Sideways {
        eng::RectTransform* rect;
        eng::Vec2 position, size;
    };
    bool Upright() const;
    void Apply();
    static void Place(const Placement& p, bool mirror);

    std::vector<Placement> rightHanded_;
    std::vector<Sideways> sideways_;  // the landscape places of the elements in `upright`
    eng::Vec2 fixedSize_, fixedCentre_;
    int applied_ = -1;
    bool appliedUpright_ = false;
};
