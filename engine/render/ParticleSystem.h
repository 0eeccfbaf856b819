#pragma once
// A small particle effect: soft round dots emitted from the object, simulated in world
// space with Time::deltaTime and drawn with the system's sortingOrder.
//
// Emission runs in cycles of `duration` seconds: `rateOverTime` dots a second plus the
// bursts at their times in the cycle. A looping system starts the next cycle; a one-shot
// system stops emitting after one, and its live dots finish their lives.
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class ParticleShape {
    Point,   // from the object's position, in every direction
    Circle,  // from inside a disc of shapeRadius, outwards
    Cone,    // along the object's up, within coneAngle of it, across shapeRadius
};

struct FloatRange {
    float min = 1, max = 1;
    float Pick() const;  // uniform in [min, max] through eng::Random
};

// A value over a particle's life, from `start` (born) to `end` (dies), linearly.
struct LifetimeCurve {
    float start = 1, end = 1;
    float Evaluate(float t) const { return start + (end - start) * t; }
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 1;
};

struct Particle {
    Vec2 position;  // world units
    Vec2 velocity;  // world units per second, before velocity over lifetime
    float age = 0, lifetime = 1;
    float size = 0.2f;  // diameter in world units at birth
    Color color;        // at birth
};

class ParticleSystem : public Renderer {
  public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 500;

    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{2, 2};
    FloatRange startSize{0.2f, 0.2f};
    Color startColor{1, 1, 1, 1};

    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;  // in time order

    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0;
    float coneAngle = 25;  // degrees either side of the axis

    Gradient colorOverLifetime;  // multiplies the colour at birth
    LifetimeCurve sizeOverLifetime;
    // World units per second added to every live particle's velocity (a wind).
    float velocityOverLifetimeX = 0;
    float velocityOverLifetimeY = 0;

    void Play();
    void Stop();   // stops emitting; live particles finish their lives
    void Clear();  // removes the live particles
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;
    void Render(const WorldView& view, DrawList& out) const override;

  private:
    void EmitOne();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;  // fraction of a particle owed by the rate
    size_t burstsDone_ = 0;
};

}  // namespace eng
