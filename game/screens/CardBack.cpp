#include "game/screens/CardBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void CardBack::ShowSide() {
    // Turned more than a quarter away, the card's own x axis points the other way.
    bool away = (transform()->rotation() * eng::Vec3(1, 0, 0)).x < 0;
    if (back && back->activeSelf() != away) back->SetActive(away);
}
