/*
 * Defines the shared slot flag; the reset hook restores its starting true.
 */
#include "game/common/Swap.h"

#include "engine/core/ProgramState.h"

bool Swap::isZero = true;

static eng::ResetHook hook([] { Swap::isZero = true; });
