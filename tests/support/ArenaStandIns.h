#pragma once
// The pieces of the play scene that character and monster tests stand on, without the
// whole scene: a shaking camera, a game manager that never starts a round, silent named
// sound clips, a hidden result screen, a toast popper, and the character with its HUD.
#include <memory>
#include <string>

#include "content/player/PlayerContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"

namespace testing_support {

inline eng::CameraShaker* MakeShakingCamera(eng::Scene& scene) {
    eng::GameObject* cam = scene.Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 8;
    return cam->AddComponent<eng::CameraShaker>();
}

// The manager's object stays inactive: its round start-up is not what these tests test.
// Sound effect i is a silent clip named soundPrefix + i, so a test can tell which played.
inline GameManager* MakeSleepingGameManager(eng::Scene& scene, const std::string& soundPrefix) {
    eng::GameObject* managerObject = scene.Create("GameManager");
    managerObject->SetActive(false);
    auto* gm = managerObject->AddComponent<GameManager>();
    GameManager::GM = gm;
    gm->WeaponAnimatorBank = content::WeaponAnimatorBank();
    gm->BulletType3 = content::BulletType3Template();
    eng::GameObject* speakers = scene.Create("Speakers");
    gm->BGMSource = speakers->AddComponent<eng::AudioSource>();
    gm->SoundSource = speakers->AddComponent<eng::AudioSource>();
    for (int i = 0; i < 14; ++i)
        gm->SoundFiles.push_back(std::make_shared<eng::AudioClip>(
            eng::AudioClip{soundPrefix + std::to_string(i), {0, 0}}));
    for (int i = 0; i < 4; ++i)
        gm->BGMFiles.push_back(
            std::make_shared<eng::AudioClip>(eng::AudioClip{"music" + std::to_string(i), {0, 0}}));
    gm->ResultUI = scene.Create("ResultUI");
    gm->ResultUI->SetActive(false);

    auto* toasts = scene.Create("Toasts")->AddComponent<ToastMessageManager>();
    toasts->ToastMessagePrefab = [](eng::GameObject& root) {
        eng::Destroy(&root, 1);
        root.scene()->Create("Label", root.transform())->AddComponent<eng::Text>();
    };
    return gm;
}

// The character, and its HUD on a new canvas (returned through `canvasOut`).
inline eng::GameObject* MakePlayerWithHud(eng::Scene& scene,
                                          eng::GameObject** canvasOut = nullptr) {
    eng::GameObject* player = content::BuildPlayer(scene);
    eng::GameObject* canvas = scene.Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    content::BuildPlayerHud(scene, canvas->transform());
    if (canvasOut) *canvasOut = canvas;
    return player;
}

}  // namespace testing_support
