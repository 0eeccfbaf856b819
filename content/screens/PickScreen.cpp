// The pick screen: a title, three cards side by side (each a button that takes it) with
// their text labels over the cards' dark panels, the pass button under them, and the
// weapons in hand at the bottom left to compare with. Upright, the cards stand two over
// one, with the weapons in hand and the pass button under them.
#include <string>

#include "content/screens/CardArt.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreensContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rounds/GameManager.h"
#include "game/screens/TapGuard.h"
#include "game/weapons/InHandPanel.h"
#include "game/weapons/Weaponandperkget.h"

namespace content {

using namespace screen_kit;
using eng::Color;
using eng::Vec2;

eng::GameObject* BuildPickScreen(eng::Scene& scene, eng::Transform* canvas, GameManager& gm) {
    Screen s = BuildScreen(scene, canvas, "WPG", {0, 0}, 0.8f);
    auto* pick = s.panel->AddComponent<Weaponandperkget>();
    pick->CardImagePool = card_art::WeaponCards();
    pick->PerkI = card_art::PerkCards();
    pick->TitleTxt = LabelAt(scene, "Title", s.window, {0, 300}, {900, 70}, 48, kGold);
    PlaceUpright(pick->TitleTxt->gameObject(), {0, 520});
    const Vec2 cardSize{card_art::kCardWidth, card_art::kCardHeight};
    for (int k = 0; k < 3; ++k) {
        eng::GameObject* card = Element(scene, "Pick" + std::to_string(k), s.window, {0.5f, 0.5f},
                                        {0.5f, 0.5f}, {(k - 1) * 330.0f, 20}, cardSize);
        PlaceUpright(card, k < 2 ? Vec2{(k - 0.5f) * 340, 270} : Vec2{0, -150});
        eng::Image* img = Picture(card, card_art::EmptyCard(), true);
        auto* button = card->AddComponent<eng::Button>();
        button->onClick = [pick, k] { pick->GetItem(k); };
        pick->CardImage[static_cast<size_t>(k)] = img;
        pick->OptionTxt[static_cast<size_t>(k)] = CardLabel(scene, card->transform());
    }
    PillButton pass = Pill(scene, "Pass", s.window, {0, -268}, {240, 76}, "PASS", kGrey,
                           [pick] { pick->Pass(); });
    PlaceUpright(pass.object, {0, -590});
    // The weapons in hand under the cards, left of the pass button: beside what they
    // would be weighed against on any screen shape.
    constexpr Vec2 kHandSize{470, 150};
    eng::GameObject* hand =
        Element(scene, "InHand", s.window, {0.5f, 0.5f}, {0.5f, 0.5f}, {-395, -268}, kHandSize);
    PlaceUpright(hand, {0, -450});
    Picture(hand, screen_art::WindowPicture(static_cast<int>(kHandSize.x),
                                            static_cast<int>(kHandSize.y)));
    eng::Text* handText = Label(Stretched(scene, "Text", hand->transform()), 24,
                                eng::TextAnchor::MiddleLeft, Color::RGB(0xe6e9ff));
    handText->GetComponent<eng::RectTransform>()->sizeDelta = {-48, -12};
    handText->lineSpacing = 1.05f;
    auto* inHand = s.panel->AddComponent<InHandPanel>();
    inHand->pick = pick;
    inHand->text = handText;
    inHand->plate = hand;
    AddShowAnimation(s.panel, "show");
    // A tap meant for the round that just ended does not take a card, nor the pad's dodge
    // button (which also presses the focused card) still mashed from the fight.
    s.panel->AddComponent<TapGuard>()->seconds = 1;
    gm.WPG = pick;
    gm.WPGObject = s.panel;
    gm.nullCardImage = card_art::EmptyCard();
    return s.panel;
}

}  // namespace content
