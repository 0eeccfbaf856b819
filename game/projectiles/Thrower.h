#pragma once
// Names who threw a projectile or opened a hole just made (HitSource.h's names), on
// whichever thrown thing it is, so that the hit it deals says where it came from.
#include <string>

namespace eng {
class GameObject;
}

void SetThrower(eng::GameObject& shot, const std::string& thrower);
