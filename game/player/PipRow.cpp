/*
 * Every frame the shown children are packed from the left edge again, so hiding one closes its
 * gap.
 */
#include "game/player/PipRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void PipRow::LateUpdate() {
    float x = 0;
    for (eng::Transform* child : transform()->children()) {
        eng::GameObject* pip = child->gameObject();
        if (!pip->activeSelf()) continue;
        if (auto* rect = pip->GetComponent<eng::RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0, 0.5f};
            rect->pivot = {0, 0.5f};
            rect->anchoredPosition = {x, 0};
        }
        // With the default sizes the shown pips start at 0, 46 and 92.
        x += pipWidth + spacing;
    }
}
