#pragma once
// Keeps a run that a phone may end in the background. When the game loses focus at a
// moment when the save button would be accepted, the snapshot goes to the saved-game file
// as the save button writes it, and play stays where it is. When focus comes back and the
// run goes on, the file is put back as it was before (none, or an earlier saved run), so
// a run that then ends without saving leaves nothing behind. Lives on the play scene's
// manager; the manager tells it when a real save takes over the file, or the run is left.
//
//     FocusSave* keeper = go->AddComponent<FocusSave>();  // beside the GameManager
#include <optional>
#include <string>

#include "engine/core/Component.h"

class FocusSave : public eng::Component {
  public:
    void Update() override;

    // Focus lost: writes the snapshot if a save would be accepted now.
    void Keep();
    // Focus back: the file as it was before Keep.
    void Release();
    // The run is being left: by the save button (`saved`: the file is the player's save
    // now, and stays) or without saving (the file as it was before Keep). Nothing is kept
    // after this.
    void Leave(bool saved);

  private:
    void Forget();

    bool left_ = false;
    std::optional<std::string> written_;   // what Keep wrote, while the file is ours
    std::optional<std::string> previous_;  // the file Keep replaced; none if there was none
};
