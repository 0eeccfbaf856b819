// 300 dynamic circles squeezed into a box so that every one stays in contact with its
// neighbours: one step through the engine (transform sync, contact dispatch to a
// component with contact hooks on every object) against the same Box2D world stepped
// raw. BM_EngineVsRaw steps both in one run and reports both times and their ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace {

constexpr int kColumns = 20, kRows = 15;  // 300 circles
constexpr float kRadius = 0.5f;
constexpr float kSpacing = 0.95f;  // closer than a diameter: the box keeps them squeezed
constexpr float kWidth = kColumns * kSpacing, kHeight = kRows * kSpacing;
constexpr float kWall = 1;
constexpr float kFriction = 0.4f;  // what the engine gives its fixtures
constexpr float kDt = 1.0f / 60.0f;
constexpr int kSettleSteps = 120;

eng::Vec2 CirclePosition(int i) {
    return {(i % kColumns + 0.5f) * kSpacing - kWidth / 2,
            (i / kColumns + 0.5f) * kSpacing - kHeight / 2};
}

struct Wall {
    eng::Vec2 centre, size;
};
const Wall kWalls[] = {{{0, -(kHeight + kWall) / 2}, {kWidth + 2 * kWall, kWall}},
                       {{0, (kHeight + kWall) / 2}, {kWidth + 2 * kWall, kWall}},
                       {{-(kWidth + kWall) / 2, 0}, {kWall, kHeight}},
                       {{(kWidth + kWall) / 2, 0}, {kWall, kHeight}}};

// What a game component with contact hooks costs: it hears every event.
struct Toucher : eng::Component {
    long long heard = 0;
    void OnCollisionEnter2D(const eng::Collision2D& c) override { heard += c.contactCount; }
    void OnCollisionStay2D(const eng::Collision2D& c) override { heard += c.contactCount; }
    void OnCollisionExit2D(const eng::Collision2D&) override { ++heard; }
};

struct EngineBox {
    eng::Scene scene{"bench"};
    EngineBox() {
        for (const Wall& w : kWalls) {
            eng::GameObject* go = scene.Create("wall");
            go->transform()->SetPosition(w.centre);
            go->AddComponent<eng::BoxCollider2D>()->size = w.size;
        }
        for (int i = 0; i < kColumns * kRows; ++i) {
            eng::GameObject* go = scene.Create("ball");
            go->transform()->SetPosition(CirclePosition(i));
            go->AddComponent<eng::Rigidbody2D>();
            go->AddComponent<eng::CircleCollider2D>()->radius = kRadius;
            go->AddComponent<Toucher>();
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }
    void Step() { eng::PhysicsStep(scene, kDt); }
    int contacts() { return scene.Ext<eng::detail::PhysicsWorld>().world.GetContactCount(); }
};

struct RawBox {
    b2World world{b2Vec2(0, 0)};
    RawBox() {
        world.SetAllowSleeping(false);
        for (const Wall& w : kWalls) {
            b2BodyDef def;
            def.position.Set(w.centre.x, w.centre.y);
            b2PolygonShape box;
            box.SetAsBox(w.size.x / 2, w.size.y / 2);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.friction = kFriction;
            world.CreateBody(&def)->CreateFixture(&fd);
        }
        for (int i = 0; i < kColumns * kRows; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            eng::Vec2 p = CirclePosition(i);
            def.position.Set(p.x, p.y);
            b2CircleShape circle;
            circle.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.friction = kFriction;
            fd.density = 1 / (b2_pi * kRadius * kRadius);  // mass 1, as the engine's bodies
            world.CreateBody(&def)->CreateFixture(&fd);
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }
    void Step() { world.Step(kDt, 8, 3); }
};

void BM_EngineStep(benchmark::State& state) {
    EngineBox box;
    for (auto _ : state) box.Step();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStep(benchmark::State& state) {
    RawBox box;
    for (auto _ : state) box.Step();
    state.counters["contacts"] = box.world.GetContactCount();
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond);

// Both in turn, step by step, so that both see the same machine at the same moment.
void BM_EngineVsRaw(benchmark::State& state) {
    EngineBox engine;
    RawBox raw;
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, rawTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine.Step();
        auto t1 = Clock::now();
        raw.Step();
        auto t2 = Clock::now();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
    }
    double n = static_cast<double>(state.iterations());
    double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / n;
    double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / n;
    state.counters["engine_us"] = engineUs;
    state.counters["raw_us"] = rawUs;
    state.counters["ratio"] = engineUs / rawUs;
    state.counters["contacts"] = raw.world.GetContactCount();
    state.counters["engine_contacts"] = engine.contacts();
}
BENCHMARK(BM_EngineVsRaw)->Unit(benchmark::kMicrosecond);

}  // namespace
