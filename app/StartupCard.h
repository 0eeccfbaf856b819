#pragma once
// What the window shows from its first frame while the first scene is being made (the
// game's pictures and sounds are drawn and synthesised then, which takes a moment): the
// game's name on the night sky, instead of a black window.
#include <memory>

namespace eng {
class Scene;
}

namespace app {

// A scene of its own with the card; opening the first scene replaces it.
std::unique_ptr<eng::Scene> BuildStartupCard();
// The same night sky saying that another game holds the data folder, so this one will
// not start (DataFolderLock).
std::unique_ptr<eng::Scene> BuildFolderInUseCard();

}  // namespace app
