#include "game/hazards/WindTrap.h"

#include "engine/core/ProgramState.h"

float WindTrap::windXinfluence = 0;

static eng::ResetHook hook([] { WindTrap::windXinfluence = 0; });
