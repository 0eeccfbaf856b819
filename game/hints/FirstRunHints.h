#pragma once
// Shows the first-run hints in play, one at a time, each at the moment it matters and
// beside the control it names: it watches the game and the sticks and buttons, and never
// changes them. A card goes when the player does what it says or after a few seconds of
// play; a hint whose control the player has used already is never shown (HintBook.h).
//
// Lives on an overlay (eng::Scene::CreateOverlay): its cards are no part of the game's
// state, so the game plays, numbers and hashes alike with and without them. It starts no
// routines and uses no delayed calls.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "game/hints/HintBook.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

class Joystick;

class FirstRunHints : public eng::Component {
  public:
    // Where a card sits beside its control: above it, or on its side toward the middle of
    // the screen (which follows the left-handed layout). The edge hint's card sits beside
    // the rim on the move stick's side, where no button is.
    enum class Side { Above, Inward };
    struct Card {
        eng::RectTransform* plate = nullptr;  // with the text; shown while its hint is on
        Side side = Side::Above;
        float raise = 0;  // moves the card up by so much (reference pixels)
    };
    std::array<Card, kHintCount> cards{};
    eng::RectTransform* arrow = nullptr;  // points down at rest; turned toward the control
    Joystick* moveStick = nullptr;
    Joystick* attackStick = nullptr;
    eng::RectTransform* dodgeButton = nullptr;
    eng::RectTransform* shieldButton = nullptr;
    eng::RectTransform* swapButton = nullptr;
    eng::RectTransform* pauseButton = nullptr;
    eng::GameObject* pausePanel = nullptr;

    // The text of the hint on screen; empty when none shows.
    static std::string_view Showing();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool Held() const;
    void NoteUsedControls(bool held);
    bool Due(Hint hint) const;
    bool Followed(Hint hint) const;
    void Show(Hint hint);
    void Hide();
    void Place(Hint hint);
    eng::Rect Target(Hint hint) const;

    std::optional<Hint> showing_;  // the hint on screen
    float shownFor_ = 0;           // seconds of play it has been on
    float sinceLast_ = 0;          // seconds of play since the last one went
    int killsAtShow_ = 0;
    bool attackHeld_ = false;
    bool wasZero_ = false;
    bool wasHeld_ = true;
    bool played_ = false;  // a person has played in this scene
};
