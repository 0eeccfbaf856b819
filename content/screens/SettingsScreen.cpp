// The settings panel, for the lobby and the pause panel alike: a window of rows, each a
// name on the left and its control on the right (the two volume sliders with their
// percentages, the three move stick types, four switches and the hints' beside the frame
// time's), and the way back.
#include <string>

#include "content/player/HudArt.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreensContent.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/MenuFocus.h"
#include "game/settings/SettingsPanel.h"

namespace content {

using namespace screen_kit;
using eng::Color;
using eng::Vec2;

namespace {

constexpr float kRowHeight = 62;
constexpr float kTop = 186;       // the first row's centre, from the window's centre
constexpr float kNameX = -372;    // the names' left edge
constexpr float kControlX = 110;  // the controls' centre
// The hints' switch, in the second column of the frame time's row, under the last stick
// type and as wide.
constexpr float kHintsNameX = 120;
constexpr float kHintsControlX = kControlX - 97 + 152 * 2;
constexpr float kHintsControlWidth = 136;
// Used both for the pills as built and for the panel's own colours, so a switch labelled OFF
// starts in the shade the panel has for off.
const Color kOn = kGreen;
const Color kOff = kGrey;

float RowY(int row) {
    // Row 0 lies at 186, row 3 at 0 and row 6 at -186, so seven rows sit evenly about the centre.
    // An eighth at -248 would run into the Back button, whose top edge is at -244.
    return kTop - kRowHeight * static_cast<float>(row);
}

void RowName(eng::Scene& scene, eng::Transform* window, int row, const char* name) {
    // The pivot is the left edge, so names of different lengths start on one line.
    eng::GameObject* go = Element(scene, std::string("Name") + std::to_string(row), window,
                                  {0.5f, 0.5f}, {0, 0.5f}, {kNameX, RowY(row)}, {300, 56});
    Label(go, 30, eng::TextAnchor::MiddleLeft)->text = name;
}

// Hands back two things: the slider as the result and its percentage text through the reference,
// which lets the caller fill both panel fields in one call. Neither gets a starting value here.
eng::Slider* VolumeSlider(eng::Scene& scene, eng::Transform* window, int row,
                          const std::string& name, eng::Text*& value) {
    const Vec2 size{330, 40};
    eng::GameObject* go =
        Element(scene, name, window, {0.5f, 0.5f}, {0.5f, 0.5f}, {kControlX - 40, RowY(row)}, size);
    Picture(go, screen_art::GroovePicture(330, 40), true)->color = Color::RGB(0x0b0e1e);
    // Smaller than the groove by 4 at each end and 5 above and below, which leaves a dark border
    // around the fill.
    eng::GameObject* fillObj =
        Element(scene, "Fill", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {322, 30});
    eng::Image* fill = Picture(fillObj, screen_art::GroovePicture(322, 30));
    fill->color = Color::RGB(0xff9a3c);
    // A filled image reveals part of its picture instead of being stretched, so the rounded end
    // keeps its shape at low volumes.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    eng::GameObject* handle =
        Element(scene, "Handle", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {56, 56});
    Picture(handle, hud_art::ButtonDisc());
    auto* slider = go->AddComponent<eng::Slider>();
    slider->fill = fill;
    slider->handle = handle->GetComponent<eng::RectTransform>();
    // Starts at x 272, while the groove ends at 235. The gap of 37 is wider than half the handle,
    // 28, so a handle centred on the groove's end stays off the number.
    value = Label(Element(scene, "Value", window, {0.5f, 0.5f}, {0, 0.5f},
                          {kControlX + 162, RowY(row)}, {110, 56}),
                  30, eng::TextAnchor::MiddleLeft, Color::RGB(0xfff3c4));
    return slider;
}

SettingsPanel::Toggle Switch(eng::Scene& scene, eng::Transform* window, int row,
                             const std::string& name, float x = kControlX - 90, float width = 150) {
    PillButton pill = Pill(scene, name, window, {x, RowY(row)}, {width, 56}, "OFF", kOff, nullptr);
    return {pill.object->GetComponent<eng::Button>(), pill.label};
}

}  // namespace

eng::GameObject* BuildSettingsPanel(eng::Scene& scene, eng::Transform* canvas) {
    Screen s = BuildScreen(scene, canvas, "SettingsPanel", {840, 680}, 0.6f);
    // Two columns: the names and their controls.
    KeepWhole(s, {880, 720});
    eng::Transform* w = s.window;
    LabelAt(scene, "Title", w, {0, 274}, {600, 70}, 52, kGold)->text = "SETTINGS";
    auto* panel = s.panel->AddComponent<SettingsPanel>();
    panel->onColor = kOn;
    panel->offColor = kOff;

    RowName(scene, w, 0, "MUSIC");
    panel->music = VolumeSlider(scene, w, 0, "MusicSlider", panel->musicValue);
    RowName(scene, w, 1, "EFFECTS");
    panel->effects = VolumeSlider(scene, w, 1, "EffectsSlider", panel->effectsValue);
    RowName(scene, w, 2, "MOVE STICK");
    const char* types[3] = {"FIXED", "FLOATING", "DYNAMIC"};
    const char* names[3] = {"StickFixed", "StickFloating", "StickDynamic"};
    // Lined up with the switches under them, and far enough apart for the focus ring.
    for (int i = 0; i < 3; ++i) {
        PillButton pill = Pill(scene, names[i], w, {kControlX - 97 + 152.0f * i, RowY(2)},
                               {136, 56}, types[i], kOff, nullptr);
        pill.label->fontSize = 20;
        panel->stickButtons[static_cast<size_t>(i)] = pill.object->GetComponent<eng::Button>();
    }
    RowName(scene, w, 3, "LEFT-HANDED");
    panel->lefthanded = Switch(scene, w, 3, "LeftHanded");
    RowName(scene, w, 4, "SCREEN SHAKE");
    panel->shake = Switch(scene, w, 4, "Shake");
    RowName(scene, w, 5, "HAPTICS");
    panel->haptics = Switch(scene, w, 5, "Haptics");
    RowName(scene, w, 6, "FRAME TIME");
    panel->frametime = Switch(scene, w, 6, "FrameTime");
    // The hints show nothing of the game's state: neither does their switch (Scene.h).
    eng::GameObject* row = scene.CreateOverlay("HintsRow", w);
    ui_parts::Fill(row);
    eng::Transform* hintsRow = row->transform();
    Label(Element(scene, "HintsName", hintsRow, {0.5f, 0.5f}, {0, 0.5f}, {kHintsNameX, RowY(6)},
                  {120, 56}),
          30, eng::TextAnchor::MiddleLeft)
        ->text = "HINTS";
    panel->hints = Switch(scene, hintsRow, 6, "Hints", kHintsControlX, kHintsControlWidth);

    Pill(scene, "Back", w, {0, -280}, {260, 72}, "BACK", kBlue, [panel] { panel->Close(); });

    eng::AudioSource* effect = s.panel->AddComponent<eng::AudioSource>();
    effect->SetClip(SoundEffects()[2]);
    panel->effectsPreview = effect;
    eng::GameObject* tune = scene.Create("MusicPreview", s.panel->transform());
    auto* music = tune->AddComponent<eng::AudioSource>();
    music->SetClip(MusicTracks()[0]);
    music->SetLoop(true);
    music->SetVolume(0.7f);
    music->channel = eng::AudioChannel::Music;
    panel->musicPreview = music;
    AddShowAnimation(s.panel);
    return s.panel;
}

void AddMenuFocus(eng::Scene& scene) {
    // Created on its own rather than under a panel, so hiding a screen does not switch it off.
    auto* focus = scene.Create("MenuFocus")->AddComponent<MenuFocus>();
    // Sizes are cut to whole pixels, so 300.2 and 300.6 share one cached ring. A size that changes
    // smoothly would add a ring for each pixel step.
    focus->ringPicture = [](Vec2 size) {
        return screen_art::FocusRingPicture(static_cast<int>(size.x), static_cast<int>(size.y));
    };
}

}  // namespace content
