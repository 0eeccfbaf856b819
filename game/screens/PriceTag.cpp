/*
 * Works out each frame what a buy button costs and whether the balance covers it, then sets the
 * icon, the label's place and the colours from those two answers.
 */
#include "game/screens/PriceTag.h"

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rounds/Seeds.h"

std::optional<int> PriceTag::Cost(const std::string& text) {
    constexpr std::string_view kTimes = "X ";
    const size_t skip = text.compare(0, kTimes.size(), kTimes) == 0 ? kTimes.size() : 0;
    const char* first = text.data() + skip;
    const char* last = text.data() + text.size();
    if (first == last) return std::nullopt;
    int cost = 0;
    auto [end, error] = std::from_chars(first, last, cost);
    // The whole text has to be a number: "30 left" stops short of the end, and "-5" parses but is
    // negative, so neither is a price.
    if (error != std::errc() || end != last || cost < 0) return std::nullopt;
    return cost;
}

void PriceTag::LateUpdate() {
    const std::optional<int> cost = fixedPrice ? fixedPrice
                                    : price    ? Cost(price->text)
                                               : std::nullopt;
    // A balance equal to the price can pay. Without a price this is false, so "MAX" keeps the
    // affordable colour.
    const bool cannotPay = cost && *cost > Seeds::Balance();
    if (icon) icon->SetEnabled(cost.has_value());
    if (priceRect) priceRect->anchoredPosition = cost ? besideIcon : eng::Vec2{};
    if (button) {
        button->normalColor = !cost ? nothingToBuy : cannotPay ? tooDearPlate : forSale;
        button->pressedColor = button->normalColor * eng::Color(0.75f, 0.75f, 0.75f, 1);
        button->ApplyTint();
    }
    if (price) price->color = cannotPay ? tooDear : affordable;
}
