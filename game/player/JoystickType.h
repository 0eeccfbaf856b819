#pragma once
// The three behaviours the variable stick switches between.
enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };
