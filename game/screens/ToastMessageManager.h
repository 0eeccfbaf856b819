#pragma once
// The scene's toast popper: every short message to the player is one toast made from the
// template under this object. No queue and no merging: each call shows one more toast.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/storage/StorageNotices.h"

class ToastMessageManager : public eng::Component {
  public:
    static ToastMessageManager* TMM;
    eng::Template ToastMessagePrefab;  // its first child carries the text label

    static void SendToastMessage(const std::string& str);

    // Every text sent since the last call (the console reports them as events).
    static std::vector<std::string> TakeSent();

    void Awake() override;
    // Tells the player, once, of a file of theirs that could not be read or was set aside
    // (eng::StorageNotices): the first screen with a toast popper shows it.
    void Start() override;
    void OnDestroy() override;

    // The toast for a storage notice.
    static const char* NoticeText(eng::StorageNotice notice);
};
