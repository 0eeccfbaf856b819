#pragma once
// The frame-time overlay: a smoothed frame duration, drawn at the top left under the
// hearts and bolts while it is shown (off by default; F3 toggles it on a desktop). It reads
// at the HUD's own text size: light figures ringed in black, over any sky or floor.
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
    // The font size in window pixels: the HUD's text size on this screen, whose canvas has
    // `layoutScale` window pixels per unit, and never less than a fiftieth of the screen's
    // height.
    static int FontSize(float layoutScale);
};
