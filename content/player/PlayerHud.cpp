// The player's HUD, laid out for a phone held sideways in the 1280x720 reference canvas:
// the health and stamina rows at the top left, the move stick under the left thumb, the
// attack stick under the right thumb with the dodge and shield buttons in reach of it,
// the weapon info banner sliding down from the top, and behind everything the arena area
// that lets a mouse aim and attack. On an upright screen the canvas lays out on the upright
// reference (720 across) and HudSettings moves the sticks and buttons to their upright places.
#include <string>

#include "content/arena/UiParts.h"
#include "content/player/HudArt.h"
#include "content/player/PlayerContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/Tags.h"
#include "game/player/AimIndicator.h"
#include "game/player/ArenaAim.h"
#include "game/player/CooldownDial.h"
#include "game/player/DesktopControls.h"
#include "game/player/FixedJoystick.h"
#include "game/player/JoyStickInfo.h"
#include "game/player/MoveCharacter.h"
#include "game/player/PadControls.h"
#include "game/player/PipRow.h"
#include "game/player/VariableJoystick.h"
#include "game/player/changemyrotation.h"
#include "game/settings/HudSettings.h"
#include "game/weapons/ShowMeWeaponinfo.h"

namespace content {

namespace {

using eng::Vec2;
using ui_parts::Element;
using ui_parts::Picture;
using ui_parts::Stretched;
namespace art = hud_art;

// Sizes are in units of the reference canvas. With a half-size of 125 and the centre 205 in from
// the side, a stick leaves 80 free at the screen's side edge; both sticks use 20 less for the
// height, so 60 stays free below.
constexpr float kStickSize = 250;
constexpr float kStickInset = 205;  // from the bottom corner to the stick's centre
constexpr float kButtonSize = 116;

// Upright, the screen is narrower than the sticks and buttons side by side: the sticks go
// nearer the edges, the dodge between them under the right thumb, the shield (and the swap
// button above it) up the right edge, clear of the floor.
constexpr Vec2 kUprightStick{150, 160};  // from the bottom corner to the stick's centre
constexpr Vec2 kUprightDodge{-355, 120};
constexpr Vec2 kUprightShield{-140, 370};
constexpr float kHeartStep = 36;     // a heart and the gap after it
constexpr float kHeartsAcross = 14;  // room for upright, beside the pause button

// Returns the hearts' row.
eng::RectTransform* BuildRows(eng::Scene& scene, eng::Transform* hud, MoveCharacter& mc) {
    eng::GameObject* hpRow =
        Element(scene, "HPRow", hud, {0, 1}, {0, 1}, {30, -22}, {20 * kHeartStep, 34});
    auto* hpLayout = hpRow->AddComponent<PipRow>();
    hpLayout->pipWidth = 34;
    hpLayout->spacing = 2;
    for (int i = 0; i < 20; ++i) {
        eng::GameObject* pip = Element(scene, "HP" + std::to_string(i), hpRow->transform(),
                                       {0, 0.5f}, {0, 0.5f}, {}, {34, 34});
        mc.HPBars[static_cast<size_t>(i)] = pip;
        mc.HPBarsI[static_cast<size_t>(i)] = Picture(pip, art::HeartPip());
        Picture(Stretched(scene, "Slot", pip->transform()), art::HeartSlot());
    }
    eng::GameObject* stRow = Element(scene, "STRow", hud, {0, 1}, {0, 1}, {32, -62}, {8 * 30, 34});
    auto* stLayout = stRow->AddComponent<PipRow>();
    stLayout->pipWidth = 26;
    stLayout->spacing = 4;
    for (int i = 0; i < 8; ++i) {
        eng::GameObject* pip = Element(scene, "ST" + std::to_string(i), stRow->transform(),
                                       {0, 0.5f}, {0, 0.5f}, {}, {26, 34});
        mc.STBars[static_cast<size_t>(i)] = pip;
        mc.STBarsI[static_cast<size_t>(i)] = Picture(pip, art::StaminaPip());
        Picture(Stretched(scene, "Slot", pip->transform()), art::StaminaSlot());
    }
    return hpRow->GetComponent<eng::RectTransform>();
}

// Finishes either stick: makes the knob, hands base and knob to the stick, and puts a JoyStickInfo
// on `owner`, the object that carries the stick component. For the attack stick that is the base
// itself, for the move stick the area around it. `cmr` may be null when the character has no
// weapon transform.
void AddKnob(eng::Scene& scene, eng::GameObject* base, bool attack, Joystick* stick,
             MoveCharacter& mc, changemyrotation* cmr, eng::GameObject* owner) {
    eng::GameObject* knob = Element(scene, "Knob", base->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {}, {kStickSize * 0.46f, kStickSize * 0.46f});
    Picture(knob, art::StickKnob(attack));
    stick->SetParts(base->GetComponent<eng::RectTransform>(),
                    knob->GetComponent<eng::RectTransform>());
    auto* info = owner->AddComponent<JoyStickInfo>();
    info->isAttack = attack;
    info->CMR = cmr;
    info->MC = &mc;
}

// The attack stick: its base takes the touches.
Joystick* BuildAttackStick(eng::Scene& scene, eng::Transform* hud, MoveCharacter& mc,
                           changemyrotation* cmr) {
    // Anchored to the bottom right corner, so x is negative: the centre lies 205 to the left and
    // 185 up.
    eng::GameObject* base = Element(scene, "AttackStick", hud, {1, 0}, {0.5f, 0.5f},
                                    {-kStickInset, kStickInset - 20}, {kStickSize, kStickSize});
    Picture(base, art::StickBase(), true);
    auto* stick = base->AddComponent<FixedJoystick>();
    AddKnob(scene, base, true, stick, mc, cmr, base);
    return stick;
}

// The move stick: an invisible touch area around its base, as big as the base for a fixed
// stick and the screen's corner for a floating or dynamic one (HudSettings sizes it).
VariableJoystick* BuildMoveStick(eng::Scene& scene, eng::Transform* hud, MoveCharacter& mc,
                                 changemyrotation* cmr) {
    eng::GameObject* area = Element(scene, "MoveStickArea", hud, {0, 0}, {0.5f, 0.5f},
                                    {kStickInset, kStickInset - 20}, {kStickSize, kStickSize});
    // No sprite and zero alpha keep the area unseen, but the Image has to exist: it is the touch
    // target, and HudSettings is given it later as moveAreaImage.
    Picture(area, nullptr, true)->color = {1, 1, 1, 0};
    eng::GameObject* base = Element(scene, "MoveStick", area->transform(), {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {}, {kStickSize, kStickSize});
    Picture(base, art::StickBase(), true);
    // The component goes on the area, not on the visible base; BuildPlayerHud relies on this when
    // it reads the area's RectTransform and Image through the stick.
    auto* stick = area->AddComponent<VariableJoystick>();
    AddKnob(scene, base, false, stick, mc, cmr, area);
    return stick;
}

// A round button with a cooldown display. Its tap and its dial both work through `stick`, which is
// the attack stick for the dodge as well as the shield, and `lockout` selects which of the two
// actions they serve.
eng::GameObject* BuildButton(eng::Scene& scene, eng::Transform* hud, const std::string& name,
                             Vec2 at, eng::SpriteRef icon, Joystick* stick,
                             CooldownDial::Lockout lockout, float lockoutSeconds) {
    eng::GameObject* go =
        BuildRoundButton(scene, hud, name, {1, 0}, at, kButtonSize, std::move(icon), 0.62f);
    // Made after the icon, so it is a later sibling and covers it; the seconds label comes later
    // still and stays readable on top. At 0.94 of 116 the disc is about 109 across, leaving the
    // button's rim showing.
    eng::GameObject* sweepObj =
        Element(scene, "Lockout", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                {kButtonSize * 0.94f, kButtonSize * 0.94f});
    eng::Image* sweep = Picture(sweepObj, art::Disc());
    sweep->color = {0.03f, 0.05f, 0.12f, 0.72f};
    sweep->type = eng::Image::Type::Filled;
    sweep->fillMethod = eng::FillMethod::Radial360;
    sweep->fillOrigin = 2;
    sweep->fillClockwise = false;
    // Starts empty, so the button is uncovered until the dial has a lockout to show.
    sweep->fillAmount = 0;
    auto* label = Stretched(scene, "Seconds", go->transform())->AddComponent<eng::Text>();
    label->fontSize = 40;
    label->bold = true;
    label->alignment = eng::TextAnchor::MiddleCenter;
    label->effect = eng::Text::Effect::Outline;
    label->effectColor = {0, 0, 0, 0.8f};
    label->effectDistance = {2, -2};

    auto* button = go->GetComponent<eng::Button>();
    // The lambdas keep a plain pointer, so the stick must live as long as the button; both hang
    // under the same HUD. Any lockout other than Dodge gets the shield action.
    if (lockout == CooldownDial::Lockout::Dodge)
        button->onClick = [stick] { stick->gurugi(); };
    else
        button->onClick = [stick] { stick->shield(); };
    auto* dial = go->AddComponent<CooldownDial>();
    dial->stick = stick;
    dial->lockout = lockout;
    dial->fullSeconds = lockoutSeconds;
    dial->sweep = sweep;
    dial->secondsLeft = label;
    return go;
}

void BuildBanner(eng::Scene& scene, eng::Transform* hud, MoveCharacter& mc) {
    eng::GameObject* banner = Stretched(scene, "WeaponInfo", hud);
    eng::GameObject* plate =
        Element(scene, "Plate", banner->transform(), {0.5f, 1}, {0.5f, 1}, {0, 140}, {440, 88});
    Picture(plate, art::BannerPlate());
    auto* text = Stretched(scene, "Text", plate->transform())->AddComponent<eng::Text>();
    text->fontSize = 32;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color::RGB(0xfff3c4);
    text->effect = eng::Text::Effect::Shadow;
    text->effectDistance = {2, -2};
    auto* info = banner->AddComponent<ShowMeWeaponinfo>();
    info->DesiredPos = {0, -10, 0};
    // Upright, the plate is wider than the room between the hearts and the pause button:
    // it drops in under them.
    info->UprightDesiredPos = {0, -122, 0};
    info->OriginalPos = {0, 140, 0};
    info->tct = plate->GetComponent<eng::RectTransform>();
    info->text = text;
    banner->SetActive(false);
    mc.ShowmeWeaponInfoObject = banner;
}

}  // namespace

// The disc is made the touch target and the icon is not, so the whole circle responds whatever the
// icon's size. For the dodge, 116 at a scale of 0.62 gives an icon about 72 across.
eng::GameObject* BuildRoundButton(eng::Scene& scene, eng::Transform* parent,
                                  const std::string& name, Vec2 anchor, Vec2 position, float size,
                                  eng::SpriteRef icon, float iconScale) {
    eng::GameObject* go =
        Element(scene, name, parent, anchor, {0.5f, 0.5f}, position, {size, size});
    Picture(go, art::ButtonDisc(), true);
    Picture(Element(scene, "Icon", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                    {size * iconScale, size * iconScale}),
            std::move(icon));
    go->AddComponent<eng::Button>()->navigable = false;
    return go;
}

PlayerHud BuildPlayerHud(eng::Scene& scene, eng::Transform* canvas) {
    eng::GameObject* player = scene.FindWithTag(Tags::Warrior);
    MoveCharacter* mc = player ? player->GetComponent<MoveCharacter>() : nullptr;
    if (!mc) return {};
    changemyrotation* cmr =
        mc->WeaponT ? mc->WeaponT->gameObject()->GetComponent<changemyrotation>() : nullptr;

    // Awake waits for both trees, as for a template.
    scene.BeginBuild();
    scene.BeginBuild();
    // Behind every other element of the canvas, so screens and buttons stay on top of it.
    eng::GameObject* arena = Stretched(scene, "ArenaAim", canvas);
    arena->transform()->SetAsFirstSibling();
    Picture(arena, nullptr, true)->color = {0, 0, 0, 0};
    auto* aim = arena->AddComponent<ArenaAim>();

    eng::Transform* hud = Stretched(scene, "PlayerHUD", canvas)->transform();
    eng::RectTransform* hearts = BuildRows(scene, hud, *mc);
    VariableJoystick* move = BuildMoveStick(scene, hud, *mc, cmr);
    Joystick* attack = BuildAttackStick(scene, hud, *mc, cmr);
    aim->attackStick = attack;
    // The dodge beside the attack stick, the shield above it: both one thumb's reach away,
    // and clear of the floor on a 16:9 screen.
    eng::GameObject* dodge = BuildButton(scene, hud, "DodgeButton", {-kStickInset - 240, 112},
                                         art::DodgeIcon(), attack, CooldownDial::Lockout::Dodge, 1);
    eng::GameObject* shield =
        BuildButton(scene, hud, "ShieldButton", {-kStickInset + 20, kStickInset + 190},
                    art::ShieldIcon(), attack, CooldownDial::Lockout::Shield, 12);
    BuildBanner(scene, hud, *mc);

    auto* desktop = hud->gameObject()->AddComponent<DesktopControls>();
    desktop->moveStick = move;
    desktop->dodgeButton = dodge;
    desktop->shieldButton = shield;
    auto* pad = hud->gameObject()->AddComponent<PadControls>();
    pad->moveStick = move;
    pad->attackStick = attack;
    pad->dodgeButton = dodge;
    pad->shieldButton = shield;
    auto* layout = hud->gameObject()->AddComponent<HudSettings>();
    layout->moveStick = move;
    layout->moveArea = move->GetComponent<eng::RectTransform>();
    layout->moveAreaImage = move->GetComponent<eng::Image>();
    layout->moveBaseImage = move->Background()->GetComponent<eng::Image>();
    // The lower left of the screen under the rows, clear of the floor's middle.
    layout->zoneSize = {560, 470};
    layout->zoneCentre = {280, 235};
    layout->uprightZoneSize = {300, 420};
    layout->uprightZoneCentre = {150, 210};
    for (eng::GameObject* go : {move->gameObject(), attack->gameObject(), dodge, shield})
        layout->mirrored.push_back(go->GetComponent<eng::RectTransform>());
    auto rectOf = [](eng::GameObject* go) { return go->GetComponent<eng::RectTransform>(); };
    layout->upright = {
        {rectOf(move->gameObject()), kUprightStick, {}},
        {rectOf(attack->gameObject()), {-kUprightStick.x, kUprightStick.y}, {}},
        {rectOf(dodge), kUprightDodge, {}},
        {rectOf(shield), kUprightShield, {}},
    };
    layout->upright.push_back(
        {hearts, hearts->anchoredPosition, {kHeartsAcross * kHeartStep, hearts->sizeDelta.y}});
    auto* indicator = hud->gameObject()->AddComponent<AimIndicator>();
    indicator->stick = attack;
    if (mc->WeaponT) {
        if (eng::Transform* line = mc->WeaponT->Find("Aim")) indicator->line = line->gameObject();
    }
    scene.EndBuild(arena);
    scene.EndBuild(hud->gameObject());
    return {pad, layout};
}

}  // namespace content
