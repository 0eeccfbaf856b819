#pragma once
// Shakes the camera it sits on around a resting position: every LateUpdate the camera is
// put at restPosition plus the sum of the running shakes (and turned about z a little).
// Each shake follows smooth noise, fades in, then fades out; several add up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class CameraShaker : public Component {
  public:
    static inline CameraShaker* Instance = nullptr;
    // The player's screen shake setting: while off, shakes leave the camera still.
    static inline bool shakesEnabled = true;

    Vec3 restPosition;  // taken from the camera at Awake; followers move it
    float restRotationZ = 0;
    // World units and degrees of movement per unit of magnitude and of noise: a shake of
    // magnitude 1 moves a view of orthographic size 5 by about ten pixels of 720.
    Vec3 positionInfluence{0.25f, 0.25f, 0};
    float rotationInfluence = 1;

    // roughness: how fast the shake jitters (noise cycles per second, about);
    // fadeInTime and fadeOutTime: seconds of game time.
    void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    size_t activeShakes() const { return shakes_.size(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut;
        float tick;
        float fade;
        bool fadingIn;
    };
    std::vector<Shake> shakes_;
};

}  // namespace eng
