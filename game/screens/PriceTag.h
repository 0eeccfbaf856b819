#pragma once
// A price beside its seed icon: the icon shows only while there is a price.
#include "engine/core/Component.h"

namespace eng {
class Graphic;
class Text;
}  // namespace eng

class PriceTag : public eng::Component {
  public:
    eng::Text* price = nullptr;
    eng::Graphic* icon = nullptr;

    void LateUpdate() override;
};
