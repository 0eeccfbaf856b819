/*
 * Rewrites a mouse event over the arena into a touch on the attack stick and passes it to the
 * stick's handler of the same name. Direction counts, distance doesn't: the pointer's place is
 * measured from the character, then rebuilt around the stick's centre.
 */
#include "game/player/ArenaAim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"

eng::PointerEventData ArenaAim::OnStick(const eng::PointerEventData& eventData) const {
    eng::RectTransform* base = attackStick->Background();
    eng::Vec2 centre = base->CanvasPosition();
    eng::Vec2 radius = base->rect().size() * (0.5f * base->pointsPerUnit());
    eng::Vec2 from = centre;
    if (MoveCharacter* mc = MoveCharacter::MC)
        from = eng::RectTransform::WorldToCanvasPoint(mc->transform()->position());
    // Both points are canvas points (y down), as the stick's touches are, and so is the
    // radius.
    eng::Vec2 dir = (eventData.position - from).normalized();
    eng::PointerEventData out = eventData;
    out.pointerPress = attackStick->gameObject();
    // At 0.9 of the radius the stick reads a length of 0.9, above the 0.8 from which it draws its
    // handle at full reach. With a radius of 50, aiming right lands 45 points right of the centre.
    out.position = centre + eng::Vec2{dir.x * radius.x, dir.y * radius.y} * 0.9f;
    return out;
}

bool ArenaAim::Aims(const eng::PointerEventData& eventData) const {
    return eventData.mouse && attackStick && attackStick->Background();
}

void ArenaAim::OnPointerDown(const eng::PointerEventData& eventData) {
    if (Aims(eventData)) attackStick->OnPointerDown(OnStick(eventData));
}

void ArenaAim::OnDrag(const eng::PointerEventData& eventData) {
    if (Aims(eventData)) attackStick->OnDrag(OnStick(eventData));
}

void ArenaAim::OnPointerUp(const eng::PointerEventData& eventData) {
    if (Aims(eventData)) attackStick->OnPointerUp(OnStick(eventData));
}
