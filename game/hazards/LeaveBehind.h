#pragma once
// A floor trap that strikes goes at once, so that it strikes once; the picture of what struck
// (the web, the spikes) stays where it is and fades over a second, so that the player sees
// what hit them.
namespace eng {
class GameObject;
}

void LeaveBehind(eng::GameObject* look);
