#pragma once
// The result screen's component. The run-wide values it owns live here from the start,
// because monsters, bosses and the saved game count seeds into them before the result
// screen itself is built.
#include "engine/core/Component.h"

class gotosetting : public eng::Component {
  public:
    static int SeedCnt;    // seeds earned in this run
    static bool isEnding;  // the run was cleared (the final boss fell)
};
