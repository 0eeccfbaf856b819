#pragma once
// Building blocks of the in-play screens in the 1280x720 reference canvas: elements,
// labels, pill buttons, the dimmed backdrop that takes every touch, windows, and the
// "show" pop that every screen plays as it opens.
#include <functional>
#include <string>

#include "content/arena/UiParts.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
enum class TextAnchor;
}  // namespace eng

namespace content::screen_kit {

inline const eng::Color kGreen = eng::Color::RGB(0x36c45a);
inline const eng::Color kBlue = eng::Color::RGB(0x3f7fe0);
inline const eng::Color kRed = eng::Color::RGB(0xd9534a);
inline const eng::Color kGrey = eng::Color::RGB(0x6d7390);
inline const eng::Color kGold = eng::Color::RGB(0xffd257);

using ui_parts::Element;
using ui_parts::Picture;
using ui_parts::Stretched;

// A bold label with an outline, filling its element.
eng::Text* Label(eng::GameObject* go, int size, eng::TextAnchor alignment,
                 eng::Color color = {1, 1, 1, 1});
eng::Text* LabelAt(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                   eng::Vec2 position, eng::Vec2 size, int fontSize,
                   eng::Color color = {1, 1, 1, 1});

// A pill button named `name` at `position` (centre, from the parent's centre) whose label
// shows `text`; `click` runs on a tap.
struct PillButton {
    eng::GameObject* object;
    eng::Text* label;
};
PillButton Pill(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                eng::Vec2 position, eng::Vec2 size, const std::string& text, eng::Color tint,
                std::function<void()> click);

// Moves a seed counter (BuildSeedLabel's) left of the HUD's pause button, which shows
// dimmed under a screen.
void KeepClearOfPauseButton(eng::Text* seedLabel);

// A card's text label over the dark panel at the bottom of a card picture.
eng::Text* CardLabel(eng::Scene& scene, eng::Transform* card);

// The full-screen panel of a screen: inactive, with a dimmed backdrop that takes every
// touch (so the sticks and buttons under it do nothing), and a window in the middle.
struct Screen {
    eng::GameObject* panel;
    eng::Transform* window;
};
Screen BuildScreen(eng::Scene& scene, eng::Transform* canvas, const std::string& name,
                   eng::Vec2 windowSize, float dim = 0.72f);
// A screen whose layout needs more room than an upright screen has (cards in a row, two
// columns) shrinks there until `room` fits: whole, and smaller.
void KeepWhole(const Screen& screen, eng::Vec2 room);
// Where an element's centre sits instead on a canvas that lays out upright: the screens
// whose cards stand in a row sideways stack them there, at full size.
void PlaceUpright(eng::GameObject* element, eng::Vec2 position);
// The panel's animator: the window pops in, in real time, each time the panel is shown;
// with a trigger name, the pop waits for that trigger instead.
void AddShowAnimation(eng::GameObject* panel, const std::string& trigger = {});

}  // namespace content::screen_kit
