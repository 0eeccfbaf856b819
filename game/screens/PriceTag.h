#pragma once
// A buy button's price ("X 30", or "60") beside its seed icon. The icon shows only while
// there is a price; the button greys when there is nothing to buy ("-", "MAX", no text);
// while the seed balance cannot pay the price, the price takes its own colour and the
// button its own tint. The button still answers either way, so a press says why nothing
// was bought.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class Graphic;
class RectTransform;
class Text;
}  // namespace eng

class PriceTag : public eng::Component {
  public:
    eng::Text* price = nullptr;
    std::optional<int> fixedPrice;  // a price no text shows on its own (the continue's 30)
    eng::Graphic* icon = nullptr;
    eng::Button* button = nullptr;
    eng::Color forSale{1, 1, 1, 1};                  // the button's tint while there is a price
    eng::Color nothingToBuy{0.42f, 0.44f, 0.5f, 1};  // and while there is none
    eng::Color tooDearPlate{1, 1, 1, 1};             // and while the balance cannot pay it
    eng::Color affordable{1, 1, 1, 1};               // the price's colour while seeds suffice
    eng::Color tooDear{1, 0.45f, 0.4f, 1};           // and while they do not
    // Where the price's label sits: at besideIcon while the icon shows, else centred.
    eng::RectTransform* priceRect = nullptr;
    eng::Vec2 besideIcon{};

    // The seeds a price text asks for: "X 30" and "30" are 30; "-", "MAX", "" and anything
    // else, none.
    static std::optional<int> Cost(const std::string& text);

    void LateUpdate() override;
};
