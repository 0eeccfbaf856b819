#pragma once
// A new run opens on the intro, which holds the game until the player starts it. Tests of
// play begin past it: the popup is put away before its first frame, as if never opened.
#include "engine/core/GameObject.h"
#include "game/rounds/GameManager.h"

namespace testing_support {

inline void SkipIntro() {
    GameManager* gm = GameManager::GM;
    if (gm && gm->StartingScene) gm->StartingScene->SetActive(false);
}

}  // namespace testing_support
