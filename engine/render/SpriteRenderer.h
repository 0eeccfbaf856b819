#pragma once
// Draws a sprite at its object, from the object's world matrix: rotation and scale turn
// and size it, and a 180° turn about y (or x) mirrors it like flipX (or flipY) does.
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

class SpriteRenderer : public Renderer {
  public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};  // tint and alpha
    bool flipX = false;       // mirrors about the pivot
    bool flipY = false;

    void Render(const WorldView& view, DrawList& out) const override;
};

}  // namespace eng
