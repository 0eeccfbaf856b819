#pragma once
// The scene buttons of the title and the lobby: the title's start goes to the lobby; the
// lobby's start asks whether to continue when a saved game can be read, then loads the play
// scene in the background under a loading bar. Each continue answer is an Open of its own
// whose isContinue holds that answer.
#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class Open : public eng::Component {
  public:
    eng::Text* LoadingTXT = nullptr;
    eng::Text* HighscoreTxt = nullptr;
    eng::Image* LoadingFillAmt = nullptr;
    bool isOpened = false;
    bool isContinue = false;
    eng::GameObject* CheckBox = nullptr;
    // The panel that holds the loading bar, shown while the play scene loads.
    eng::GameObject* LoadingPanel = nullptr;
    // The continue dialog's line naming the saved round.
    eng::Text* SavedRoundTxt = nullptr;

    void Awake() override;

    void OpenScene();
    void CheckifFileExists();
    void OpenScene2();
    // The day's run: a new run of its own, whatever the saved game holds.
    void OpenDaily();
    eng::Routine Scene2();

    // The loading percentage for progress p: p x 1000 / 9 rounded, empty at 0.
    static std::string LoadingPercent(float p);

  private:
    // Whether this button may start a scene change: once per component, and never while
    // another button's change is under way.
    bool MayOpen() const;
};
