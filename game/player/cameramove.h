#pragma once
// On the camera: follows the character up and down within -3..3 and never sideways;
// the camera's shakes play around that resting position.
#include "engine/core/Component.h"

namespace eng {
class CameraShaker;
}

class cameramove : public eng::Component {
  public:
    eng::Transform* Target = nullptr;
    eng::CameraShaker* CS = nullptr;

    void Start() override;
    void Update() override;
};
