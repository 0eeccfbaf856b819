// A busy arena, headless: sixty monsters of mixed kinds engaging the player (gauges,
// lunges, charges, shots, touches) and a hundred monster bullets in flight. One whole
// frame of the game against the raw Box2D step of the same bodies, in one run (and the
// crowd: the same frame with 60 to 240 monsters, and its cost per monster): a copy of
// the game's world in which what the game moves by its transform (the thrown things, the
// weapons) moves by its velocity, and which Box2D damps as the game damps its bodies.
//
// The player stands shielded (a static body) and cannot lose, so the fight goes on; the
// kinds that move or freeze the player (the throw, the hole) and those that take
// themselves out (the burst, the split) are left out of the mix. The same fight also runs
// with a round's trap placed: the wind (round 3), both lasers (85) or the gun flower (10).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "bench/common/ArenaCrowd.h"
#include "content/hazards/HazardContent.h"
#include "content/monsters/MonsterContent.h"
#include "content/player/PlayerContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/frame/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Links.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/monsters/Mob.h"
#include "game/monsters/MobWeapon.h"
#include "game/player/MoveCharacter.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/bullet.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"

namespace {

// This thread's processor time: what a frame costs on one core, whatever else the
// machine runs meanwhile.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock>;
    static time_point now() {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

// Box2D's own step inside a game frame, timed where the engine calls it: this program's
// definition of b2World::Step takes the engine's calls (the engine is linked into it) and
// hands them on to the library's. What a frame spends outside it is the game's and the
// engine's own work.
bool timingBox2D = false;
ThreadClock::duration box2dTime{};

}  // namespace

void b2World::Step(float dt, int velocityIterations, int positionIterations) {
    using StepFn = void (*)(b2World*, float, int, int);
    static const auto library = reinterpret_cast<StepFn>(dlsym(RTLD_NEXT, "_ZN7b2World4StepEfii"));
    if (!timingBox2D) return library(this, dt, velocityIterations, positionIterations);
    auto t0 = ThreadClock::now();
    library(this, dt, velocityIterations, positionIterations);
    box2dTime += ThreadClock::now() - t0;
}

namespace {

constexpr int kBullets = 100;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 180;
constexpr int kRefillEvery = 15;      // frames between two top-ups of monsters and bullets
constexpr int kResnapshotEvery = 30;  // raw steps before the raw world is copied afresh
// Box2D's damping c keeps 1 / (1 + c dt) of the speed a step: 0.9 at 60 steps a second.
constexpr float kGameDamping = (1 / 0.9f - 1) * 60;

class Arena {
  public:
    // trapRound: an ordinary round whose trap is placed before the fight; 0 for none.
    explicit Arena(int monsters = 60, int trapRound = 0) : monsters_(monsters) {
        eng::Debug::SetQuiet(true);
        eng::ProgramState::Reset();
        eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("PlayScene"));
        eng::Engine::Init();
        eng::Files::SetDataDir("/tmp/ringout-bench-monsters");
        eng::Scene& scene = *eng::Runtime::activeScene();

        eng::GameObject* cam = scene.Create("Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>()->orthographicSize = 8;
        cam->AddComponent<eng::CameraShaker>();

        eng::GameObject* managerObject = scene.Create("GameManager");
        managerObject->SetActive(false);  // its round start-up is not what is measured
        gm_ = managerObject->AddComponent<GameManager>();
        GameManager::GM = gm_;
        gm_->MobPrefab = content::MobPrefab();
        gm_->MobAnimatorBank = content::MobAnimatorBank();
        gm_->WeaponBank = content::WeaponBank();
        gm_->Hole = content::HoleTemplate();
        gm_->BulletType2 = content::BulletType2Template();
        gm_->WeaponAnimatorBank = content::WeaponAnimatorBank();
        gm_->BulletType3 = content::BulletType3Template();
        gm_->StageMonsternum = 1 << 30;
        eng::GameObject* speakers = scene.Create("Speakers");
        gm_->BGMSource = speakers->AddComponent<eng::AudioSource>();
        gm_->SoundSource = speakers->AddComponent<eng::AudioSource>();
        for (int i = 0; i < 14; ++i)
            gm_->SoundFiles.push_back(
                std::make_shared<eng::AudioClip>(eng::AudioClip{"sound", {0, 0}}));
        gm_->ResultUI = scene.Create("ResultUI");
        gm_->ResultUI->SetActive(false);
        scene.Create("Toasts")->AddComponent<ToastMessageManager>()->ToastMessagePrefab =
            [](eng::GameObject& root) { eng::Destroy(&root, 1); };

        eng::GameObject* player = content::BuildPlayer(scene);
        player->GetComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Static;
        eng::GameObject* canvas = scene.Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        content::BuildPlayerHud(scene, canvas->transform());
        eng::Engine::Frame(kFrame);
        MoveCharacter::MC->HP = 1 << 30;

        gm_->TrapT = scene.Create("TrapT")->transform();
        gm_->windTrap = content::WindTrapTemplate();
        gm_->LaserTrap = content::LaserTrapTemplate();
        gm_->BulletTrap = content::BulletTrapTemplate();
        if (trapRound > 0) {
            gm_->StageNum = trapRound;
            gm_->TrapSummon();
        }

        Refill();
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    }
    ~Arena() { eng::ProgramState::Reset(); }

