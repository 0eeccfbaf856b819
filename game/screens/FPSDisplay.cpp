/*
 * Update keeps a running average of the frame time even while the overlay is hidden, so the figure
 * is settled when it appears; OnGUI formats and draws it.
 */
#include "game/screens/FPSDisplay.h"

#include <cstdio>

#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"

bool FPSDisplay::shown = false;

static eng::ResetHook hook([] { FPSDisplay::shown = false; });

void FPSDisplay::Update() {
    // Moves a tenth of the way to the new frame: from 0.016 s, one frame of 0.116 s gives 0.026.
    // Unscaled time keeps it measuring in a pause.
    deltaTime += (eng::Time::unscaledDeltaTime - deltaTime) * 0.1f;
}

void FPSDisplay::OnGUI() {
    if (!shown) return;
    const int w = eng::Canvas::screenWidth();
    const int h = eng::Canvas::screenHeight() * 2 / 100;
    const std::string text = Text(deltaTime);
    // A pale copy a pixel off keeps the dark blue figures readable over a dark sky.
    eng::GUI::Label({1, 1, static_cast<float>(w), static_cast<float>(h)}, text, h,
                    eng::Color(1, 1, 1, 0.7f), eng::TextAnchor::UpperLeft);
    eng::GUI::Label({0, 0, static_cast<float>(w), static_cast<float>(h)}, text, h,
                    eng::Color(0, 0, 0.5f, 1), eng::TextAnchor::UpperLeft);
}

std::string FPSDisplay::Text(float deltaTime) {
    const float ms = deltaTime * 1000.0f;
    // A duration of 0.02 reads "20.0 ms (50 fps)"; zero, as before the first frame, gives 0 fps.
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", ms, fps);
    return text;
}
