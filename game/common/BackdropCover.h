#pragma once
// Keeps a backdrop sprite covering the main camera's whole view, wherever the camera has
// followed the character: on a screen taller than the backdrop (a window or phone held
// upright) it grows, evenly, so no bare band shows above or below the sky. It never
// shrinks below its own size.
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

class BackdropCover : public eng::Component {
  public:
    eng::SpriteRenderer* backdrop = nullptr;

    void LateUpdate() override;
};
