#pragma once
// The weapon info banner: slides in with the name and a one-line description of the
// weapon just equipped, holds, and slides back out.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

class ShowMeWeaponinfo : public eng::Component {
  public:
    static int MyCode;     // the weapon to describe; set before the banner is activated
    eng::Vec3 DesiredPos;  // anchored position of `tct` while shown
    // ... on a canvas that lays out upright, where the HUD's rows leave no room beside it
    eng::Vec3 UprightDesiredPos;
    eng::Vec3 OriginalPos;  // anchored position of `tct` while hidden, off screen
    eng::RectTransform* tct = nullptr;
    eng::Text* text = nullptr;

    void OnEnable() override;
    eng::Routine DoSth();

  private:
    eng::Vec3 ShownPos() const;
};
