#pragma once
// A harmful beam: the laser trap's, the queen's and the bosses'. Its animation opens the
// window in which it hurts (BeamActivation) and closes it (BeamDeactivation); the window
// is one flag shared by every beam, so one hit closes it for all of them.
#include "engine/core/Component.h"

class MoveCharacter;

class beam : public eng::Component {
  public:
    static bool isAttackDone;     // true while no beam may hurt
    bool isForFinalboss = false;  // a hit also pulls the player towards the arena centre

    // Animation events.
    void BeamActivation();
    void BeamDeactivation();
    // A beam removed or hidden in mid-flash closes the window it opened: left open, it would
    // let every other beam hurt at any touch, burning or not.
    void OnDisable() override;

    // A contact's first step counts as one of the steps it lasts.
    void OnTriggerEnter2D(eng::Collider2D* other) override { OnTriggerStay2D(other); }
    void OnTriggerStay2D(eng::Collider2D* other) override;
    // Dodging does not save the player from a beam: a dodge takes the character's colliders
    // out of the world, so the beam looks for its shape itself while the dodge lasts.
    void Update() override;

  private:
    void Strike(MoveCharacter& player);

    bool opened = false;  // this beam's flash opened the window, which is still open
};
