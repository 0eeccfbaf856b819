// The hints' cards: dark plates with a gold rim and the HUD's bold, outlined lettering, each
// sized to its words, above the HUD and under no screen that holds the game (the cards wait
// while one does). The arrow is a gold wedge.
#include "content/hints/HintsContent.h"

#include <string>

#include "content/arena/UiParts.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/PixelCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hints/FirstRunHints.h"
#include "game/player/PadControls.h"
#include "game/screens/PauseGame.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using Side = FirstRunHints::Side;

const Color kGoldRim = Color::RGB(0xffd257);

struct CardLayout {
    Hint hint;
    Vec2 size;
    Side side;
    float raise;
};
// Beside each control where the screen has room, clear of the floor's middle; the attack
// stick's card covers the shield button for a moment early in a run, where it is not needed.
const CardLayout kLayouts[] = {
    {Hint::Move, {280, 58}, Side::Above, 0},    {Hint::Attack, {270, 86}, Side::Above, 0},
    {Hint::Dodge, {300, 86}, Side::Inward, 0},  {Hint::Shield, {230, 86}, Side::Above, 0},
    {Hint::Edge, {330, 114}, Side::Inward, 30}, {Hint::Swap, {210, 86}, Side::Inward, 0},
    {Hint::Save, {300, 114}, Side::Inward, 0},
};

eng::SpriteRef PlatePicture(int w, int h) {
    auto draw = [w, h] {
        eng::PixelCanvas c(w, h);
        const Vec2 min{5, 5}, size{w - 10.0f, h - 10.0f};
        c.Shadow(eng::Shape::RoundedRect(min, size, 16), {0, 3}, 4, Color(0, 0, 0, 0.5f));
        c.FillRoundedRect(min, size, 16, Color(0.06f, 0.07f, 0.13f, 0.92f));
        c.Stroke(eng::Shape::RoundedRect(min, size, 16), 3, kGoldRim);
        return c.Take();
    };
    return eng::MakeLazySprite(w, h, draw, 100, {0.5f, 0.5f}, "hint card");
}

eng::SpriteRef ArrowPicture() {
    static const eng::SpriteRef sprite = [] {
        auto draw = [] {
            eng::PixelCanvas c(32, 28);
            c.FillPolygon({{3, 3}, {29, 3}, {16, 25}}, kGoldRim);
            c.Stroke(eng::Shape::Polygon({{3, 3}, {29, 3}, {16, 25}}), 2,
                     Color(0.06f, 0.07f, 0.13f, 0.9f));
            return c.Take();
        };
        return eng::MakeLazySprite(32, 28, draw, 100, {0.5f, 0.5f}, "hint arrow");
    }();
    return sprite;
}

eng::RectTransform* BuildCard(eng::Scene& scene, eng::Transform* canvas, const CardLayout& l) {
    eng::GameObject* plate =
        ui_parts::Element(scene, std::string("Hint") + std::to_string(static_cast<int>(l.hint)),
                          canvas, {0, 1}, {0.5f, 0.5f}, {}, l.size);
    ui_parts::Picture(plate, PlatePicture(static_cast<int>(l.size.x), static_cast<int>(l.size.y)));
    eng::GameObject* words = ui_parts::Element(scene, "Text", plate->transform(), {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {}, {l.size.x - 26, l.size.y - 14});
    eng::Text* text =
        screen_kit::Label(words, 24, eng::TextAnchor::MiddleCenter, Color::RGB(0xfff3c4));
    text->text = hint_book::Text(l.hint);
    return plate->GetComponent<eng::RectTransform>();
}

}  // namespace

void BuildFirstRunHints(eng::Scene& scene, const PadControls& pad, eng::GameObject* pause) {
    scene.BeginBuild();
    // Over the HUD and the toasts, under nothing: the cards hide while a screen holds the game.
    eng::GameObject* root = scene.CreateOverlay("FirstRunHints");
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->sortingOrder = 40;
    canvas->followsUpright = true;  // as the HUD it points at
    ui_parts::Fill(root);
    auto* hints = root->AddComponent<FirstRunHints>();
    for (const CardLayout& l : kLayouts) {
        FirstRunHints::Card& card = hints->cards[static_cast<size_t>(l.hint)];
        card.plate = BuildCard(scene, root->transform(), l);
        card.side = l.side;
        card.raise = l.raise;
    }
    eng::GameObject* arrow =
        ui_parts::Element(scene, "Arrow", root->transform(), {0, 1}, {0.5f, 0.5f}, {}, {32, 28});
    ui_parts::Picture(arrow, ArrowPicture());
    hints->arrow = arrow->GetComponent<eng::RectTransform>();
    hints->moveStick = pad.moveStick;
    hints->attackStick = pad.attackStick;
    hints->dodgeButton = pad.dodgeButton->GetComponent<eng::RectTransform>();
    hints->shieldButton = pad.shieldButton->GetComponent<eng::RectTransform>();
    hints->swapButton = pad.swapButton->GetComponent<eng::RectTransform>();
    hints->pauseButton = pause->GetComponent<eng::RectTransform>();
    if (auto* pauser = scene.FindObjectOfType<PauseGame>(true))
        hints->pausePanel = pauser->gameObject();
    scene.EndBuild(root);
}

}  // namespace content
