#pragma once
// Keeps RunFigures while the play scene is open: a run (new or continued) starts them
// afresh, and every frame adds its game time and takes the round and the kill count. The
// same game time goes to the records (time played, the run's time for its clear).
// Lives beside the GameManager.
#include "engine/core/Component.h"

class RunClock : public eng::Component {
  public:
    void Awake() override;
    void Update() override;
};