    // Keeps sixty monsters and a hundred bullets, and the player at the centre against the
    // wind; not part of a measured frame.
    void Refill() {
        MoveCharacter::MC->transform()->SetPosition({0, 0, 0});
        crowd_.Refill(*gm_, monsters_, kBullets);
    }

    void Frame() { eng::Engine::Frame(kFrame); }

    std::vector<Mob*> Mobs() const { return eng::Runtime::activeScene()->FindObjectsOfType<Mob>(); }

    const eng::detail::PhysicsWorld& physics() const {
        return eng::Runtime::activeScene()->Ext<eng::detail::PhysicsWorld>();
    }
    const b2World& world() const { return physics().world; }

  private:
    int monsters_;
    GameManager* gm_ = nullptr;
    bench_common::ArenaCrowd crowd_;
};

// Only the layers the game ignores keep shapes apart, as in the engine's world.
struct LayerFilter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !eng::Physics2D::GetIgnoreLayerCollision(static_cast<int>(a->GetUserData().pointer),
                                                        static_cast<int>(b->GetUserData().pointer));
    }
};

// How a body of the game moves when the game moves it by its transform (thrown things
// fly, weapons go with their monster): the velocity a raw Box2D game would give it.
b2Vec2 DrivenVelocity(const b2Body& b) {
    if (b.GetType() == b2_dynamicBody || !b.GetFixtureList()) return b.GetLinearVelocity();
    uintptr_t owner = const_cast<b2Fixture*>(b.GetFixtureList())->GetUserData().pointer;
    eng::GameObject* go = reinterpret_cast<const eng::Collider2D*>(owner)->gameObject();
    eng::Vec2 v;
    if (auto* ball = go->GetComponent<bullet>()) {
        v = ball->Dir.normalized() * 6;
    } else if (auto* bolt = go->GetComponent<BulletType2>()) {
        v = eng::Vec2(go->transform()->rotation() * eng::Vec3(1, 0, 0)) * (bolt->myspeed * 60);
    } else if (go->GetComponent<MobWeapon>()) {
        v = go->transform()->parent()->gameObject()->GetComponent<eng::Rigidbody2D>()->velocity();
    }
    return {v.x, v.y};
}

// The same bodies, shapes, masses, velocities and layers as a world of the engine; the
// triggers that the engine keeps out of Box2D's broadphase are plain sensors here, as a
// game on raw Box2D would have them.
struct RawWorld {
    LayerFilter filter;
    b2World world{b2Vec2(0, 0)};

    explicit RawWorld(const eng::detail::PhysicsWorld& engineWorld) {
        const b2World& source = engineWorld.world;
        std::map<const b2Body*, b2Body*> copies;
        world.SetAllowSleeping(false);
        world.SetContactFilter(&filter);
        for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            // What the game moves by its transform moves by its velocity here.
            b2Vec2 driven = DrivenVelocity(*b);
            if (def.type == b2_staticBody && driven.LengthSquared() > 0)
                def.type = b2_kinematicBody;
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = driven;
            def.angularVelocity = b->GetAngularVelocity();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            // The game slows its bodies by hand each frame (x 0.9); Box2D's own damping
            // does the same to the copy, so that it keeps its crowd between two copies.
            if (def.type == b2_dynamicBody) def.linearDamping = kGameDamping;
            def.enabled = b->IsEnabled();
            b2Body* copy = world.CreateBody(&def);
            copies[b] = copy;
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                // Box2D 2.4 hands out user data only from a mutable fixture.
                uintptr_t owner = const_cast<b2Fixture*>(f)->GetUserData().pointer;
                auto* collider = reinterpret_cast<const eng::Collider2D*>(owner);
                fd.userData.pointer = static_cast<uintptr_t>(collider->layer);
                copy->CreateFixture(&fd);
            }
            b2MassData md;
            b->GetMassData(&md);
            if (def.type == b2_dynamicBody) copy->SetMassData(&md);
        }
        engineWorld.ForEachSeparateShape(
            [&](eng::Collider2D& c, const b2Shape& shape, const b2Transform&) {
                b2FixtureDef fd;
                fd.shape = &shape;
                fd.isSensor = true;
                fd.density = 0;
                fd.userData.pointer = static_cast<uintptr_t>(c.layer);
                copies.at(c.link().body)->CreateFixture(&fd);
            });
    }
    void Step() { world.Step(static_cast<float>(kFrame), 8, 3); }
};

