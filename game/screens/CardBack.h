#pragma once
// A card that turns about its vertical axis shows its back while it faces away.
#include "engine/core/Component.h"

class CardBack : public eng::Component {
  public:
    eng::GameObject* back = nullptr;  // a child drawn over the face

    void OnEnable() override { ShowSide(); }
    void LateUpdate() override { ShowSide(); }

  private:
    void ShowSide();
};
