#pragma once
// Shows a button's lockout as a dark radial sweep over it (and the seconds left), so the
// player sees at a glance when the dodge or the shield is ready again.
#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class Joystick;

class CooldownDial : public eng::Component {
  public:
    enum class Lockout { Dodge, Shield };

    Joystick* stick = nullptr;  // the stick whose gurugi()/shield() the button calls
    Lockout lockout = Lockout::Dodge;
    float fullSeconds = 1;        // the lockout that a press starts
    eng::Image* sweep = nullptr;  // a filled radial image over the button
    eng::Text* secondsLeft = nullptr;

    void Update() override;
};