// A whole game frame of the busy arena.
void BM_BusyArenaFrame(benchmark::State& state) {
    Arena arena;
    int sinceRefill = 0;
    for (auto _ : state) {
        if (++sinceRefill == kRefillEvery) {
            state.PauseTiming();
            arena.Refill();
            state.ResumeTiming();
            sinceRefill = 0;
        }
        arena.Frame();
    }
    state.counters["bodies"] = arena.world().GetBodyCount();
    state.counters["contacts"] = arena.world().GetContactCount();
}
BENCHMARK(BM_BusyArenaFrame)->Unit(benchmark::kMicrosecond);

// The crowd: a whole frame with 60, 120 and 240 monsters (bullets as before), and what
// each monster costs; the cost per monster should not grow with the crowd. `box2d_us` is
// the part of the frame inside Box2D's step, `ours_us` the rest.
void BM_Crowd(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    Arena arena(monsters);
    using Clock = ThreadClock;
    Clock::duration frames{};
    box2dTime = {};
    int sinceRefill = 0;
    for (auto _ : state) {
        if (++sinceRefill == kRefillEvery) {
            arena.Refill();
            sinceRefill = 0;
        }
        timingBox2D = true;
        auto t0 = Clock::now();
        arena.Frame();
        frames += Clock::now() - t0;
        timingBox2D = false;
    }
    const double n = static_cast<double>(state.iterations());
    const double us = std::chrono::duration<double, std::micro>(frames).count() / n;
    const double box2d = std::chrono::duration<double, std::micro>(box2dTime).count() / n;
    state.counters["frame_us"] = us;
    state.counters["us_per_monster"] = us / monsters;
    state.counters["box2d_us"] = box2d;
    state.counters["ours_us"] = us - box2d;
    state.counters["ours_per_monster"] = (us - box2d) / monsters;
    state.counters["box2d_per_monster"] = box2d / monsters;
    state.counters["contacts"] = arena.world().GetContactCount();
}
BENCHMARK(BM_Crowd)->Arg(30)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

// A headless minute in which monsters die and seeds are paid (a kill every half second,
// each storing the seed balance): the longest frame, which must not wait on the disk.
void BM_LongestFrameOfAMinute(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;  // a wait on the disk is time, not work
    double longest = 0, total = 0;
    int kills = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Arena arena;
        state.ResumeTiming();
        for (int frame = 1; frame <= 3600; ++frame) {
            if (frame % kRefillEvery == 0) arena.Refill();
            if (frame % 30 == 0) {
                for (Mob* mob : arena.Mobs()) {
                    if (mob->HP <= 0) continue;
                    mob->HP = 0;
                    mob->RefreshHPBar(false);  // its death path: counted, seeds stored
                    ++kills;
                    break;
                }
            }
            auto t0 = Clock::now();
            arena.Frame();
            double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            longest = std::max(longest, us);
            total += us;
        }
    }
    double minutes = static_cast<double>(state.iterations());
    state.counters["longest_frame_us"] = longest;
    state.counters["mean_frame_us"] = total / (3600 * minutes);
    state.counters["kills_per_minute"] = kills / minutes;
}
BENCHMARK(BM_LongestFrameOfAMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

// Game frame and raw step in turn, so that both see the machine at the same moment; the
// raw world is copied from the game's every half second so that it keeps the same crowd.
// A fresh copy's first step finds every contact anew (about four normal steps): it runs
// outside the timing, as the game's own world has no such step. Box2D's profiling timers
// are off on both sides alike (engine/box2d).
void VsRawBox2D(benchmark::State& state, int monsters, int trapRound) {
    Arena arena(monsters, trapRound);
    auto raw = std::make_unique<RawWorld>(arena.physics());
    raw->Step();
    using Clock = ThreadClock;
    Clock::duration gameTime{}, rawTime{};
    int sinceCopy = 0;
    for (auto _ : state) {
        if (sinceCopy % kRefillEvery == 0) arena.Refill();
        if (++sinceCopy == kResnapshotEvery) {
            raw = std::make_unique<RawWorld>(arena.physics());
            raw->Step();
            sinceCopy = 0;
        }
        auto t0 = Clock::now();
        arena.Frame();
        auto t1 = Clock::now();
        raw->Step();
        auto t2 = Clock::now();
        gameTime += t1 - t0;
        rawTime += t2 - t1;
    }
    double n = static_cast<double>(state.iterations());
    double gameUs = std::chrono::duration<double, std::micro>(gameTime).count() / n;
    double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / n;
    state.counters["frame_us"] = gameUs;
    state.counters["raw_us"] = rawUs;
    state.counters["ratio"] = gameUs / rawUs;
    state.counters["bodies"] = arena.world().GetBodyCount();
    state.counters["contacts"] = arena.world().GetContactCount();
}
// The argument is the number of monsters.
void BM_BusyArenaVsRawBox2D(benchmark::State& state) {
    VsRawBox2D(state, static_cast<int>(state.range(0)), 0);
}
BENCHMARK(BM_BusyArenaVsRawBox2D)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

// The argument is the round whose trap stands in the arena.
void BM_BusyArenaWithTrapVsRawBox2D(benchmark::State& state) {
    VsRawBox2D(state, 60, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BusyArenaWithTrapVsRawBox2D)->Arg(3)->Arg(85)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
