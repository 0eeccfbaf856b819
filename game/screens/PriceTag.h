#pragma once
// A buy button's price ("X 30", or "60") beside its seed icon. The icon shows only while
// there is a price; the button greys when there is nothing to buy ("-", "MAX", no text) and the
// price turns red while the seed balance cannot pay it. The button still answers either way, so a
// press says why nothing was bought.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class Graphic;
class Text;
}  // namespace eng

class PriceTag : public eng::Component {
  public:
    eng::Text* price = nullptr;
    eng::Graphic* icon = nullptr;
    eng::Button* button = nullptr;
    eng::Color forSale{1, 1, 1, 1};                  // the button's tint while there is a price
    eng::Color nothingToBuy{0.42f, 0.44f, 0.5f, 1};  // and while there is none
    eng::Color affordable{1, 1, 1, 1};               // the price's colour while seeds suffice
    eng::Color tooDear{1, 0.45f, 0.4f, 1};           // and while they do not

    // The seeds a price text asks for: "X 30" and "30" are 30; "-", "MAX", "" and anything
    // else, none.
    static std::optional<int> Cost(const std::string& text);

    void LateUpdate() override;
};
