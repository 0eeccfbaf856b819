/*
 * Numbers renderers as they are constructed; the reset hook restarts the count at zero.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
uint64_t nextCreationOrder = 0;
ResetHook hook([] { nextCreationOrder = 0; });
}  // namespace

Renderer::Renderer() : creationOrder_(nextCreationOrder++) {}

}  // namespace eng
