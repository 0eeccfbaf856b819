#pragma once
// The frame-time overlay: a smoothed frame duration, drawn at the top of the screen while
// it is shown (off by default; F3 toggles it on a desktop).
#include <string>

#include "engine/core/Component.h"

class FPSDisplay : public eng::Component {
  public:
    float deltaTime = 0;  // smoothed real frame duration, seconds
    static bool shown;

    void Update() override;
    void OnGUI() override;

    // "{ms:0.0} ms ({fps:0.} fps)" for a frame duration in seconds.
    static std::string Text(float deltaTime);
};
