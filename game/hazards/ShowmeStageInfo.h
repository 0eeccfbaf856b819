#pragma once
// The stage-info banner: when shown it slides in, names the round's trap, holds and
// slides out, counted in frames (3 s at 60 frames a second); then it hides itself, so the
// next trap round can show it again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

class ShowmeStageInfo : public eng::Component {
  public:
    static int MyCode;  // 0 wind, 1 laser, 2 gun flower
    eng::Vec3 DesiredPos;
    eng::Vec3 UprightDesiredPos;  // on a canvas that lays out upright
    eng::Vec3 OriginalPos;
    eng::RectTransform* tct = nullptr;
    eng::Text* text = nullptr;

    void OnEnable() override;
    eng::Routine DoSth();

  private:
    eng::Vec3 ShownPos() const;

    // The banner's text for a trap code; null for a code that names none.
    static const char* TextFor(int code);
};
