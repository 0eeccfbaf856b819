// The web and the spikes bosses place. Each first shows a warning mark in the size of its
// reach, then lands (the web) or rises (the spikes) and checks the player once; one that
// misses lies a moment and goes.
#include <memory>

#include "content/hazards/HazardArt.h"
#include "content/hazards/HazardContent.h"
#include "content/hazards/Hazards.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/spikeTrap.h"
#include "game/hazards/web.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using namespace hazards;

// Seconds from placement to the check.
constexpr float kWebLands = 0.9f;
constexpr float kSpikesOut = 1.1f;

// The mark pulses, quicker towards the end; the web drops from above, opening out to its
// full size as it falls, lands, lies two seconds and fades.
std::shared_ptr<const AnimatorController> WebController() {
    static const auto controller = [] {
        auto clip = std::make_shared<AnimationClip>("Land", 3.6f);
        clip->AddCustom("Mark", SetAlpha,
                        {{0, 0.3f},
                         {0.25f, 1},
                         {0.45f, 0.5f},
                         {0.6f, 1},
                         {0.72f, 0.55f},
                         {0.84f, 1},
                         {kWebLands, 1},
                         {kWebLands + 0.05f, 0}});
        clip->AddScale("Mark", {{0, {0.75f, 0.75f, 1}}, {0.25f, {1, 1, 1}}});
        clip->AddPosition("Web",
                          {{0, {0, 2.5f, 0}}, {0.45f, {0, 2.5f, 0}}, {kWebLands, {0, 0, 0}}});
        clip->AddScale("Web", {{0.45f, {0.45f, 0.45f, 1}}, {kWebLands, {1, 1, 1}}});
        clip->AddCustom("Web", SetAlpha,
                        {{0.45f, 0}, {0.6f, 0.9f}, {kWebLands, 1}, {2.9f, 1}, {3.5f, 0}});
        clip->AddEvent(eng::CallMember(kWebLands, &web::checkifoverlapped));
        clip->AddEvent(RemoveSelf(3.5f));
        auto ctl = std::make_shared<AnimatorController>("Web");
        ctl->AddState("Land", clip);
        return ctl;
    }();
    return controller;
}

// The mark glows and pulses for a second, the spikes burst out of it, stand, sink and go.
// The check comes once they are all the way out, so a player they hit sees them.
std::shared_ptr<const AnimatorController> SpikeController() {
    static const auto controller = [] {
        constexpr float rise = kSpikesOut - 0.1f;
        auto clip = std::make_shared<AnimationClip>("Rise", 2.4f);
        clip->AddCustom("Mark", SetAlpha,
                        {{0, 0.3f},
                         {0.3f, 1},
                         {0.5f, 0.55f},
                         {0.7f, 1},
                         {0.8f, 0.55f},
                         {0.9f, 1},
                         {rise, 1},
                         {1.6f, 0.6f},
                         {2.1f, 0}});
        clip->AddScale("Spikes", {{rise, {1, 0.05f, 1}},
                                  {kSpikesOut, {1, 1.08f, 1}},
                                  {kSpikesOut + 0.08f, {1, 1, 1}},
                                  {1.8f, {1, 1, 1}},
                                  {2.2f, {1, 0.05f, 1}}});
        clip->AddCustom("Spikes", SetAlpha, {{rise - 0.01f, 0}, {rise, 1}, {2.1f, 1}, {2.3f, 0}});
        clip->AddEvent(eng::CallMember(kSpikesOut, &spikeTrap::checkifoverlapped));
        clip->AddEvent(RemoveSelf(2.35f));
        auto ctl = std::make_shared<AnimatorController>("Spikes");
        ctl->AddState("Rise", clip);
        return ctl;
    }();
    return controller;
}

}  // namespace

eng::Template WebTemplate() {
    return [](eng::GameObject& root) {
        root.name = "WebPrefab";
        Picture(Child(root, "Mark"), hazardart::WebWarning(), kFloorMarkOrder, 0.3f)
            ->transform()
            ->SetLocalScale({0.75f, 0.75f, 1});
        eng::SpriteRenderer* look =
            Picture(Child(root, "Web"), hazardart::Web(), kFloorTrapOrder, 0);
        root.AddComponent<web>()->look = look->gameObject();
        root.AddComponent<eng::Animator>(WebController());
    };
}

eng::Template SpikeTemplate() {
    return [](eng::GameObject& root) {
        root.name = "SpikePrefab";
        Picture(Child(root, "Mark"), hazardart::SpikeWarning(), kFloorMarkOrder, 0.3f);
        eng::SpriteRenderer* look =
            Picture(Child(root, "Spikes"), hazardart::Spikes(), kFloorTrapOrder, 0);
        look->transform()->SetLocalScale({1, 0.05f, 1});
        root.AddComponent<spikeTrap>()->look = look->gameObject();
        root.AddComponent<eng::Animator>(SpikeController());
    };
}

}  // namespace content
