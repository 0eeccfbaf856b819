#pragma once
// Keeps a seed counter's label on the stored balance while it shows, so a counter never
// appears without its number, whoever spent or earned the seeds last.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

class SeedBalanceLabel : public eng::Component {
  public:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Refresh();
    int shown_ = -1;
};
