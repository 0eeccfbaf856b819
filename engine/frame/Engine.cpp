/*
 * Joins input, UI events, physics and audio to Runtime's frame loop, and draws the result. Init
 * has to come before the first Frame, or neither UI events nor physics take part. Frame settles
 * the input first, so the hooks reached through Runtime::Step read this frame's lists. The physics
 * step count is worked out once a frame and shared between scenes.
 */
#include "engine/frame/Engine.h"

#include "engine/audio/Mixer.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/frame/FixedStep.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RenderUI.h"

namespace eng {

namespace {
bool initialised = false;
bool audioDevice = false;

FixedStep physicsClock;
int64_t clockedFrame = -1;  // the frame whose steps `clockedSteps` counts
int clockedSteps = 0;
ResetHook hook([] {
    physicsClock.Reset();
    clockedFrame = -1;
});

// The steps this frame pays for, the same for every scene's world.
int PhysicsStepsThisFrame() {
    // Take spends owed time, so another scene in the same frame must reuse the count; a second
    // call would add deltaTime again.
    if (clockedFrame != Time::frameCount) {
        clockedFrame = Time::frameCount;
        clockedSteps = physicsClock.Take(Time::deltaTime, Time::timeScale);
    }
    return clockedSteps;
}

void StepPhysics(Scene& s) {
    for (int i = PhysicsStepsThisFrame(); i > 0; --i) PhysicsStep(s, FixedStep::kStep);
}
}  // namespace

void Engine::Init() {
    if (initialised) return;
    initialised = true;
    Runtime::AddHook(FramePhase::Input, [](Scene& s) { UIProcessEvents(s); });
    Runtime::AddHook(FramePhase::Physics, StepPhysics);
}

void Engine::Frame(double realDt) {
    Input::BeginFrame();
    Runtime::Step(realDt);
    if (!audioDevice) Mixer::AdvanceWithoutDevice(Time::unscaledDeltaTime);
}

void Engine::RestartClocks() {
    Time::RestartClocks();
    physicsClock.Reset();
    // Forces a new Take even when the restarted frame count equals the one last clocked.
    clockedFrame = -1;
}

void Engine::Render(DrawList& out) {
    out.Clear();
    Canvas::SetScreenSize(out.width, out.height);
    Fonts::CheckAtlases();
    RenderWorld(out, WorldCanvasLayers());
    RenderUI(out);
}

void Engine::SetAudioDeviceOpen(bool open) {
    audioDevice = open;
    Mixer::SetDeviceOpen(open);
}

}  // namespace eng
