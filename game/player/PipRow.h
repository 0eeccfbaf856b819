#pragma once
// Lays out a row container's shown children from left to right in sibling order, as the
// health and stamina rows expect: moving a pip to the end of the siblings moves it to the
// end of the row. More pips than the row's width holds close up, overlapping, so the row
// never runs past its box (a narrow, upright screen has room for fewer).
#include "engine/core/Component.h"

class PipRow : public eng::Component {
  public:
    float pipWidth = 40;  // reference pixels
    float spacing = 6;

    void LateUpdate() override;
};
