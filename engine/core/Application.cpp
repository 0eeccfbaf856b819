#include "engine/core/Application.h"

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
bool quitting = false;
bool quittable = true;  // a property of the platform, set once: not a program state
ResetHook hook([] { quitting = false; });
}  // namespace

void Application::Quit() {
    quitting = true;
}

bool Application::quitRequested() {
    return quitting;
}

bool Application::canQuit() {
    return quittable;
}

void Application::SetCanQuit(bool can) {
    quittable = can;
}

}  // namespace eng
