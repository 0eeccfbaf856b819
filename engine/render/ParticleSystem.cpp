/*
 * Update ages and moves the live particles, drops the expired ones, then emits new ones from the
 * rate and the bursts of the current cycle. Render turns the survivors into quads that share one
 * dot texture. Play resets the cycle state that Update advances, and new particles come from
 * EmitOne, which enforces the cap. Positions are stored in world space, so moving the object
 * affects only particles emitted later.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelCanvas.h"

namespace eng {

namespace {
Vec2 Direction(float deg) {
    return {std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
}

// The soft dot every particle is drawn with, made on first use (and again should the
// texture registry have been emptied since).
TextureId SoftDot() {
    static TextureId id = 0;
    static uint32_t version = 0;
    if (id != 0 && Textures::Version(id) == version) return id;
    constexpr int kSize = 64;
    PixelCanvas canvas(kSize, kSize);
    Vec2 c{kSize * 0.5f, kSize * 0.5f};
    Color white{1, 1, 1, 1};
    canvas.FillCircle(
        c, kSize * 0.5f,
        Paint::Radial(
            c, kSize * 0.5f,
            Gradient({{0, white}, {0.35f, white.withAlpha(0.85f)}, {1, white.withAlpha(0)}})));
    id = Textures::Create(canvas.Take(), "particle dot");
    version = Textures::Version(id);
    return id;
}
}  // namespace

float FloatRange::Pick() const {
    // Equal ends skip the draw, so a fixed range does not advance the random sequence.
    return min == max ? min : Random::Range(min, max);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling this while playing changes nothing; to restart the cycle from 0, call Stop first.
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    burstsDone_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the new particle is dropped, not queued, and no random numbers are drawn for it.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform* t = transform();
    Vec2 origin = t->position();
    Vec2 up = t->TransformDirection({0, 1, 0});
    // The cone needs a unit axis, and a zero vector cannot be normalised, so that case falls back
    // to world up.
    up = up.sqrMagnitude() > 0 ? up.normalized() : Vec2{0, 1};
    // Up turned a quarter clockwise: up (0, 1) gives side (1, 0).
    Vec2 side{up.y, -up.x};
    Vec2 offset, direction;
    switch (shape) {
        case ParticleShape::Point:
            direction = Direction(Random::Range(0, 360));
            break;
        case ParticleShape::Circle:
            // sqrt spreads the starts evenly over the disc rather than bunching at its centre.
            direction = Direction(Random::Range(0, 360));
            offset = direction * (shapeRadius * std::sqrt(Random::value()));
            break;
        case ParticleShape::Cone: {
            float a = Random::Range(-coneAngle, coneAngle) * kDeg2Rad;
            direction = up * std::cos(a) + side * std::sin(a);
            offset = side * Random::Range(-shapeRadius, shapeRadius);
            break;
        }
    }
    Particle p;
    p.position = origin + offset;
    p.velocity = direction * startSpeed.Pick();
    // Render divides age by lifetime, so a lifetime of zero or less is raised to a tiny positive
    // one.
    p.lifetime = std::max(startLifetime.Pick(), 1e-4f);
    p.size = startSize.Pick();
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime;
    Vec2 drift{velocityOverLifetimeX, velocityOverLifetimeY};
    // Runs even when not playing, so live particles finish after Stop. It comes before emission,
    // so new particles start at age 0 without being moved in the same step.
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += (p.velocity + drift) * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_ || dt <= 0) return;

    float cycle = std::max(duration, 1e-3f);
    float end = cycleTime_ + dt;
    // Rate emission for the part of the step inside this cycle (all of it when looping).
    float emitting = looping ? dt : std::min(dt, cycle - cycleTime_);
    // Whole particles are emitted and the fraction is carried over: at 10 a second and steps of
    // 0.04 s the carry goes 0.4, 0.8, 1.2, which emits one and keeps 0.2.
    emitCarry_ += rateOverTime * std::max(emitting, 0.0f);
    int due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    Emit(due);
    // Bursts whose time has come, through as many cycle ends as this step crosses.
    for (;;) {
        // The index only moves forward within a cycle, so a burst listed behind a later one would
        // wait for that later time.
        for (; burstsDone_ < bursts.size() && bursts[burstsDone_].time <= end; ++burstsDone_)
            Emit(bursts[burstsDone_].count);
        if (end < cycle) break;
        if (!looping) {
            playing_ = false;
            return;
        }
        // With a cycle of 5, a step from 4.9 to 5.1 wraps to 0.1 and then fires the bursts of the
        // new cycle up to 0.1.
        end -= cycle;
        burstsDone_ = 0;
    }
    cycleTime_ = end;
}

void ParticleSystem::Render(const WorldView& view, DrawList& out) const {
    if (particles_.empty()) return;
    TextureId dot = SoftDot();
    static const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& p : particles_) {
        float t = Mathf::Clamp01(p.age / p.lifetime);
        Color c = p.color * colorOverLifetime.Evaluate(t);
        float half = 0.5f * p.size * sizeOverLifetime.Evaluate(t) * view.pixelsPerUnit;
        if (c.a <= 0 || half <= 0) continue;
        Vec2 at = view.ToPixels({p.position.x, p.position.y, 0});
        if (!view.Overlaps(at.x - half, at.y - half, at.x + half, at.y + half)) continue;
        Vec2 corners[4] = {{at.x - half, at.y - half},
                           {at.x + half, at.y - half},
                           {at.x + half, at.y + half},
                           {at.x - half, at.y + half}};
        out.Quad(dot, corners, uvs, c);
    }
}

}  // namespace eng
