#pragma once
// Keeps a monster's health and gauge bars (a screen canvas under the monster) over its
// head: each frame the bars move to where the point `height` above the monster shows.
#include "engine/core/Component.h"

namespace eng {
class RectTransform;
}

class MobBarAnchor : public eng::Component {
  public:
    eng::RectTransform* bars = nullptr;  // editor: the element holding the bars, centred
    float height = 0.8f;                 // above the monster's origin, in world units

    void LateUpdate() override;
};
