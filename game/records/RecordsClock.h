#pragma once
// Counts the play scene's game time into the records: the time played in all, and the
// run's own time that a clear and the day's run are timed by. Game time stands still
// while a screen holds the game, so pauses and picks do not count.
#include "engine/core/Component.h"

namespace records {

class RecordsClock : public eng::Component {
  public:
    void Update() override;
};

}  // namespace records
