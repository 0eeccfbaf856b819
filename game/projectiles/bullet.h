#pragma once
// The ball a standing shooter throws: flies in a fixed world direction at 6 units a
// second, hits the player once (a point and a shove) and pops.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class bullet : public eng::Component {
  public:
    std::string thrower;  // who threw it (HitSource.h's names), set by the creator
    eng::Vec2 Dir;        // set by the creator right after creation; normalized at the first frame
    eng::Transform* MyTR = nullptr;

  private:
    bool poped = false;

  public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

  private:
    bool CheckPos() const;
};
