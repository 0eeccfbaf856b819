#pragma once
// The parts every layout of the 1280x720 reference canvas is built from: an element placed
// by one anchor, an element that fills its parent, and a picture on an element. The HUD and
// the in-play screens share them.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Scene;
class Transform;
}  // namespace eng

namespace content::ui_parts {

// Gives `go` a rect of `size` whose `pivot` sits `position` from the `anchor` point of its
// parent; or one that fills its parent.
eng::RectTransform* Place(eng::GameObject* go, eng::Vec2 anchor, eng::Vec2 pivot,
                          eng::Vec2 position, eng::Vec2 size);
eng::RectTransform* Fill(eng::GameObject* go);
// A new element placed so, or filling its parent.
eng::GameObject* Element(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                         eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 position, eng::Vec2 size);
eng::GameObject* Stretched(eng::Scene& scene, const std::string& name, eng::Transform* parent);
// `raycast`: the picture takes the touches that land on it.
eng::Image* Picture(eng::GameObject* go, eng::SpriteRef sprite, bool raycast = false);

}  // namespace content::ui_parts
