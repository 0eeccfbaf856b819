#pragma once
// Small show, hide and remove helpers placed on interface objects and effects; the
// animations and buttons of the objects that carry them call their operations.
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

// Fades its picture out over game time, shows `This` and removes itself.
class Dimin1sec : public eng::Component {
  public:
    float timeElasped = 0;
    eng::SpriteRenderer* SR = nullptr;
    eng::GameObject* This = nullptr;

    void Start() override;
    void Update() override;
    void EnableThis();

  private:
    bool removalAsked = false;
};

// Removes its object TimeAmt seconds of game time after its first frame.
class destroyafter1sec : public eng::Component {
  public:
    float TimeAmt = 0;

    void Start() override;

  private:
    eng::Routine RemoveLater(float seconds);
};

// Hides its object TimeAmt seconds of real time after each showing, even while the game
// is held.
class disableafter1sec : public eng::Component {
  public:
    float TimeAmt = 1;

    void OnEnable() override;

  private:
    eng::Routine HideLater(float seconds);
};

class enablethis1sec : public eng::Component {
  public:
    eng::GameObject* This = nullptr;
    void EnableThis();
};

class destroyevent : public eng::Component {
  public:
    void DestroyMe();
};

class removeEvent : public eng::Component {
  public:
    void disableMe();
};
