// What the bosses throw: their bullet, the toad's fireball and gas bomb, and the bomb's
// explosion, drawn the size of the area it hurts.
#include <memory>

#include "content/boss/BossArt.h"
#include "content/boss/BossContent.h"
#include "content/monsters/MobLayers.h"
#include "content/monsters/MonsterContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/Tags.h"
#include "game/projectiles/Explosion.h"
#include "game/projectiles/FireBomb.h"
#include "game/projectiles/Fireball.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;

constexpr int kFloorOrder = 6;
constexpr int kThrownOrder = 30;

void Alpha(eng::GameObject& go, float a) {
    if (auto* sr = go.GetComponent<eng::SpriteRenderer>()) sr->color = sr->color.withAlpha(a);
}

// The bomb drops in, is armed (ExplosionReady), then pulses until it goes off.
std::shared_ptr<const AnimatorController> BombController() {
    static const auto controller = [] {
        auto drop = std::make_shared<AnimationClip>("Drop", 0.4f, false);
        drop->AddScale("", {{0, {1.8f, 1.8f, 1}}, {0.3f, {0.9f, 0.9f, 1}}, {0.4f, {1, 1, 1}}});
        drop->AddCustom("", Alpha, {{0, 0.3f}, {0.3f, 1}});
        drop->AddEvent(eng::CallMember(0.4f, &FireBomb::ExplosionReady));
        auto pulse = std::make_shared<AnimationClip>("Pulse", 0.6f, true);
        pulse->AddScale("", {{0, {1, 1, 1}}, {0.3f, {1.12f, 1.12f, 1}}, {0.6f, {1, 1, 1}}});
        auto ctl = std::make_shared<AnimatorController>("GasBomb");
        ctl->AddState("Drop", drop).AddState("Pulse", pulse);
        ctl->AddTransition(AnimatorTransition::Between("Drop", "Pulse").ExitTime(1));
        return ctl;
    }();
    return controller;
}

// A flash that swells over the area it hurts, the hurt (Explode), then the fade.
std::shared_ptr<const AnimatorController> BlastController() {
    static const auto controller = [] {
        auto blast = std::make_shared<AnimationClip>("Blast", 0.75f, false);
        blast->AddScale("", {{0, {0.3f, 0.3f, 1}}, {0.15f, {1, 1, 1}}, {0.75f, {1.1f, 1.1f, 1}}});
        blast->AddCustom("", Alpha, {{0, 1}, {0.3f, 0.9f}, {0.75f, 0}});
        blast->AddEvent(eng::CallMember(0.15f, &Explosion::Explode));
        auto ctl = std::make_shared<AnimatorController>("Explosion");
        ctl->AddState("Blast", blast);
        return ctl;
    }();
    return controller;
}

eng::SpriteRenderer* Picture(eng::GameObject& go, eng::SpriteRef sprite, int order) {
    auto* sr = go.AddComponent<eng::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

}  // namespace

eng::Template BossBulletTemplate() {
    return [](eng::GameObject& root) {
        BulletType2Template()(root);
        root.name = "BossBullet";
        root.GetComponent<eng::SpriteRenderer>()->sprite = bossart::BigShot();
        root.GetComponent<eng::CircleCollider2D>()->radius = 0.22f;
    };
}

eng::Template FireballTemplate() {
    return [](eng::GameObject& root) {
        root.name = "Fireball";
        root.tag = Tags::Fireball;
        MobLayers::Configure();
        Picture(root, bossart::Fireball(), kThrownOrder);
        // A moving body, so that it meets the bombs lying on the floor.
        root.AddComponent<eng::Rigidbody2D>()->mass = 0.05f;
        auto* shape = root.AddComponent<eng::CircleCollider2D>();
        shape->isTrigger = true;
        shape->radius = 0.22f;
        shape->layer = MobLayers::Thrown;
        root.AddComponent<Fireball>();
    };
}

eng::Template ExplosionTemplate() {
    return [](eng::GameObject& root) {
        root.name = "Explosion";
        Picture(root, bossart::Blast(), kThrownOrder);
        root.AddComponent<eng::Animator>(BlastController());
        root.AddComponent<Explosion>();
    };
}

eng::Template FireBombTemplate() {
    return [](eng::GameObject& root) {
        root.name = "FireBomb";
        Picture(root, bossart::GasBomb(), kFloorOrder);
        // On the default layer, which the fireballs and the bosses' bodies both meet.
        auto* shape = root.AddComponent<eng::CircleCollider2D>();
        shape->isTrigger = true;
        shape->radius = 0.5f;
        root.AddComponent<eng::Animator>(BombController());
        root.AddComponent<FireBomb>()->Explosion = ExplosionTemplate();
    };
}

}  // namespace content
