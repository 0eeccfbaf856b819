#pragma once
// Axis restriction of a stick's Horizontal and Vertical values.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };
