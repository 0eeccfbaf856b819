// The lobby ("Setting"): the seed balance, the four stat cards with their upgrade buttons,
// the best round, the start button, and over them the continue dialog, the loading bar and
// the question before leaving the game.
#include <string>

#include "content/arena/ArenaArt.h"
#include "content/arena/ArenaObjects.h"
#include "content/player/HudArt.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/Scenes.h"
#include "content/screens/ScreensContent.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/records/DailyLines.h"
#include "game/screens/KeyButtons.h"
#include "game/screens/Open.h"
#include "game/screens/PriceTag.h"
#include "game/screens/StatManager.h"
#include "game/screens/ToastMessageManager.h"

namespace content {

namespace {

using eng::Vec2;
// Anchor at the middle of the parent. Offsets given with it count from there, so a negative x lies
// left and a negative y below.
constexpr Vec2 kCentre{0.5f, 0.5f};

// The texts are plain pointers to string literals. The icon is shared between stats (the heart by
// health and shield, the bolt by stamina and recovery), so the tint is what tells two such cards
// apart.
struct StatCard {
    const char* name;
    const char* unit;  // what the value counts; the recovery card has no value
    eng::SpriteRef icon;
    eng::Color tint;
};

// Relies on menu::Button making its label before anything else is parented to the button: the
// label is child 0, and the seed picture added later does not change that.
eng::Text* ButtonLabel(eng::GameObject* button) {
    return button->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>();
}

// One stat's card; fills the manager's labels for stat i.
eng::GameObject* BuildCard(eng::Scene& scene, eng::Transform* ui, StatManager* sm, int i,
                           const StatCard& card) {
    const size_t k = static_cast<size_t>(i);
    // The step of 290 puts the cards' centres at -435, -145, 145 and 435, symmetric about the
    // middle. With a width of 270 that leaves a gap of 20 between neighbours, so changing the
    // width or the number of cards means working out both constants again.
    eng::GameObject* panel = menu::Panel(scene, std::string("StatCard") + std::to_string(i), ui,
                                         kCentre, {-435.0f + 290.0f * i, 10}, {270, 390});
    eng::Transform* t = panel->transform();
    menu::Picture(scene, "Icon", t, kCentre, {0, 132}, {84, 84}, card.icon)
        ->GetComponent<eng::Image>()
        ->color = card.tint;
    sm->PlusTxt[k] =
        menu::AddLabel(scene, "PlusTxt", t, kCentre, {96, 160}, {80, 44}, 32, "+0", menu::kGold);
    menu::AddLabel(scene, "Name", t, kCentre, {0, 66}, {260, 44}, 34, card.name);
    // Stats 0 to 2 show a number over their unit. Stat 3 has only a two-line text, hence the
    // taller box, and its MyStatTxt entry is not filled here, so code that writes those labels
    // must not count on one for it.
    if (i < 3) {
        sm->MyStatTxt[k] =
            menu::AddLabel(scene, "MyStatTxt", t, kCentre, {0, 14}, {200, 64}, 60, "");
        menu::AddLabel(scene, "Unit", t, kCentre, {0, -34}, {260, 36}, 28, card.unit, menu::kPale);
    } else {
        menu::AddLabel(scene, "Unit", t, kCentre, {0, -8}, {260, 80}, 28, card.unit, menu::kPale);
    }
    // The click captures the index by value, so each button upgrades its own stat after the
    // building loop has ended. The label starts empty; its text comes later through UpgradeTxt.
    eng::GameObject* buy =
        menu::Button(scene, std::string("StatButton") + std::to_string(i), t, kCentre, {0, -134},
                     {226, 88}, "", menu::Plate::Primary, [sm, i] { sm->Upgrade(i); });
    eng::Text* price = ButtonLabel(buy);
    sm->UpgradeTxt[k] = price;
    // Anchored to the plate's left edge: centred 40 in and 44 wide, it covers 18 to 62. A Picture
    // takes no touches, so a tap on the seed still presses the button beneath.
    eng::GameObject* seed =
        menu::Picture(scene, "Seed", buy->transform(), {0, 0.5f}, {40, 0}, {44, 44}, SeedIcon());
    // The tag works on the same label that the manager holds in UpgradeTxt[k], so a change to that
    // text or its colour has to suit both.
    auto* tag = buy->AddComponent<PriceTag>();
    tag->price = price;
    tag->icon = seed->GetComponent<eng::Image>();
    tag->button = buy->GetComponent<eng::Button>();
    // A price stands right of the seed; "MAX", with no seed, in the middle of the plate.
    tag->priceRect = price->GetComponent<eng::RectTransform>();
    // The label covers the whole plate, so this moves the centre of its text 18 right of the
    // plate's centre. On a plate 226 wide the seed's right edge is 51 left of the centre, which
    // leaves the price room.
    tag->besideIcon = {18, 0};
    // On the orange plate a price reads best white: a stat the balance cannot buy yet
    // dims its plate, one at its maximum dims it more.
    tag->nothingToBuy = eng::Color(0.5f, 0.5f, 0.55f, 1);
    tag->tooDearPlate = eng::Color(0.68f, 0.68f, 0.72f, 1);
    // Both states take the colour the label was created with, so the text looks the same either
    // way and only the plate shows whether the balance is enough.
    tag->affordable = tag->tooDear = price->color;
    return panel;
}

// A dialog (hidden) with the buttons that Enter and Escape take.
struct Dialog {
    // The root of the dialog: showing or hiding it takes the panel and both buttons along.
    eng::GameObject* veil;
    eng::GameObject* confirm;
    eng::GameObject* back;
};

// The continue dialog; fills the start Open's line naming the saved round.
Dialog BuildContinueDialog(eng::Scene& scene, eng::Transform* ui, Open* start, Open* yes,
                           Open* no) {
    // Built hidden. The Open components passed in must already exist, because the buttons capture
    // their pointers; the veil is handed to them only afterwards, in BuildLobbyScene.
    eng::GameObject* dialog = menu::Modal(scene, "CheckBox", ui);
    eng::Transform* panel =
        menu::Panel(scene, "Panel", dialog->transform(), kCentre, {0, 0}, {760, 420})->transform();
    menu::AddLabel(scene, "Heading", panel, kCentre, {0, 140}, {700, 64}, 52, "CONTINUE?",
                   menu::kGold);
    start->SavedRoundTxt =
        menu::AddLabel(scene, "SavedRoundTxt", panel, kCentre, {0, 62}, {700, 48}, 34, "");
    // What declining costs: a new run leaves the saved one in place, until its game over.
    menu::AddLabel(scene, "NewRunNote", panel, kCentre, {0, 6}, {700, 40}, 26,
                   "NEW RUN: its game over ends the saved run.", menu::kPale);
    // Both answers call the same OpenScene2. What separates them is the component they call it on:
    // BuildLobbyScene sets isContinue on the one behind this button and leaves the other as it is.
    eng::GameObject* confirm =
        menu::Button(scene, "YesButton", panel, kCentre, {-175, -112}, {320, 100}, "CONTINUE",
                     menu::Plate::Primary, [yes] { yes->OpenScene2(); });
    menu::Button(scene, "NoButton", panel, kCentre, {175, -112}, {320, 100}, "NEW RUN",
                 menu::Plate::Secondary, [no] { no->OpenScene2(); });
    // Backing out only hides the veil and calls no Open, so neither run is started. Its place is
    // the panel's top right corner: -78 + 62 and -48 + 32 both leave 16 to the edges.
    eng::GameObject* back =
        menu::Button(scene, "Back", panel, {1, 1}, {-78, -48}, {124, 64}, "BACK",
                     menu::Plate::Secondary, [dialog] { dialog->SetActive(false); });
    return {dialog, confirm, back};
}

// The parts of the bar that change while loading, kept together so that every Open can be given
// the same ones.
struct LoadingBar {
    eng::GameObject* panel;
    eng::Image* fill;
    eng::Text* percent;
};

// The veil is darker than that of the dialogs (0.86 against the default 0.72), and as a Modal it
// keeps touches from the lobby's buttons while it is up.
LoadingBar BuildLoadingBar(eng::Scene& scene, eng::Transform* ui) {
    eng::GameObject* veil = menu::Modal(scene, "LoadingPanel", ui, 0.86f);
    eng::Transform* t = veil->transform();
    menu::AddLabel(scene, "Heading", t, kCentre, {0, 70}, {700, 64}, 48, "LOADING", menu::kGold);
    menu::Panel(scene, "Track", t, kCentre, {0, 0}, {740, 56});
    // Smaller than the track by 28 each way, so a rim of 14 stays visible all round. It is created
    // after the track in order to draw over it.
    eng::GameObject* fillObj =
        menu::Element(scene, "LoadingFillAmt", t, kCentre, {0, 0}, {712, 28});
    auto* fill = fillObj->AddComponent<eng::Image>();
    fill->color = eng::Color::RGB(0xff8a3a);
    fill->raycastTarget = false;
    // A filled image shows only the fillAmount share of its width: 0.25 shows 178 of the 712.
    // Progress therefore never resizes the element, and the bar starts out empty.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->fillAmount = 0;
    // The number's box ends at -60 + 80 = 20 and the sign's box begins at 50 - 30 = 20. With the
    // number aligned right and the sign aligned left they meet there, so the sign stays put as the
    // digits go from one to three.
    eng::Text* percent =
        menu::AddLabel(scene, "LoadingTXT", t, kCentre, {-60, -70}, {160, 56}, 44, "");
    percent->alignment = eng::TextAnchor::MiddleRight;
    menu::AddLabel(scene, "Percent", t, kCentre, {50, -70}, {60, 56}, 44, "%")->alignment =
        eng::TextAnchor::MiddleLeft;
    return {veil, fill, percent};
}

// The quit button needs no component from the scene, so this dialog is complete once built; only
// its opener is wired later.
Dialog BuildQuitDialog(eng::Scene& scene, eng::Transform* ui) {
    eng::GameObject* dialog = menu::Modal(scene, "QuitDialog", ui);
    eng::Transform* panel =
        menu::Panel(scene, "Panel", dialog->transform(), kCentre, {0, 0}, {680, 340})->transform();
    menu::AddLabel(scene, "Heading", panel, kCentre, {0, 100}, {640, 64}, 48, "LEAVE THE GAME?",
                   menu::kGold);
    menu::AddLabel(scene, "Note", panel, kCentre, {0, 30}, {640, 40}, 28,
                   "Your seeds and upgrades are kept.", menu::kPale);
    eng::GameObject* quit =
        menu::Button(scene, "QuitYes", panel, kCentre, {-150, -82}, {260, 96}, "QUIT",
                     menu::Plate::Primary, [] { eng::Application::Quit(); });
    eng::GameObject* stay =
        menu::Button(scene, "Back", panel, kCentre, {150, -82}, {260, 96}, "STAY",
                     menu::Plate::Secondary, [dialog] { dialog->SetActive(false); });
    return {dialog, quit, stay};
}

}  // namespace

// The order matters twice. Components come before the buttons and dialogs that capture them, and
// on the main canvas later children draw over earlier ones, so the dialogs and panels follow the
// lobby's own controls. Buttons whose panel does not exist yet get their click at the end.
void BuildLobbyScene(eng::Scene& scene) {
    menu::SkyCamera(scene);
    eng::GameObject* toasts = menu::Canvas(scene, "ToastPopper", 50);
    // At the bottom right, beside the start button: the stat cards fill the top and the
    // middle, and a toast there would cover the very card it speaks of.
    toasts->AddComponent<ToastMessageManager>()->ToastMessagePrefab = [](eng::GameObject& root) {
        // The template runs first, so the placement set after it is the one that stands. With the
        // pivot in the bottom right corner, a larger toast grows to the left and upwards, away
        // from the screen's edges.
        ToastTemplate()(root);
        auto* rt = root.GetComponent<eng::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
        rt->anchoredPosition = {-24, 124};
    };

    eng::Transform* ui = menu::Canvas(scene, "Canvas", 0)->transform();
    menu::AddLabel(scene, "Heading", ui, {0.5f, 1}, {0, -66}, {700, 70}, 56, "UPGRADES",
                   menu::kGold);

    auto* sm = scene.Create("StatManager")->AddComponent<StatManager>();
    // Wide enough for a seven-digit balance on one line.
    eng::GameObject* wallet = menu::Panel(scene, "Wallet", ui, {1, 1}, {-172, -66}, {300, 76});
    menu::Picture(scene, "Seed", wallet->transform(), {0, 0.5f}, {42, 0}, {48, 48}, SeedIcon());
    eng::Text* money = menu::AddLabel(scene, "MoneyTxt", wallet->transform(), kCentre, {26, 0},
                                      {220, 60}, 40, "0");
    sm->MoneyTxt.push_back(money);

    namespace art = hud_art;
    // An entry's position is its stat number, the one passed to Upgrade, so reordering the rows
    // would put names on the wrong upgrades. If kStats grows, add a row as well: a row left out
    // has null texts, which cannot be turned into a std::string.
    const StatCard cards[StatManager::kStats] = {
        {"HEALTH", "hearts", art::HeartPip(), eng::Color::RGB(0xff6b7a)},
        {"SHIELD", "shield points", art::HeartPip(), eng::Color::RGB(0x3aa0ff)},
        {"STAMINA", "stamina bolts", art::StaminaPip(), eng::Color::RGB(0xffd84a)},
        {"RECOVERY", "stamina comes\nback faster", art::StaminaPip(), eng::Color::RGB(0x7be07b)},
    };
    for (int i = 0; i < StatManager::kStats; ++i)
        BuildCard(scene, ui, sm, i, cards[static_cast<size_t>(i)]);

    auto* start = scene.Create("Open")->AddComponent<Open>();
    start->HighscoreTxt =
        menu::AddLabel(scene, "HighscoreTxt", ui, {0, 0}, {240, 24}, {440, 36}, 26, "");
    eng::GameObject* startButton =
        menu::Button(scene, "StartButton", ui, {0.5f, 0}, {0, 86}, {380, 110}, "START",
                     menu::Plate::Primary, [start] { start->CheckifFileExists(); });
    // Created without a click, because its panel has to be built later to lie over it; the click
    // is set once the panel exists.
    eng::GameObject* recordsButton =
        menu::Button(scene, "RecordsButton", ui, {0, 0}, {240, 92}, {300, 90}, "RECORDS",
                     menu::Plate::Secondary, nullptr);
    auto* daily = scene.Create("DailyAnswer")->AddComponent<Open>();
    menu::Button(scene, "DailyButton", ui, {1, 0}, {-240, 92}, {300, 90}, "DAILY RUN",
                 menu::Plate::Secondary, [daily] { daily->OpenDaily(); });
    scene.Create("DailyLine")->AddComponent<records::DailyLobbyLine>()->text =
        menu::AddLabel(scene, "DailyTxt", ui, {1, 0}, {-240, 24}, {440, 36}, 24, "", menu::kPale);
    eng::GameObject* quitButton = menu::Button(scene, "QuitButton", ui, {0, 1}, {100, -66},
                                               {150, 68}, "QUIT", menu::Plate::Secondary, nullptr);
    eng::GameObject* settingsButton =
        menu::Button(scene, "SettingsButton", ui, {0, 1}, {310, -66}, {210, 68}, "SETTINGS",
                     menu::Plate::Secondary, nullptr);

    auto* yes = scene.Create("ContinueAnswer")->AddComponent<Open>();
    // The only setting that separates this answer from the new run's.
    yes->isContinue = true;
    auto* no = scene.Create("NewRunAnswer")->AddComponent<Open>();
    Dialog checkBox = BuildContinueDialog(scene, ui, start, yes, no);
    LoadingBar bar = BuildLoadingBar(scene, ui);
    // Every way into a run shares one dialog and one loading bar, which is why this waits until
    // both are built. The saved-round and high-score labels belong to start alone.
    for (Open* open : {start, yes, no, daily}) {
        open->CheckBox = checkBox.veil;
        open->LoadingPanel = bar.panel;
        open->LoadingFillAmt = bar.fill;
        open->LoadingTXT = bar.percent;
    }
    Dialog quit = BuildQuitDialog(scene, ui);
    // Over everything else; the dialogs cover its opener.
    eng::GameObject* settings = BuildSettingsPanel(scene, ui);
    // Found by path: the settings panel must keep a child "Window" with a child "Back", since the
    // result is used without a check. The records panel below is held to the same names.
    eng::GameObject* settingsBack = settings->transform()->Find("Window/Back")->gameObject();
    eng::GameObject* records = BuildRecordsPanel(scene, ui);
    eng::GameObject* recordsBack = records->transform()->Find("Window/Back")->gameObject();
    recordsButton->GetComponent<eng::Button>()->onClick = [records] { records->SetActive(true); };
    settingsButton->GetComponent<eng::Button>()->onClick = [settings] {
        settings->SetActive(true);
    };
    quitButton->GetComponent<eng::Button>()->onClick = [veil = quit.veil] {
        veil->SetActive(true);
    };
    // The quit dialog has no other opener in this scene, so where the platform cannot quit, hiding
    // this button keeps the question away as well.
    quitButton->SetActive(eng::Application::canQuit());

    // The topmost dialog takes the key; with none up, Enter starts and Escape asks to leave.
    auto* keys = scene.Create("Keys")->AddComponent<KeyButtons>();
    // Each list runs from first choice to last. The start button has to come last because it stays
    // active behind an open dialog, and placed earlier it would take Enter from the dialog's own
    // button.
    keys->bindings.push_back(
        {KeyButtons::EnterKeys(), {quit.confirm, checkBox.confirm, recordsBack, startButton}});
    keys->bindings.push_back(
        {{"Escape"}, {settingsBack, recordsBack, quit.back, checkBox.back, quitButton}, {"b"}});
}

}  // namespace content
