#pragma once
// Templates (prefabs): a function that builds an object tree with its components and
// their editor values. Instantiate runs it, places the result, then wakes the tree.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace eng {

using Template = std::function<void(GameObject& root)>;

// Builds `tmpl` into a new object at `position`/`rotation` (world), under `parent` when
// given, in the parent's scene or the active scene. Awake and OnEnable have run when it
// returns.
GameObject* Instantiate(const Template& tmpl, Vec3 position = {}, Quat rotation = {},
                        Transform* parent = nullptr);
// Same, keeping the template's own local placement under `parent`.
GameObject* InstantiateUnder(const Template& tmpl, Transform* parent);

// An empty active object in the active scene.
GameObject* CreateObject(std::string name, Transform* parent = nullptr);

void Destroy(GameObject* obj, float delaySeconds = 0);
inline void Destroy(Component* c, float delaySeconds = 0) {
    if (c) Destroy(c->gameObject(), delaySeconds);
}

// Keeps a root object alive across scene changes.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace eng
