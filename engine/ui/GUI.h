#pragma once
// Immediate-mode overlay labels, called from Component::OnGUI. Rectangles and font sizes
// are in window pixels (origin top left); the labels of a frame are drawn over everything.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

namespace eng {

struct DrawList;

class GUI {
  public:
    static void Label(Rect r, std::string text, int fontSize, Color c,
                      TextAnchor alignment = TextAnchor::UpperLeft);

    // Frame side: drop last frame's labels, and draw this frame's.
    static void BeginFrame();
    static void Draw(DrawList& out);
};

}  // namespace eng
