#pragma once
// Puts the modules together into the frame the architecture describes: input and UI
// events, physics, updates, routines, late updates, delayed calls, removals, render.
#include "engine/render/DrawList.h"

namespace eng {

class Engine {
  public:
    // Installs the module hooks into the frame loop. Safe to call more than once.
    static void Init();
    // One frame: this frame's input, then Runtime::Step.
    static void Frame(double realDt);
    // The clocks as at the program's start: the time, the frame count and the physics
    // clock's owed time (a run that starts as if the program had just begun).
    static void RestartClocks();
    // Draws the world, the canvases and the overlay labels into `out` (its size set).
    static void Render(DrawList& out);
    // Whether an audio device mixes the sources (else voices advance with the frames).
    static void SetAudioDeviceOpen(bool open);
};

}  // namespace eng
