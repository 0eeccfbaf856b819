#pragma once
// What the built-in player reads of the screens each frame: the scene, the round, the seed
// balance and which panels are up. It reads the game's objects directly, the same values
// the console's dump prints, without building the dump.
//
//   const autoplay::ScreenView screens = autoplay::ReadScreens();
//   if (screens.scene == "PlayScene" && screens.cards) ...
#include <string>

namespace autoplay {

struct ScreenView {
    std::string scene;  // empty with no scene loaded
    int round = 0;      // 0 without a round manager
    bool paused = false;
    double timeScale = 1;
    int seeds = 0;
    bool ending = false;  // the run was cleared
    bool dialog = false;  // the lobby's continue dialog
    bool result = false;
    bool forceQuit = false;
    bool cards = false;     // the weapon and perk cards
    bool upgrades = false;  // the weapon upgrade panel
    bool intro = false;     // the round's intro screen
};

ScreenView ReadScreens();

}  // namespace autoplay
