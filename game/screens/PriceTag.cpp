/*
 * Hides the icon while the price text is empty or "-", checked each frame.
 */
#include "game/screens/PriceTag.h"

#include "engine/ui/Text.h"

void PriceTag::LateUpdate() {
    if (price && icon) icon->SetEnabled(!price->text.empty() && price->text != "-");
}
