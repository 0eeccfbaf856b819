#pragma once
// What a pointer event tells the component that receives it. Positions are in canvas
// reference pixels, origin top left, y down.
#include "engine/core/Math.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    bool mouse = false;                    // the mouse, not a finger
    Vec2 position;                         // where the touch is now
    Vec2 delta;                            // moved since the previous event of this touch
    Vec2 pressPosition;                    // where the touch began
    GameObject* pointerPress = nullptr;    // the object that took the touch; gets all its events
    GameObject* pointerCurrent = nullptr;  // the topmost raycast target under `position` now
    bool cancelled = false;  // an up because the system took the touch: let go, act on nothing
};

}  // namespace eng
