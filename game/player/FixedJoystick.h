#pragma once
// The stick whose base stays where the scene puts it: the play scene's two sticks.
#include "game/player/Joystick.h"

class FixedJoystick : public Joystick {};
