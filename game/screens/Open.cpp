/*
 * Runs the scene changes behind the title's and lobby's buttons. Each action passes MayOpen first
 * and sets isOpened once it commits to a load, so a second tap does nothing. The play scene's
 * choice between a new and a saved run travels through the IsContinueKey preference, written
 * before the load starts. CheckifFileExists either shows the dialog or goes straight to
 * OpenScene2, which shares the Scene2 loading routine with OpenDaily.
 */
#include "game/screens/Open.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageNotices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/records/DailyRun.h"
#include "game/rounds/GD.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/Seeds.h"
#include "game/screens/ToastMessageManager.h"

void Open::Awake() {
    if (HighscoreTxt) HighscoreTxt->text = "MY BEST : STAGE " + std::to_string(Seeds::BestRound());
}

bool Open::MayOpen() const {
    return !isOpened && !eng::SceneManager::loadingProgress();
}

void Open::OpenScene() {
    if (!MayOpen()) return;
    isOpened = true;
    eng::SceneManager::LoadScene("Setting");
}

void Open::CheckifFileExists() {
    if (!MayOpen()) return;
    if (eng::Files::Exists(RoundKeys::SaveFilePath())) {
        // Only a run that will load is offered. The check has dealt with one that will not
        // (a damaged file set aside, an unreadable one left alone): the player hears of it
        // here, and a new run starts.
        if (auto saved = GD::CheckSaveFile()) {
            if (SavedRoundTxt)
                SavedRoundTxt->text =
                    "Your run is saved at ROUND " + std::to_string(saved->Sn) + ".";
            CheckBox->SetActive(true);
            // isOpened stays false here, so the button still answers if the dialog is closed
            // without a choice.
            return;
        }
        for (eng::StorageNotice notice : eng::StorageNotices::Take())
            ToastMessageManager::SendToastMessage(ToastMessageManager::NoticeText(notice));
    }
    eng::Prefs::SetBool(RoundKeys::IsContinueKey, false);
    OpenScene2();
}

void Open::OpenScene2() {
    if (!MayOpen()) return;
    eng::Prefs::SetBool(RoundKeys::IsContinueKey, isContinue);
    isOpened = true;
    StartRoutine("Scene2", Scene2());
}

void Open::OpenDaily() {
    if (!MayOpen()) return;
    eng::Prefs::SetBool(RoundKeys::IsContinueKey, false);
    daily::Begin();
    isOpened = true;
    StartRoutine("Scene2", Scene2());
}

std::string Open::LoadingPercent(float p) {
    // Progress is scaled so that 0.9 is the full bar: 0.45 gives 50 and 0.9 gives 100.
    const long percent = std::lround(p * 1000.0f / 9.0f);
    return percent == 0 ? std::string() : std::to_string(percent);
}

eng::Routine Open::Scene2() {
    if (CheckBox) CheckBox->SetActive(false);
    if (LoadingPanel) LoadingPanel->SetActive(true);
    auto op = eng::SceneManager::LoadSceneAsync("PlayScene");
    for (;;) {
        const float p = op->progress;
        eng::Debug::Log(std::to_string(p) + " is Done");
        if (LoadingFillAmt) LoadingFillAmt->fillAmount = std::clamp(p * 10.0f / 9.0f, 0.0f, 1.0f);
        if (LoadingTXT) LoadingTXT->text = LoadingPercent(p);
        // Tested after the bar and text are set, so they reach full before the routine ends.
        if (p >= 0.9f) break;
        co_await eng::NextFrame();
    }
}
