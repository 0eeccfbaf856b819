/*
 * Runs particle systems for a known number of frames and checks how many particles live, where
 * they are and how they are drawn. Make sets the rate to zero, so a test's particles come from the
 * rate, bursts or Emit calls it asks for itself. Expected values come from the time passed, with
 * 60 steps to a second.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace {

using eng::ParticleSystem;
using eng::Vec2;

class Particles : public testing_support::EngineTest {
  protected:
    // A system that emits nothing by itself until a test says how.
    ParticleSystem* Make(Vec2 at = {}) {
        auto* go = scene().Create("Effect");
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        return ps;
    }
};

TEST_F(Particles, VelocityOverLifetimeXDriftsEveryLiveParticle) {
    ParticleSystem* ps = Make({1, 2});
    // With no start speed the drift is the only motion, and ten seconds of life outlast the 90
    // steps, so the same five are measured twice.
    ps->startSpeed = {0, 0};
    ps->startLifetime = {10, 10};
    ps->Emit(5);
    ps->velocityOverLifetimeX = 2.7f;
    Step(30);
    ASSERT_EQ(ps->particles().size(), 5u);
    for (const eng::Particle& p : ps->particles()) {
        // Thirty steps are half a second: x goes from 1 to 1 + 1.35 = 2.35, the start of the
        // second leg below. The drift was set after Emit, so it acts on particles already born.
        EXPECT_NEAR(p.position.x, 1 + 2.7f * 0.5f, 1e-3);
        EXPECT_NEAR(p.position.y, 2, 1e-5);
    }
    ps->velocityOverLifetimeX = -1;  // the wind turns: the same particles follow it
    Step(60);
    for (const eng::Particle& p : ps->particles()) EXPECT_NEAR(p.position.x, 2.35f - 1, 1e-3);
}

TEST_F(Particles, EmitsAtItsRateAndEachLivesItsLifetime) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 20;
    ps->startLifetime = {0.5f, 0.5f};
    Step(15);  // a quarter second: five born, none dead yet
    EXPECT_EQ(ps->particles().size(), 5u);
    Step(105);  // steady state: 20 a second living half a second each
    EXPECT_NEAR(static_cast<double>(ps->particles().size()), 10, 1);
    // Stop ends the births but leaves living particles to finish. The youngest has at most 0.5 s
    // left, 30 steps, and one more clears the rounding.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    Step(31);
    EXPECT_TRUE(ps->particles().empty());
}

TEST_F(Particles, OneShotBurstsOnceLoopingBurstsEveryCycle) {
    ParticleSystem* once = Make();
    once->looping = false;
    once->duration = 0.5f;
    once->startLifetime = {5, 5};
    // Each burst is a time and a count: 3 at once and 4 after a quarter second, 7 in a full run.
    once->bursts = {{0, 3}, {0.25f, 4}};
    ParticleSystem* loop = Make();
    loop->duration = 0.5f;
    loop->startLifetime = {5, 5};
    loop->bursts = {{0, 2}};
    Step(1);
    EXPECT_EQ(once->particles().size(), 3u);
    EXPECT_EQ(loop->particles().size(), 2u);
    Step(59);  // one second: two cycles
    EXPECT_EQ(once->particles().size(), 7u);
    EXPECT_FALSE(once->isPlaying());
    // Bursts fall at 0, 0.5 and 1 s. The sixtieth step reaches the start of the third cycle, so 3
    // x 2 are alive, none having reached its five seconds.
    EXPECT_EQ(loop->particles().size(), 6u);
    EXPECT_TRUE(loop->isPlaying());
    loop->Clear();
    EXPECT_TRUE(loop->particles().empty());
    // Playing again starts from time zero without clearing: the first burst's 3 join the 7 still
    // alive.
    once->Play();
    Step(1);
    EXPECT_EQ(once->particles().size(), 10u);
}

TEST_F(Particles, ConeFollowsTheObjectsUp) {
    ParticleSystem* ps = Make();
    // A cone of zero leaves a single direction. Turned 90 degrees about z, up (0, 1) becomes (-1,
    // 0), and speed 3 gives (-3, 0).
    ps->coneAngle = 0;
    ps->startSpeed = {3, 3};
    ps->transform()->SetEulerAngles({0, 0, 90});
    ps->Emit(1);
    Vec2 v = ps->particles().at(0).velocity;
    EXPECT_NEAR(v.x, -3, 1e-4);
    EXPECT_NEAR(v.y, 0, 1e-4);
}

TEST_F(Particles, DrawnAsSoftQuadsWithColourAndSizeOverLifetime) {
    auto* cam = scene().Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();
    ParticleSystem* ps = Make();
    ps->startSpeed = {0, 0};
    ps->startLifetime = {1, 1};
    ps->startSize = {1, 1};
    ps->startColor = eng::Color{1, 0.5f, 0, 1};
    ps->colorOverLifetime = eng::Gradient(eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0});
    ps->sizeOverLifetime = {1, 0};
    ps->Emit(1);
    Step(30);  // half its life: half the size, half the alpha
    eng::DrawList list;
    eng::RenderWorld(list);
    ASSERT_EQ(list.batches.size(), 1u);
    const auto& v = list.batches[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // A full-size particle is 1 unit or 72 pixels wide, so half its size is 36.
    EXPECT_NEAR(v[1].x - v[0].x, 36, 0.1);
    EXPECT_NEAR(v[2].y - v[1].y, 36, 0.1);
    EXPECT_NEAR((v[0].x + v[1].x) / 2, 640, 0.1);
    EXPECT_EQ(v[0].r, 255);
    // Start colour and gradient multiply: green is 0.5 x 1, and alpha 1 x 0.5 at mid-life, both
    // about 128 of 255.
    EXPECT_EQ(v[0].g, 128);
    EXPECT_NEAR(v[0].a, 128, 1);
    const eng::Image32* dot = eng::Textures::Get(list.batches[0].texture);
    ASSERT_NE(dot, nullptr);
    // Row times width plus column finds the middle pixel; the top byte is its alpha.
    uint32_t centre = dot->pixels[dot->width / 2 + dot->height / 2 * dot->width];
    uint32_t corner = dot->pixels[0];
    EXPECT_GT(centre >> 24, 200u);
    EXPECT_EQ(corner >> 24, 0u);
}

TEST_F(Particles, StandsStillWhileTheGameIsHeld) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 50;
    ps->velocityOverLifetimeX = 1;
    Step(6);
    size_t count = ps->particles().size();
    Vec2 first = ps->particles().at(0).position;
    // Frames still run but game time stands still. Otherwise these 30 frames would bear 25 more
    // particles and move the first by half a unit.
    eng::Time::timeScale = 0;
    Step(30);
    EXPECT_EQ(ps->particles().size(), count);
    EXPECT_EQ(ps->particles().at(0).position, first);
}

}  // namespace
