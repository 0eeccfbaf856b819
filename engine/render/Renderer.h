#pragma once
// Base of everything drawn in the world (sprites, particles): drawn by sortingOrder, then
// in the order the renderers were created.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"

namespace eng {

class Renderer : public Component {
  public:
    Renderer();

    int sortingOrder = 0;  // higher draws later, on top

    uint64_t creationOrder() const { return creationOrder_; }
    virtual void Render(const WorldView& view, DrawList& out) const = 0;

  private:
    uint64_t creationOrder_;
};

}  // namespace eng
