// The play scene: camera, arena, sound sources, the character, the toast popper, the HUD
// with its banner and screens, and the game manager, created in the order their start-ups
// need (the character and the toast popper before the manager); last, the first-run hints
// over it all.
#include "content/arena/ArenaArt.h"
#include "content/arena/ArenaObjects.h"
#include "content/boss/BossContent.h"
#include "content/hazards/HazardContent.h"
#include "content/hints/HintsContent.h"
#include "content/monsters/MonsterContent.h"
#include "content/player/PlayerContent.h"
#include "content/scenes/Scenes.h"
#include "content/screens/ScreensContent.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/common/BackdropCover.h"
#include "game/player/PadControls.h"
#include "game/player/cameramove.h"
#include "game/rounds/FocusSave.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/RunClock.h"
#include "game/screens/ToastMessageManager.h"
#include "game/settings/HudSettings.h"

namespace content {

namespace {

// World units across that an upright screen shows: the floor (about 13.6 across) and the
// laser turrets at x = ±8.58 with their bodies.
constexpr float kUprightFrameWidth = 20;

// Both of the play scene's canvases lay out upright on an upright screen, so the HUD reads
// as it does sideways; the screens that need the landscape width keep it themselves.
eng::GameObject* BuildCanvas(eng::Scene& scene, const char* name, int sortingOrder) {
    eng::GameObject* go = scene.Create(name);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->followsUpright = true;
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return go;
}

eng::AudioSource* BuildSource(eng::Scene& scene, const char* name) {
    return scene.Create(name)->AddComponent<eng::AudioSource>();
}

}  // namespace

void BuildPlayScene(eng::Scene& scene) {
    eng::GameObject* camera = scene.Create("Main Camera");
    camera->transform()->SetPosition({0, kCameraY, -10});
    auto* cam = camera->AddComponent<eng::Camera>();
    cam->orthographicSize = kCameraSize;
    // The height frames the floor on a phone held sideways. A narrower screen (a window or
    // phone held upright) keeps the floor and the laser turrets on its sides in sight, the
    // sky grown behind them, rather than a thin band of the landscape frame.
    cam->fitAspect = kUprightFrameWidth / (2 * kCameraSize);
    cam->backgroundColor = eng::Color::RGB(0x05060a);
    camera->AddComponent<eng::CameraShaker>();

    eng::SpriteRenderer* bg = BuildBackdrop(scene);
    bg->gameObject()->AddComponent<BackdropCover>()->backdrop = bg;
    BuildFloor(scene);
    eng::GameObject* traps = scene.Create("TrapT");

    // The music plays the round music from the start; every change goes through the manager.
    eng::AudioSource* music = BuildSource(scene, "BGMSource");
    music->SetClip(MusicTracks()[0]);
    music->SetLoop(true);
    music->SetVolume(0.7f);
    music->playOnAwake = true;
    music->channel = eng::AudioChannel::Music;
    eng::AudioSource* effects = BuildSource(scene, "SoundSource");

    // The camera follows the character up and down; shakes play around that resting place.
    camera->AddComponent<cameramove>()->Target = BuildPlayer(scene)->transform();

    eng::GameObject* toasts = BuildCanvas(scene, "ToastPopper", 50);
    auto* popper = toasts->AddComponent<ToastMessageManager>();
    popper->ToastMessagePrefab = ToastTemplate();
    // Two fit beside the floor under the HUD's rows.
    popper->spacing = 54;
    popper->maxShown = 2;

    eng::GameObject* canvas = BuildCanvas(scene, "Canvas", 0);
    PlayerHud hud = BuildPlayerHud(scene, canvas->transform());
    InPlayButtons buttons = BuildInPlayButtons(scene, canvas->transform());
    if (hud.pad) hud.pad->swapButton = buttons.swap;
    if (hud.layout) {
        auto* swap = buttons.swap->GetComponent<eng::RectTransform>();
        hud.layout->mirrored.push_back(swap);
        // Upright, above the shield button as sideways, up the edge beside the floor.
        hud.layout->upright.push_back({swap, {-80, 490}, {}});
    }
    RoundBanner banner = BuildRoundBanner(scene, canvas->transform());
    eng::Transform* ui = canvas->transform();

    eng::GameObject* go = scene.Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    go->AddComponent<FocusSave>();
    go->AddComponent<RunClock>();
    gm->MobAnimatorBank = MobAnimatorBank();
    gm->WeaponAnimatorBank = WeaponAnimatorBank();
    gm->SoundFiles = SoundEffects();
    gm->BGMFiles = MusicTracks();
    gm->BGMSource = music;
    gm->SoundSource = effects;
    gm->BGImg = Backdrops();
    gm->BG = bg;
    gm->Boss = BossTemplates();
    BuildPickScreen(scene, ui, *gm);
    BuildUpgradeScreen(scene, ui, *gm);
    gm->BossImgObject = BuildScreenSlot(scene, ui, "BossImg");
    gm->BossImg = BuildBossBanner(scene, gm->BossImgObject);
    gm->StartingScene = BuildIntroPopup(scene, ui);
    gm->ShowmeStageInfoObject = BuildScreenSlot(scene, ui, "ShowmeStageInfoObject");
    BuildStageInfoBanner(*gm->ShowmeStageInfoObject);
    gm->TrapT = traps->transform();
    BuildResultScreen(scene, ui, *gm);
    BuildPausePanels(scene, ui, *gm, buttons);
    gm->WeaponBank = WeaponBank();
    gm->MobPrefab = MobPrefab();
    gm->Hole = HoleTemplate();
    gm->BulletType2 = BulletType2Template();
    gm->BulletType3 = BulletType3Template();
    gm->WebPrefab = WebTemplate();
    gm->SpikePrefab = SpikeTemplate();
    gm->windTrap = WindTrapTemplate();
    gm->LaserTrap = LaserTrapTemplate();
    gm->BulletTrap = BulletTrapTemplate();
    gm->RoundTXT = banner.text;
    gm->SRAni = banner.animator;
    if (hud.pad) BuildFirstRunHints(scene, *hud.pad, buttons.pause);
}

}  // namespace content
