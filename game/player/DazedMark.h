#pragma once
// Stars circling over the character's head while a stun holds the sticks (a web, a flip, a
// heavy knock, a burst): the toast alone did not say why the character stopped answering.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace eng {
class SpriteRenderer;
}

class DazedMark : public eng::Component {
  public:
    eng::SpriteRenderer* stars = nullptr;
    std::vector<eng::SpriteRef> frames;  // the stars a step further round each
    float secondsPerFrame = 0.09f;

    void LateUpdate() override;

  private:
    float turning_ = 0;  // game seconds the stars have turned
};
