#pragma once
// The menus' building blocks, in the play screen's look: bold white text with a dark
// outline, navy plates with a pale rim, the orange of the attack stick for the button that
// moves the player on, the round banner's gold for headings. Sizes are in the 1280x720
// reference canvas; at phone size 28 px is the smallest text worth reading.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace eng

namespace content::menu {

inline const eng::Color kGold = eng::Color::RGB(0xffd25a);
inline const eng::Color kPale = eng::Color::RGB(0xc8d2ea);

// The menus' world: a camera over the night sky of the first rounds.
void SkyCamera(eng::Scene& scene);
// A screen-overlay canvas over the whole screen.
eng::GameObject* Canvas(eng::Scene& scene, const std::string& name, int sortingOrder);
// An element placed by one anchor point of its parent.
eng::GameObject* Element(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                         eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                         eng::Vec2 pivot = {0.5f, 0.5f});
// An element covering its parent.
eng::GameObject* Stretch(eng::Scene& scene, const std::string& name, eng::Transform* parent);
// A bold outlined label on `go`.
eng::Text* Label(eng::GameObject* go, int fontSize, const std::string& text,
                 eng::Color color = {1, 1, 1, 1});
// A label element of its own.
eng::Text* AddLabel(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                    eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, int fontSize,
                    const std::string& text, eng::Color color = {1, 1, 1, 1});
// A picture element that does not take touches.
eng::GameObject* Picture(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                         eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                         eng::SpriteRef sprite);

enum class Plate { Primary, Secondary };
// A button with a plate and a label; its first child is the label.
eng::GameObject* Button(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                        eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                        const std::string& text, Plate plate, std::function<void()> onClick);
// A navy panel of this size.
eng::GameObject* Panel(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                       eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
// A full-screen dark veil that takes every touch, for a dialog over a screen; inactive.
eng::GameObject* Modal(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                       float darkness = 0.72f);

// The rounded plate pictures, drawn once per size.
eng::SpriteRef PlatePicture(eng::Vec2 size, Plate plate);
eng::SpriteRef PanelPicture(eng::Vec2 size);

}  // namespace content::menu
