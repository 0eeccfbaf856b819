#include "game/screens/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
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

namespace {

constexpr float kHudTextSize = 32;    // reference pixels, as the HUD's banners
constexpr eng::Vec2 kPlace{24, 100};  // reference pixels: under the hearts and bolts
const eng::Color kFigures(1, 0.96f, 0.77f, 1);
const eng::Color kRing(0, 0, 0, 0.85f);

}  // namespace

int FPSDisplay::FontSize(float layoutScale) {
    const int least = eng::Canvas::screenHeight() * 2 / 100;
    const int hud = static_cast<int>(std::lround(kHudTextSize * layoutScale));
    return std::max(least, hud);
}

void FPSDisplay::OnGUI() {
    if (!shown) return;
    // In the units of the HUD's canvas, which may lay out upright.
    const eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
    const float scale = canvas ? canvas->layoutScale() : eng::Canvas::scaleFactor();
    const int size = FontSize(scale);
    const eng::Vec2 at = kPlace * scale;
    // The box is wider and taller than the text needs, so no figure is ever cut off.
    const float w = static_cast<float>(eng::Canvas::screenWidth()) - at.x;
    const float h = static_cast<float>(size) * 1.6f;
    const std::string text = Text(deltaTime);
    const float ring = std::max(1.0f, static_cast<float>(size) / 14.0f);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy)
                eng::GUI::Label({at.x + dx * ring, at.y + dy * ring, w, h}, text, size, kRing,
                                eng::TextAnchor::UpperLeft);
    eng::GUI::Label({at.x, at.y, w, h}, text, size, kFigures, eng::TextAnchor::UpperLeft);
}

std::string FPSDisplay::Text(float deltaTime) {
    const float ms = deltaTime * 1000.0f;
    // A duration of 0.02 reads "20.0 ms (50 fps)"; zero, as before the first frame, gives 0 fps.
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", ms, fps);
    return text;
}
