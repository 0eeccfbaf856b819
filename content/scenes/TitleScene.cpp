// The title: the floating ring under the night sky with the character on it, the game's
// name, the best round reached and the button into the lobby.
#include "content/arena/ArenaArt.h"
#include "content/player/PlayerArt.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/screens/KeyButtons.h"
#include "game/screens/Open.h"

namespace content {

// The order at the end matters: the Open component must exist before the button, whose handler
// captures it, and the button before the key binding that names it.
void BuildTitleScene(eng::Scene& scene) {
    menu::SkyCamera(scene);
    eng::GameObject* floor = scene.Create("Floor");
    floor->transform()->SetPosition({0, -1.2f, 0});
    floor->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* ring = floor->AddComponent<eng::SpriteRenderer>();
    ring->sprite = FloorPicture();
    // A low order puts the ring behind the hero, whose renderer keeps its default order.
    ring->sortingOrder = -90;
    eng::GameObject* hero = scene.Create("Hero");
    hero->transform()->SetPosition({0, -0.7f, 0});
    hero->transform()->SetLocalScale({1.5f, 1.5f, 1});
    hero->AddComponent<eng::SpriteRenderer>()->sprite =
        player_art::Character(player_art::Pose::Stand);

    eng::Transform* ui = menu::Canvas(scene, "Canvas", 0)->transform();
    // Offsets from this top-centre anchor are negative to go down; the record and the button hang
    // on the bottom centre and count upwards.
    const eng::Vec2 top{0.5f, 1};
    menu::AddLabel(scene, "Logo", ui, top, {0, -118}, {1100, 170}, 140, "RINGOUT", menu::kGold);
    menu::AddLabel(scene, "Tagline", ui, top, {0, -214}, {1100, 50}, 34, "Shove them off the edge.",
                   menu::kPale);

    eng::GameObject* lobby = scene.Create("Open");
    auto* open = lobby->AddComponent<Open>();
    // The label starts empty and is handed to Open, so no text is set for it here.
    open->HighscoreTxt =
        menu::AddLabel(scene, "HighscoreTxt", ui, {0.5f, 0}, {0, 36}, {800, 50}, 32, "");
    eng::GameObject* start =
        menu::Button(scene, "TitleButton", ui, {0.5f, 0}, {0, 122}, {360, 104}, "START",
                     menu::Plate::Primary, [open] { open->OpenScene(); });

    auto* keys = scene.Create("Keys")->AddComponent<KeyButtons>();
    // The Enter keys are bound to the START button's own object, so a change to its handler needs
    // no second edit here.
    keys->bindings.push_back({KeyButtons::EnterKeys(), {start}});
}

}  // namespace content
