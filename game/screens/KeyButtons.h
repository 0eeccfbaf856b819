#pragma once
// Desktop keys and pad buttons for a screen's buttons: each binding taps, through the UI as
// a finger would, the first of its buttons that is on screen, so a panel on top takes the
// key before what lies under it. Enter takes a screen's main button, Escape (and the pad's
// east button) its way back. While the menus show a focus, Enter presses the focused button
// instead (MenuFocus), and the main button is where the focus starts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class KeyButtons : public eng::Component {
  public:
    struct Binding {
        std::vector<std::string> keys;                   // SDL key names
        std::vector<eng::Ref<eng::GameObject>> buttons;  // topmost first
        std::vector<std::string> padButtons = {};        // SDL controller button names
    };
    std::vector<Binding> bindings;

    // Enter and the keypad's Enter.
    static std::vector<std::string> EnterKeys() { return {"Return", "Keypad Enter"}; }

    // The button that the binding of `key` would tap now, or null.
    eng::GameObject* Target(const std::string& key) const;

    void Update() override;
};
