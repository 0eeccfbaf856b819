#pragma once
// Beside the weapon pick's cards: the weapons in hand, as the cards write theirs, so the
// player can weigh a card against the slot it would replace. Shown only for a weapon pick
// (a perk pick keeps the weapons).
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

class Weaponandperkget;

class InHandPanel : public eng::Component {
  public:
    Weaponandperkget* pick = nullptr;
    eng::Text* text = nullptr;
    eng::GameObject* plate = nullptr;  // hidden with the text for a perk pick

    void LateUpdate() override;

    // The lines for the two slots of GameManager::GM (an empty slot is left out).
    static std::string Lines();
};
