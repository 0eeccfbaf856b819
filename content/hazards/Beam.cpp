// The harmful beam: a white-hot core in a coloured glow that flashes on thin, swells, holds
// for the half second in which it hurts and fades. Its collider covers the core only.
#include <map>
#include <memory>
#include <tuple>

#include "content/hazards/HazardArt.h"
#include "content/hazards/HazardContent.h"
#include "content/hazards/Hazards.h"
#include "content/monsters/MobLayers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/hazards/beam.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;

// The glow is this much wider than the part that hurts.
constexpr float kGlowOverWidth = 2.2f;

// 0: invisible, 1: at full strength; the picture keeps its length and narrows as it fades.
void Strength(eng::GameObject& picture, float v) {
    hazards::SetAlpha(picture, v);
    eng::Vec3 s = picture.transform()->localScale();
    // A strength of 0 still leaves a fifth of the height, and the flash's 1.05 swells it to 1.04.
    // x is read back and kept because BuildBeam stores the beam's length there.
    picture.transform()->SetLocalScale({s.x, 0.2f + 0.8f * v, 1});
}

std::shared_ptr<AnimationClip> FireClip() {
    auto clip = std::make_shared<AnimationClip>("Fire", 0.9f);
    clip->AddCustom(
        "Picture", Strength,
        {{0, 0.25f}, {0.05f, 1.05f}, {0.1f, 0.95f}, {0.5f, 1}, {0.58f, 0.8f}, {0.85f, 0}});
    // These two events bound the harmful time: 0.05 to 0.55 is half a second. The fade reaches 0
    // at 0.85, before the clip ends at 0.9, so Off takes over a picture that is already invisible.
    clip->AddEvent(eng::CallMember(0.05f, &beam::BeamActivation));
    clip->AddEvent(eng::CallMember(0.55f, &beam::BeamDeactivation));
    return clip;
}

std::shared_ptr<AnimationClip> OffClip() {
    auto clip = std::make_shared<AnimationClip>("Off", 0.1f, true);
    clip->AddCustom("Picture", Strength, {{0, 0}});
    return clip;
}

std::shared_ptr<const AnimatorController> BeamController(bool firesOnTrigger) {
    static const auto shown = [] {
        auto ctl = std::make_shared<AnimatorController>("BeamOnShow");
        // No transition leads to Fire here, so it can play only as the state the animator starts
        // in. That is why Fire is added first, while the triggered controller adds Off first.
        ctl->AddState("Fire", FireClip()).AddState("Off", OffClip());
        ctl->AddTransition(AnimatorTransition::Between("Fire", "Off").ExitTime(1));
        return ctl;
    }();
    static const auto triggered = [] {
        auto ctl = std::make_shared<AnimatorController>("BeamOnTrigger");
        ctl->AddTrigger("Beam");
        ctl->AddState("Off", OffClip()).AddState("Fire", FireClip());
        ctl->AddTransition(AnimatorTransition::FromAnyState("Fire").WhenTrigger("Beam"));
        ctl->AddTransition(AnimatorTransition::Between("Fire", "Off").ExitTime(1));
        return ctl;
    }();
    return firesOnTrigger ? triggered : shown;
}

eng::SpriteRef BeamPicture(eng::Color glow, float height) {
    // The glow's alpha is left out of the key because BeamBody sets its own alphas. Beams with
    // equal colour and height share one sprite, kept until the program ends.
    static std::map<std::tuple<float, float, float, float>, eng::SpriteRef> cache;
    auto key = std::make_tuple(glow.r, glow.g, glow.b, height);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, hazardart::BeamBody(glow, height)).first;
    return it->second;
}

}  // namespace

void BuildBeam(eng::GameObject& go, const BeamLook& look) {
    MobLayers::Configure();
    auto* shape = go.AddComponent<eng::BoxCollider2D>();
    shape->isTrigger = true;
    shape->size = {look.length, look.width};
    // The box is centred on its offset: a length of 18 puts the centre at x = 9, so the box runs
    // from the origin to 18.
    shape->offset = {look.length * 0.5f, 0};
    shape->layer = MobLayers::Thrown;
    go.AddComponent<beam>()->isForFinalboss = look.isForFinalboss;

    eng::GameObject* picture = hazards::Child(go, "Picture");
    hazards::Picture(picture, BeamPicture(look.glow, look.width * kGlowOverWidth),
                     hazards::kBeamOrder);
    // The sprite is one world unit long, so the x scale is the length itself. It has to be set
    // before Strength, which reads x back and hides the beam.
    picture->transform()->SetLocalScale({look.length, 1, 1});
    Strength(*picture, 0);
    go.AddComponent<eng::Animator>(BeamController(look.firesOnTrigger));
}

}  // namespace content
