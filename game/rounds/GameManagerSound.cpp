// Sound effects, music, seeds and the seed labels.
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/Seeds.h"
#include "game/weapons/WeaponUpgradeUI.h"

// Effects played here share one source, so a new one cuts off the last; num has to be a valid
// index into SoundFiles.
void GameManager::SoundOutput(int num) {
    SoundSource->SetClip(SoundFiles[static_cast<size_t>(num)]);
    SoundSource->Stop();
    SoundSource->Play();
}

void GameManager::PlayMusic(int track) {
    BGMSource->Stop();
    BGMSource->SetClip(BGMFiles[static_cast<size_t>(track)]);
    BGMSource->Play();
}

// Stores the new balance before any label is redrawn, because refreshtext reads it back from the
// preferences. The upgrade screen is updated only while one exists.
void GameManager::MM(int amt) {
    Seeds::Add(amt);
    if (WeaponUpgradeUI::WPUI) WeaponUpgradeUI::WPUI->UpdateTxt();
    refreshtext();
}

void GameManager::refreshtext() {
    const std::string balance = std::to_string(Seeds::Balance());
    if (Mygoldtxt) Mygoldtxt->text = balance;
    if (Mygoldtxt2) Mygoldtxt2->text = balance;
}
