#pragma once
// The scene's toast popper: every short message to the player is one toast made from the
// template under this object. Toasts stack downwards from the template's own place, newest
// last, so two messages of one frame are both read; a message that is still on screen when
// it comes again is refreshed in place rather than stacked twice. A message sent while the
// scene changes (in that frame or the one before) is shown again by the next scene's popper,
// which is where the player will be looking.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/storage/StorageNotices.h"

class ToastMessageManager : public eng::Component {
  public:
    static ToastMessageManager* TMM;
    eng::Template ToastMessagePrefab;  // its first child carries the text label
    float spacing = 60;                // from one stacked toast's place to the next
    int maxShown = 3;                  // a further message lets the oldest go at once

    static void SendToastMessage(const std::string& str);

    // Every text sent since the last call, oldest first (the console reports them as
    // events); unread, only the latest 4096 are kept.
    static std::vector<std::string> TakeSent();

    void Awake() override;
    // Not at creation (the scene sets the template after that): shows what an earlier
    // scene left, and tells the player, once, of a file of theirs that could not be read or
    // was set aside (eng::StorageNotices); later notices (a failed write) every frame.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The toast for a storage notice.
    static const char* NoticeText(eng::StorageNotice notice);

  private:
    struct Shown {
        eng::Ref<eng::GameObject> toast;
        std::string text;
    };

    void Show(const std::string& str);
    void ShowStorageNotices();
    std::vector<Shown>& Live();

    std::vector<Shown> shown_;  // oldest first
    float firstY_ = 0;          // the template's own place: the top of the stack
};
