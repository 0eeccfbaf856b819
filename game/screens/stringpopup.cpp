/*
 * Holds the game while a coroutine steps through the story lines, then lets it go on request.
 * Start stops game time, sets the pause flag and changes the music; NowStartGame undoes all three,
 * restores the volume that SoundDim lowered and destroys the popup. GameManager::GM must exist
 * before Start runs, as it is used unchecked.
 */
#include "game/screens/stringpopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"

void stringpopup::Start() {
    GameManager* gm = GameManager::GM;
    gm->BGMSource->SetClip(gm->BGMFiles[3]);
    gm->BGMSource->Play();
    eng::Time::timeScale = 0;
    gm->isPaused = true;
    StartRoutine("ShowText", ShowText());
}

// Waits are in frames and real time: the game stands still meanwhile.
eng::Routine stringpopup::ShowText() {
    for (const std::string& line : Texts) {
        Text->text = line;
        for (int i = 0; i < 110; ++i) {
            // Dividing by 109, the last index, makes the fade end at exactly 1. The fade out below
            // likewise runs from 50/50 down to 0.
            Text->color = eng::Color(1, 1, 1, static_cast<float>(i) / 109.0f);
            co_await eng::NextFrame();
        }
        co_await eng::WaitRealSeconds(1.9f);
        for (int j = 50; j >= 0; --j) {
            Text->color = eng::Color(1, 1, 1, static_cast<float>(j) / 50.0f);
            co_await eng::NextFrame();
        }
        co_await eng::WaitRealSeconds(0.4f);
    }
    // Runs beside this routine rather than being awaited, so the panels change 1.4 real seconds
    // after the dimming begins, however long its 60 frames take.
    StartRoutine("SoundDim", SoundDim());
    co_await eng::WaitRealSeconds(1.4f);
    OBjs[0]->SetActive(false);
    OBjs[1]->SetActive(false);
    OBjs[2]->SetActive(true);
}

eng::Routine stringpopup::SoundDim() {
    eng::AudioSource* music = GameManager::GM->BGMSource;
    for (int i = 0; i < 60; ++i) {
        // The last step, i = 59, leaves the volume at 1/60, not 0.
        music->SetVolume(static_cast<float>(60 - i) / 60.0f);
        co_await eng::NextFrame();
    }
}

void stringpopup::NowStartGame() {
    if (started) return;
    started = true;
    GameManager* gm = GameManager::GM;
    eng::Time::timeScale = 1;
    gm->isPaused = false;
    gm->BGMSource->SetClip(gm->BGMFiles[0]);
    gm->BGMSource->Stop();
    gm->BGMSource->Play();
    if (MoveCharacter::MC && MoveCharacter::MC->ShowmeWeaponInfoObject)
        MoveCharacter::MC->ShowmeWeaponInfoObject->SetActive(true);
    // Needed because the dimming leaves the source's volume low, and play uses the same source.
    gm->BGMSource->SetVolume(1);
    eng::GameObject* popup = transform()->parent()->gameObject();
    // The manager forgets the popup it is about to lose.
    if (gm->StartingScene == popup) gm->StartingScene = nullptr;
    eng::Destroy(popup);
}
