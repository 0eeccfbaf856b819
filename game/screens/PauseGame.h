#pragma once
// The pause and resume buttons: they hold the game and let it go on.
#include "engine/core/Component.h"

class PauseGame : public eng::Component {
  public:
    void pauseGame();
    void unPauseGame();
};
