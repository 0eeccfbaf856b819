#include "game/rounds/FocusSave.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/RoundKeys.h"

void FocusSave::Update() {
    if (!eng::Input::focusChangedThisFrame()) return;
    if (eng::Input::hasFocus())
        Release();
    else
        Keep();
}

void FocusSave::Keep() {
    GameManager* gm = GetComponent<GameManager>();
    if (left_ || written_ || !gm || !gm->SaveAccepted()) return;
    const std::string path = RoundKeys::SaveFilePath();
    eng::Files::ReadResult before = eng::Files::Read(path);
    // A file that is there but cannot be read is never written over.
    if (before.status == eng::Files::ReadStatus::Unreadable) return;
    if (!eng::Files::WriteAllText(path, GameManager::abc)) return;
    written_ = GameManager::abc;
    previous_.reset();
    if (before.status == eng::Files::ReadStatus::Read) previous_ = std::move(before.text);
    eng::Debug::Log("focus lost: the run is kept in " + path);
}

void FocusSave::Release() {
    if (!written_) return;
    const std::string path = RoundKeys::SaveFilePath();
    // What changed the file since (a game over deleted it) has the last word.
    std::optional<std::string> now = eng::Files::ReadAllText(path);
    if (now == written_) {
        // A put-back that fails keeps both, to try again at the next release.
        const bool restored =
            previous_ ? eng::Files::WriteAllText(path, *previous_) : eng::Files::Delete(path);
        if (!restored && eng::Files::Exists(path)) return;
    }
    Forget();
}

void FocusSave::Leave(bool saved) {
    if (saved)
        Forget();
    else
        Release();
    left_ = true;
}

void FocusSave::Forget() {
    written_.reset();
    previous_.reset();
}
