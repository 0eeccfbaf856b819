#include "game/screens/ToastMessageManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LatestRecord.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ToastMessageManager* ToastMessageManager::TMM = nullptr;

namespace {

// What was sent since the console last took it (a windowed game keeps only the latest).
eng::LatestRecord<std::string, 4096> sent;

// Messages of this frame and the one before: a popper that goes takes them along.
struct Recent {
    std::string text;
    int64_t frame;
};
std::vector<Recent> recent;
// Messages for the next popper: sent while none was open, or just before the last one went.
// A scene that takes long to come (or has no popper) lets them lapse: stale news misleads.
struct Carried {
    std::string text;
    double since;
};
std::vector<Carried> carried;
constexpr double kCarriedSeconds = 2;

void ForgetOlderThanLastFrame() {
    std::erase_if(recent, [](const Recent& r) { return r.frame < eng::Time::frameCount - 1; });
}

// How far a stacked toast moves towards its place per second: quick, but seen to move.
constexpr float kSlideRate = 14;

}  // namespace

static eng::ResetHook hook([] {
    ToastMessageManager::TMM = nullptr;
    sent.Clear();
    recent.clear();
    carried.clear();
});

void ToastMessageManager::Awake() {
    eng::Time::timeScale = 1;
    TMM = this;
}

// Not at creation: the scene sets the template after that.
void ToastMessageManager::Start() {
    for (const Carried& c : std::exchange(carried, {}))
        if (eng::Time::realtime - c.since <= kCarriedSeconds) Show(c.text);
    ShowStorageNotices();
}

void ToastMessageManager::ShowStorageNotices() {
    for (eng::StorageNotice notice : eng::StorageNotices::Take())
        SendToastMessage(NoticeText(notice));
}

const char* ToastMessageManager::NoticeText(eng::StorageNotice notice) {
    switch (notice) {
        case eng::StorageNotice::PrefsUnreadable:
            return "Progress unreadable.";
        case eng::StorageNotice::PrefsDamaged:
            return "Progress file damaged.";
        case eng::StorageNotice::SaveUnreadable:
            return "Saved game unreadable.";
        case eng::StorageNotice::SaveDamaged:
            return "Saved game damaged.";
        case eng::StorageNotice::PrefsNotKept:
            return "Progress not kept yet.";
        case eng::StorageNotice::RecordsUnreadable:
            return "Records unreadable.";
        case eng::StorageNotice::RecordsDamaged:
            return "Records file damaged.";
    }
    return "";
}

void ToastMessageManager::OnDestroy() {
    if (TMM != this) return;
    TMM = nullptr;
    // The scene is going: what it was about to show, the next one shows.
    ForgetOlderThanLastFrame();
    for (const Recent& r : std::exchange(recent, {}))
        carried.push_back({r.text, eng::Time::realtime});
}

void ToastMessageManager::SendToastMessage(const std::string& str) {
    sent.Add(str);
    if (!TMM) {
        carried.push_back({str, eng::Time::realtime});
        return;
    }
    ForgetOlderThanLastFrame();
    recent.push_back({str, eng::Time::frameCount});
    TMM->Show(str);
}

std::vector<std::string> ToastMessageManager::TakeSent() {
    return sent.Take();
}

std::vector<ToastMessageManager::Shown>& ToastMessageManager::Live() {
    std::erase_if(shown_, [](const Shown& s) { return !s.toast || s.toast->isDestroyed(); });
    return shown_;
}

void ToastMessageManager::Show(const std::string& str) {
    std::vector<Shown>& live = Live();
    auto same =
        std::find_if(live.begin(), live.end(), [&](const Shown& s) { return s.text == str; });
    if (same != live.end()) {
        // Again while it shows: the same toast starts over where it is.
        if (auto* animator = same->toast->GetComponent<eng::Animator>())
            animator->Play(animator->currentStateName());
        return;
    }
    while (!live.empty() && static_cast<int>(live.size()) >= maxShown) {
        eng::Destroy(live.front().toast.get());
        live.erase(live.begin());
    }
    eng::GameObject* toast = eng::InstantiateUnder(ToastMessagePrefab, transform());
    eng::Transform* label = toast->transform()->GetChild(0);
    label->gameObject()->GetComponent<eng::Text>()->text = str;
    // A new toast appears in its own place at once; only the older ones slide.
    if (auto* rt = toast->GetComponent<eng::RectTransform>()) {
        firstY_ = rt->anchoredPosition.y;
        rt->anchoredPosition.y = firstY_ - spacing * static_cast<float>(live.size());
    }
    live.push_back({toast, str});
}

void ToastMessageManager::LateUpdate() {
    // A write that fails mid-scene is told while the scene is on.
    ShowStorageNotices();
    std::vector<Shown>& live = Live();
    const float step = 1 - std::exp(-kSlideRate * eng::Time::unscaledDeltaTime);
    for (size_t i = 0; i < live.size(); ++i) {
        auto* rt = live[i].toast->GetComponent<eng::RectTransform>();
        if (!rt) continue;
        const float target = firstY_ - spacing * static_cast<float>(i);
        rt->anchoredPosition.y += (target - rt->anchoredPosition.y) * step;
    }
}
