#include "game/screens/ToastMessageManager.h"

#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

ToastMessageManager* ToastMessageManager::TMM = nullptr;

namespace {
std::vector<std::string> sent;
}

static eng::ResetHook hook([] {
    ToastMessageManager::TMM = nullptr;
    sent.clear();
});

void ToastMessageManager::Awake() {
    eng::Time::timeScale = 1;
    TMM = this;
}

void ToastMessageManager::Start() {
    for (eng::StorageNotice notice : eng::StorageNotices::Take())
        SendToastMessage(NoticeText(notice));
}

const char* ToastMessageManager::NoticeText(eng::StorageNotice notice) {
    switch (notice) {
        case eng::StorageNotice::PrefsUnreadable:
            return "Progress unreadable: defaults.";
        case eng::StorageNotice::PrefsDamaged:
            return "Damaged progress was set aside.";
        case eng::StorageNotice::SaveUnreadable:
            return "The saved game could not be read.";
        case eng::StorageNotice::SaveDamaged:
            return "Saved game damaged: a new run.";
    }
    return "";
}

void ToastMessageManager::OnDestroy() {
    if (TMM == this) TMM = nullptr;
}

void ToastMessageManager::SendToastMessage(const std::string& str) {
    sent.push_back(str);
    eng::GameObject* toast = eng::InstantiateUnder(TMM->ToastMessagePrefab, TMM->transform());
    eng::Transform* label = toast->transform()->GetChild(0);
    label->gameObject()->GetComponent<eng::Text>()->text = str;
}

std::vector<std::string> ToastMessageManager::TakeSent() {
    return std::exchange(sent, {});
}
