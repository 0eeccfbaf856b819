#include "game/screens/KeyButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

// A pointer id no finger, mouse or other key uses.
constexpr int kMenuKeyPointer = -101;

bool OnScreen(const eng::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    const auto* button = go->GetComponent<eng::Button>();
    return button && button->isActiveAndEnabled() && button->interactable;
}

bool Pressed(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        if (eng::Input::GetKeyDown(key)) return true;
    return false;
}

}  // namespace

void KeyButtons::Update() {
    for (const Binding& binding : bindings) {
        if (!Pressed(binding.keys)) continue;
        for (const auto& button : binding.buttons) {
            if (!OnScreen(button.get())) continue;
            eng::UITapCentre(*gameObject()->scene(), *button, kMenuKeyPointer);
            break;
        }
    }
}
