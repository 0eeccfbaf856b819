#include "engine/render/CameraShaker.h"

#include <algorithm>

#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Noise.h"

namespace eng {

namespace {
ResetHook hook([] {
    CameraShaker::Instance = nullptr;
    CameraShaker::shakesEnabled = true;
});

// Separate noise lanes for x, y and the turn, off the whole numbers where noise is 0.
constexpr float kLaneY = 17.31f, kLaneRot = 43.77f, kLaneOffset = 0.5f;
}  // namespace

void CameraShaker::Awake() {
    Instance = this;
    restPosition = transform()->localPosition();
    restRotationZ = transform()->localEulerAngles().z;
}

void CameraShaker::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                             float fadeOutTime) {
    bool fadeIn = fadeInTime > 0;
    // Drawn even when shakes are off, so that the setting leaves the game's dice alone.
    float tick = Random::Range(-100, 100);
    if (!shakesEnabled) return;
    shakes_.push_back(
        {magnitude, roughness, fadeInTime, fadeOutTime, tick, fadeIn ? 0.0f : 1.0f, fadeIn});
}

void CameraShaker::LateUpdate() {
    float dt = Time::deltaTime;
    Vec3 offset;
    float turn = 0;
    for (Shake& s : shakes_) {
        Vec3 noise{PerlinNoise(s.tick, kLaneOffset, kLaneOffset),
                   PerlinNoise(kLaneY, s.tick, kLaneOffset),
                   PerlinNoise(kLaneRot, kLaneOffset, s.tick)};
        float strength = s.magnitude * s.fade;
        offset += Vec3::Scale(noise, positionInfluence) * strength;
        turn += noise.z * rotationInfluence * strength;

        // The noise slows down as the shake fades, so it settles rather than stops.
        s.tick += dt * s.roughness * (s.fadingIn ? 1.0f : s.fade);
        if (s.fadingIn) {
            s.fade += dt / s.fadeIn;
            if (s.fade >= 1) s.fade = 1, s.fadingIn = false;
        } else {
            s.fade = s.fadeOut > 0 ? s.fade - dt / s.fadeOut : 0;
        }
    }
    std::erase_if(shakes_, [](const Shake& s) { return !s.fadingIn && s.fade <= 0; });
    transform()->SetLocalPosition(restPosition + offset);
    Vec3 euler = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({euler.x, euler.y, restRotationZ + turn});
}

}  // namespace eng
