#pragma once
// The result screen's continue offer: 30 seeds buy a restart of the same round in place.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

class ContinueUI : public eng::Component {
  public:
    static constexpr int Price = 30;

    eng::Text* seedtext = nullptr;       // the seed balance
    eng::GameObject* CashObj = nullptr;  // shown when the balance is too low

    // Each time the offer is shown: the balance, and no shortfall note from before.
    void OnEnable() override;
    // The continue button.
    void Continue();
};
