/*
 * Lays the active children out afresh each frame in two passes: the first counts them to settle
 * the step, the second places them, so hiding or reordering pips needs no call here.
 */
#include "game/player/PipRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void PipRow::LateUpdate() {
    int shown = 0;
    for (eng::Transform* child : transform()->children())
        shown += child->gameObject()->activeSelf();
    float step = pipWidth + spacing;
    const auto* row = GetComponent<eng::RectTransform>();
    if (row && shown > 1) {
        // The last pip keeps its full width and the gaps share the rest: 6 pips of 40 in a row 200
        // wide get (200 - 40) / 5 = 32 instead of 46.
        const float fits = (row->rect().width - pipWidth) / static_cast<float>(shown - 1);
        if (fits < step) step = std::max(fits, 0.0f);
    }
    float x = 0;
    for (eng::Transform* child : transform()->children()) {
        eng::GameObject* pip = child->gameObject();
        if (!pip->activeSelf()) continue;
        if (auto* rect = pip->GetComponent<eng::RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0, 0.5f};
            rect->pivot = {0, 0.5f};
            rect->anchoredPosition = {x, 0};
        }
        x += step;
    }
}
