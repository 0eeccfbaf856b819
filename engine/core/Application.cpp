#include "engine/core/Application.h"

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
bool quitting = false;
ResetHook hook([] { quitting = false; });
}  // namespace

void Application::Quit() {
    quitting = true;
}

bool Application::quitRequested() {
    return quitting;
}

}  // namespace eng
