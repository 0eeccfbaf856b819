// The upgrade screen: two tabs for its two views, the seed balance, the two slots' cards
// (turning in as a view opens) with a buy button under each, and the continue button.
// Each view is two objects: its cards with their buttons, and its tab's highlight.
// Upright, the cards close in to fit across at full size, with the next-round button under
// them.
#include <string>

#include "content/arena/ArenaArt.h"
#include "content/arena/ArenaObjects.h"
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
#include "game/screens/CardBack.h"
#include "game/screens/PriceTag.h"
#include "game/weapons/WeaponUpgradeUI.h"

namespace content {

using namespace screen_kit;
using eng::Color;
using eng::Vec2;

namespace {

constexpr const char* kSlotName[2] = {"SHORT-RANGE SLOT", "LONG-RANGE SLOT"};
// The heights of the rows upright: the tabs and their highlights, the slots' names, the
// cards and their buy buttons.
constexpr float kTabsUpright = 400;
constexpr float kHighlightUpright = 362;
constexpr float kSlotNameUpright = 300;
constexpr float kCardsUpright = 60;
constexpr float kBuyUpright = -190;

// One view's two cards with their buy buttons; fills the screen's arrays at `first`.
eng::GameObject* BuildView(eng::Scene& scene, eng::Transform* window, WeaponUpgradeUI& ui,
                           bool reroll) {
    eng::GameObject* view = Stretched(scene, reroll ? "RerollCards" : "UpgradeCards", window);
    const size_t first = reroll ? 2 : 0;
    for (size_t s = 0; s < 2; ++s) {
        float x = s == 0 ? -200.0f : 200.0f;
        float uprightX = s == 0 ? -170.0f : 170.0f;
        eng::GameObject* card =
            Element(scene, "Card" + std::to_string(first + s), view->transform(), {0.5f, 0.5f},
                    {0.5f, 0.5f}, {x, 36}, {card_art::kCardWidth, card_art::kCardHeight});
        PlaceUpright(card, {uprightX, kCardsUpright});
        ui.CardImage[first + s] = Picture(card, card_art::EmptyCard());
        ui.OptionTxt[first + s] = CardLabel(scene, card->transform());
        eng::GameObject* back = Stretched(scene, "Back", card->transform());
        Picture(back, card_art::CardBackPicture());
        back->SetActive(false);
        card->AddComponent<CardBack>()->back = back;
        // The second card shows up when the first has turned.
        if (s == 1) card->SetActive(false);
        eng::Text* slot = LabelAt(scene, "Slot", view->transform(), {x, 236 + 24}, {300, 30}, 20,
                                  Color::RGB(0xb9c0e0));
        slot->text = kSlotName[s];
        PlaceUpright(slot->gameObject(), {uprightX, kSlotNameUpright});

        std::string name = (reroll ? "Reroll" : "Upgrade") + std::to_string(s);
        int idx = static_cast<int>(s);
        WeaponUpgradeUI* u = &ui;
        PillButton buy =
            Pill(scene, name, view->transform(), {x, -214}, {300, 76},
                 reroll ? "REROLL" : "UPGRADE", reroll ? kBlue : kGreen, [u, idx, reroll] {
                     if (reroll)
                         u->WeaponOptionReset(idx);
                     else
                         u->WeaponUpgrade(idx);
                 });
        PlaceUpright(buy.object, {uprightX, kBuyUpright});
        buy.label->alignment = eng::TextAnchor::MiddleLeft;
        buy.label->fontSize = 25;
        buy.label->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition = {24, 0};
        // The price at the right end of the button, after a seed: room for "X 100" on one
        // line.
        eng::GameObject* seed = Element(scene, "Seed", buy.object->transform(), {1, 0.5f},
                                        {1, 0.5f}, {-104, 0}, {32, 32});
        eng::Image* icon = Picture(seed, SeedIcon());
        eng::Text* cost = Label(Element(scene, "Cost", buy.object->transform(), {1, 0.5f},
                                        {1, 0.5f}, {-4, 0}, {98, 60}),
                                26, eng::TextAnchor::MiddleLeft, Color::RGB(0xfff3c4));
        auto* tag = buy.object->AddComponent<PriceTag>();
        tag->price = cost;
        tag->icon = icon;
        tag->button = buy.object->GetComponent<eng::Button>();
        tag->forSale = tag->tooDearPlate = reroll ? kBlue : kGreen;
        tag->nothingToBuy = kGrey;
        tag->affordable = cost->color;
        (reroll ? ui.RerollCostTxt : ui.UpgradeCostTxt)[s] = cost;
    }
    view->SetActive(false);
    return view;
}

// A tab's highlight: a gold bar under the tab's button.
eng::GameObject* Highlight(eng::Scene& scene, eng::Transform* window, float x) {
    eng::GameObject* bar =
        Element(scene, "Selected", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 280}, {220, 8});
    PlaceUpright(bar, {x, kHighlightUpright});
    Picture(bar, nullptr)->color = kGold;
    bar->SetActive(false);
    return bar;
}

}  // namespace

eng::GameObject* BuildUpgradeScreen(eng::Scene& scene, eng::Transform* canvas, GameManager& gm) {
    Screen s = BuildScreen(scene, canvas, "WUUI", {0, 0}, 0.8f);
    auto* ui = s.panel->AddComponent<WeaponUpgradeUI>();
    ui->CardImagePool = card_art::WeaponCards();
    ui->PerkImagePool = card_art::PerkCards();
    PillButton upgradeTab = Pill(scene, "UpgradeView", s.window, {-130, 316}, {240, 64}, "UPGRADE",
                                 kGrey, [ui] { ui->OpenWeaponUpgrade(); });
    PlaceUpright(upgradeTab.object, {-130, kTabsUpright});
    PillButton rerollTab = Pill(scene, "RerollView", s.window, {130, 316}, {240, 64}, "REROLL",
                                kGrey, [ui] { ui->OpenOptionReroll(); });
    PlaceUpright(rerollTab.object, {130, kTabsUpright});
    ui->TurnOnOffables[0] = BuildView(scene, s.window, *ui, false);
    ui->TurnOnOffables[1] = Highlight(scene, s.window, -130);
    ui->TurnOnOffables[2] = BuildView(scene, s.window, *ui, true);
    ui->TurnOnOffables[3] = Highlight(scene, s.window, 130);
    PillButton done = Pill(scene, "UpgradeDone", s.window, {470, -300}, {250, 76}, "NEXT ROUND",
                           kGold * Color(0.85f, 0.6f, 0.2f, 1), [ui] { ui->DisableMe(); });
    PlaceUpright(done.object, {0, -320});
    gm.Mygoldtxt = BuildSeedLabel(scene, s.panel->transform(), "Mygoldtxt");
    KeepClearOfPauseButton(gm.Mygoldtxt);
    ui->MyGoldTXT = gm.Mygoldtxt;
    AddShowAnimation(s.panel, "show");
    gm.WUUI = ui;
    gm.WUUIObject = s.panel;
    return s.panel;
}

}  // namespace content
