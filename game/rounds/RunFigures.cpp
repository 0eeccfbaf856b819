/*
 * Zeroes the run's figures, on request and through a reset hook.
 */
#include "game/rounds/RunFigures.h"

#include "engine/core/ProgramState.h"

static eng::ResetHook hook([] { RunFigures::Reset(); });

void RunFigures::Reset() {
    rounds = 0;
    seconds = 0;
    defeated = 0;
    bosses = 0;
}
