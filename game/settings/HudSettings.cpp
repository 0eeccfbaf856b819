/*
 * Records the right-handed layout once, then derives every later layout from that record. Working
 * from the record rather than from current positions keeps repeated switches between hands from
 * adding up. LateUpdate compares the settings' version with the one last applied and lays out
 * again when they differ.
 */
#include "game/settings/HudSettings.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/VariableJoystick.h"
#include "game/settings/PlayerSettings.h"

void HudSettings::Start() {
    for (eng::RectTransform* rt : mirrored)
        if (rt)
            rightHanded_.push_back(
                {rt, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition});
    if (moveArea) {
        fixedSize_ = moveArea->sizeDelta;
        fixedCentre_ = moveArea->anchoredPosition;
    }
    Apply();
}

void HudSettings::LateUpdate() {
    if (applied_ != PlayerSettings::version()) Apply();
    // The stick's own image is the invisible touch area: its stun shade shows on the base.
    if (moveAreaImage && moveBaseImage) {
        const eng::Color shade = moveAreaImage->color;
        moveBaseImage->color = {shade.r, shade.g, shade.b, moveBaseImage->color.a};
    }
}

void HudSettings::Place(const Placement& p, bool mirror) {
    // Anchors and pivot run from 0 to 1, so they mirror as 1 - x, while the position changes sign:
    // an anchor x of 0 with position 150 becomes 1 with -150, the same distance from the opposite
    // edge.
    auto flip = [mirror](eng::Vec2 v) { return mirror ? eng::Vec2{1 - v.x, v.y} : v; };
    p.rect->anchorMin = flip(p.anchorMin);
    p.rect->anchorMax = flip(p.anchorMax);
    p.rect->pivot = flip(p.pivot);
    p.rect->anchoredPosition = mirror ? eng::Vec2{-p.position.x, p.position.y} : p.position;
}

void HudSettings::Apply() {
    const PlayerSettings& s = PlayerSettings::Current();
    // Read after Current(), whose first call raises the version itself; the earlier number would
    // cause a second layout.
    applied_ = PlayerSettings::version();
    if (moveArea) {
        bool zone = s.stick != JoystickType::Fixed;
        moveArea->sizeDelta = zone ? zoneSize : fixedSize_;
        moveArea->anchoredPosition = zone ? zoneCentre : fixedCentre_;
    }
    for (Placement& p : rightHanded_) {
        // The move area's position depends on the stick type, so its record is updated first;
        // otherwise Place would put the recorded fixed position back.
        if (p.rect == moveArea) p.position = moveArea->anchoredPosition;
        Place(p, s.lefthanded);
    }
    if (moveStick && moveStick->Mode() != s.stick) moveStick->SetMode(s.stick);
}
