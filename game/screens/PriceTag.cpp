#include "game/screens/PriceTag.h"

#include <charconv>

#include "engine/ui/Button.h"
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
    if (error != std::errc() || end != last || cost < 0) return std::nullopt;
    return cost;
}

void PriceTag::LateUpdate() {
    if (!price) return;
    const std::optional<int> cost = Cost(price->text);
    if (icon) icon->SetEnabled(cost.has_value());
    if (button) {
        button->normalColor = cost ? forSale : nothingToBuy;
        button->pressedColor = button->normalColor * eng::Color(0.75f, 0.75f, 0.75f, 1);
        button->ApplyTint();
    }
    price->color = cost && *cost > Seeds::Balance() ? tooDear : affordable;
}
