/*
 * Turns key and pad presses into taps on buttons. Each frame Update goes through the bindings, and
 * for each one pressed taps the first of its buttons that OnScreen accepts. MenuFocus works with
 * it both ways: it can claim Enter through TakesEnter, and it asks Target where its focus should
 * start.
 */
#include "game/screens/KeyButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/screens/MenuFocus.h"

namespace {

// A pointer id no finger, mouse or other key uses.
constexpr int kMenuKeyPointer = -101;

// Shown, pressable and not covered by a panel on top.
bool OnScreen(const eng::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    const auto* button = go->GetComponent<eng::Button>();
    // A covered button is passed over, so the search goes on to the next button of the binding.
    return button && button->isActiveAndEnabled() && button->interactable && eng::UIOnTop(*go);
}

bool Has(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Pressed(const KeyButtons::Binding& binding) {
    for (const std::string& key : binding.keys)
        if (eng::Input::GetKeyDown(key)) return true;
    for (const std::string& button : binding.padButtons)
        if (eng::Input::GetPadButtonDown(button)) return true;
    return false;
}

eng::GameObject* FirstOnScreen(const KeyButtons::Binding& binding) {
    for (const auto& button : binding.buttons)
        if (OnScreen(button.get())) return button.get();
    return nullptr;
}

}  // namespace

eng::GameObject* KeyButtons::Target(const std::string& key) const {
    // When a binding for this key has no button on screen, later bindings with the same key still
    // get their turn.
    for (const Binding& binding : bindings)
        if (Has(binding.keys, key))
            if (eng::GameObject* button = FirstOnScreen(binding)) return button;
    return nullptr;
}

void KeyButtons::Update() {
    const bool focusTakesEnter = MenuFocus::TakesEnter(*gameObject()->scene());
    for (const Binding& binding : bindings) {
        if (!Pressed(binding)) continue;
        // Skips the whole binding, so one that lists "Return" doesn't answer its other keys or pad
        // buttons either while the focus takes Enter. Without this, one press could tap both the
        // focused and the main button.
        if (focusTakesEnter && Has(binding.keys, "Return")) continue;
        if (eng::GameObject* button = FirstOnScreen(binding))
            eng::UITapCentre(*gameObject()->scene(), *button, kMenuKeyPointer);
    }
}
