#pragma once
// The scene's toast popper: every short message to the player is one toast made from the
// template under this object. No queue and no merging: each call shows one more toast.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class ToastMessageManager : public eng::Component {
  public:
    static ToastMessageManager* TMM;
    eng::Template ToastMessagePrefab;  // its first child carries the text label

    static void SendToastMessage(const std::string& str);

    // Every text sent since the last call (the console reports them as events).
    static std::vector<std::string> TakeSent();

    void Awake() override;
    void OnDestroy() override;
};
