#pragma once
// The weapon-slot swap button: takes up the weapon of the other slot and shows which slot
// is held. Its flag is shared from the start: the run's set-up and the weapon pick read and
// write it before the button exists.
#include <array>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace eng {
class Image;
}

class Swap : public eng::Component {
  public:
    std::array<eng::SpriteRef, 2> ImagePool;  // shown while slot 0, slot 1 is held
    eng::Image* MyImage = nullptr;
    static bool isZero;  // the player holds the weapon of slot 0

    void Awake() override;
    // A continued run may start on slot 1: the button shows the slot that is held.
    void Start() override;
    // Faded while the other slot is empty, where a tap does nothing.
    void LateUpdate() override;
    // The swap button; towards an empty slot it does nothing.
    void swap();
};
