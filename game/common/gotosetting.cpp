/*
 * Defines the run-wide seed count and ending flag, with a hook that clears both.
 */
#include "game/common/gotosetting.h"

#include "engine/core/ProgramState.h"

int gotosetting::SeedCnt = 0;
bool gotosetting::isEnding = false;

static eng::ResetHook hook([] {
    gotosetting::SeedCnt = 0;
    gotosetting::isEnding = false;
});
