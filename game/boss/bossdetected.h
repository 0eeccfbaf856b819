#pragma once
// The boss banner: shown by a new boss's pattern loop with the picture of its round, and
// put away by the last event of its own animation (End).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace eng {
class Image;
}

class bossdetected : public eng::Component {
  public:
    std::vector<eng::SpriteRef> Images;  // one per boss round: 20, 40, 60, 80, 100
    eng::Image* Img = nullptr;
    int Code = 0;  // StageNum / 20 - 1, set just before the banner is shown

    void OnEnable() override;
    void End();  // the banner animation's last event
};
