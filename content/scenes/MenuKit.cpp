/*
 * Builds menu elements in layers: an object is created under its parent, given a RectTransform by
 * one shared helper, and then given its image, text or click. The richer pieces are made from the
 * simpler ones, so a button is a placed element with a plate picture and a stretched label inside.
 * Plates and panels are painted in code and kept in static maps by size, so menus that use the
 * same sizes share pictures. The functions return the object or its text, and callers adjust that
 * further after the call.
 */
#include "content/scenes/MenuKit.h"

#include <cmath>
#include <map>
#include <tuple>

#include "content/arena/ArenaObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::menu {

namespace {

using eng::Color;
using eng::Paint;
using eng::Vec2;

const Color kNavy = Color::RGB(0x141a2e);

// Adds the RectTransform, so it is meant to run once per object. With equal anchors the size is
// the element's own; with anchors at opposite corners it is added to the parent's size, which is
// why the stretched callers pass zero.
eng::RectTransform* Place(eng::GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                          Vec2 position, Vec2 size) {
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// Fractional sizes are rounded up, so that the bitmap is never smaller than the shape painted into
// it.
eng::SpriteRef Draw(Vec2 size, float radius, const Paint& fill, Color rim, float rimWidth) {
    const int w = static_cast<int>(std::ceil(size.x)), h = static_cast<int>(std::ceil(size.y));
    // The painter captures copies, so it holds no reference to this call's locals whenever it is
    // run.
    auto paint = [size, radius, fill, rim, rimWidth](eng::PixelCanvas& c) {
        // A margin of 4 on each side leaves room for the rim and the shadow, so the visible plate
        // is 8 smaller than its element: 226 by 88 shows 218 by 80. The shadow goes down first,
        // then the fill, and the rim last so that nothing covers it.
        const Vec2 at{4, 4};
        const Vec2 inner{size.x - 8, size.y - 8};
        c.Shadow(eng::Shape::RoundedRect(at, inner, radius), {0, 4}, 5, Color(0, 0, 0, 0.45f));
        c.FillRoundedRect(at, inner, radius, fill);
        c.Stroke(eng::Shape::RoundedRect(at, inner, radius), rimWidth, rim);
    };
    return eng::MakePaintedSprite(w, h, paint, 100, {0.5f, 0.5f}, "menu plate");
}

}  // namespace

void SkyCamera(eng::Scene& scene) {
    eng::GameObject* camera = scene.Create("Main Camera");
    // Uses the same height and size constants as the play scene's camera, so the shared backdrop
    // sits in the frame the same way.
    camera->transform()->SetPosition({0, kCameraY, -10});
    auto* cam = camera->AddComponent<eng::Camera>();
    cam->orthographicSize = kCameraSize;
    cam->backgroundColor = Color::RGB(0x05060a);
    BuildBackdrop(scene);
}

eng::GameObject* Canvas(eng::Scene& scene, const std::string& name, int sortingOrder) {
    eng::GameObject* go = scene.Create(name);
    // A higher order draws over a lower one: the lobby's toasts at 50 stay above its menus at 0.
    go->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    Place(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return go;
}

eng::GameObject* Element(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                         Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    eng::GameObject* go = scene.Create(name, parent);
    Place(go, anchor, anchor, pivot, position, size);
    return go;
}

eng::GameObject* Stretch(eng::Scene& scene, const std::string& name, eng::Transform* parent) {
    eng::GameObject* go = scene.Create(name, parent);
    Place(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return go;
}

eng::Text* Label(eng::GameObject* go, int fontSize, const std::string& text, Color color) {
    auto* label = go->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->alignment = eng::TextAnchor::MiddleCenter;
    label->color = color;
    label->effect = eng::Text::Effect::Outline;
    label->effectColor = Color(0, 0, 0, 0.75f);
    label->effectDistance = {2, -2};
    return label;
}

eng::Text* AddLabel(eng::Scene& scene, const std::string& name, eng::Transform* parent, Vec2 anchor,
                    Vec2 position, Vec2 size, int fontSize, const std::string& text, Color color) {
    return Label(Element(scene, name, parent, anchor, position, size), fontSize, text, color);
}

eng::GameObject* Picture(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                         Vec2 anchor, Vec2 position, Vec2 size, eng::SpriteRef sprite) {
    eng::GameObject* go = Element(scene, name, parent, anchor, position, size);
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = std::move(sprite);
    img->preserveAspect = true;
    // Lets a touch pass to what lies beneath, which a picture placed on a button depends on.
    img->raycastTarget = false;
    return go;
}

eng::GameObject* Button(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                        Vec2 anchor, Vec2 position, Vec2 size, const std::string& text, Plate plate,
                        std::function<void()> onClick) {
    eng::GameObject* go = Element(scene, name, parent, anchor, position, size);
    go->AddComponent<eng::Image>()->sprite = PlatePicture(size, plate);
    // Text takes 42% of the plate's height, rounded down and capped at 44: a height of 88 gives
    // 36, while 110 would give 46 and is held at 44.
    const int fontSize = static_cast<int>(std::min(44.0f, size.y * 0.42f));
    Label(Stretch(scene, "Label", go->transform()), fontSize, text);
    // May be empty: the lobby passes nullptr and assigns the click later.
    go->AddComponent<eng::Button>()->onClick = std::move(onClick);
    return go;
}

eng::GameObject* Panel(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                       Vec2 anchor, Vec2 position, Vec2 size) {
    eng::GameObject* go = Element(scene, name, parent, anchor, position, size);
    go->AddComponent<eng::Image>()->sprite = PanelPicture(size);
    return go;
}

eng::GameObject* Modal(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                       float darkness) {
    eng::GameObject* go = Stretch(scene, name, parent);
    go->AddComponent<eng::Image>()->color = Color(0.01f, 0.02f, 0.05f, darkness);
    // Content can still be parented to it while it is inactive, and appears together with it.
    go->SetActive(false);
    return go;
}

eng::SpriteRef PlatePicture(Vec2 size, Plate plate) {
    static std::map<std::tuple<int, int, int>, eng::SpriteRef> drawn;
    // The key drops fractions, so sizes that differ only after the point share the picture drawn
    // first.
    auto key = std::make_tuple(static_cast<int>(size.x), static_cast<int>(size.y),
                               static_cast<int>(plate));
    // A new key inserts an empty reference, which the branches below fill in place, so the next
    // call with this key returns early.
    eng::SpriteRef& sprite = drawn[key];
    if (sprite) return sprite;
    // Half the height inside the margin gives fully round ends, up to a radius of 30: a plate 64
    // high gets 28, and from 68 upwards the corners stay at 30.
    const float radius = std::min(size.y * 0.5f - 4, 30.0f);
    if (plate == Plate::Primary) {
        sprite = Draw(size, radius,
                      Paint::Linear({0, 0}, {0, size.y},
                                    eng::Gradient(Color::RGB(0xffa04a), Color::RGB(0xe4551e))),
                      Color(1, 0.93f, 0.8f, 0.95f), 3);
    } else {
        sprite = Draw(size, radius,
                      Paint::Linear({0, 0}, {0, size.y},
                                    eng::Gradient(Color::RGB(0x2a3558), Color::RGB(0x182036))),
                      Color(1, 1, 1, 0.75f), 3);
    }
    return sprite;
}

eng::SpriteRef PanelPicture(Vec2 size) {
    static std::map<std::pair<int, int>, eng::SpriteRef> drawn;
    // Panels have a single look, so the size alone is the key.
    eng::SpriteRef& sprite = drawn[{static_cast<int>(size.x), static_cast<int>(size.y)}];
    if (!sprite) sprite = Draw(size, 26, Paint(kNavy.withAlpha(0.92f)), Color(1, 1, 1, 0.28f), 2);
    return sprite;
}

}  // namespace content::menu
