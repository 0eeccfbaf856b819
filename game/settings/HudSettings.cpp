/*
 * Snapshots the HUD's layout as the scene built it, then derives what is on screen from those
 * snapshots and the player's settings. Start takes the snapshots and calls Apply; LateUpdate calls
 * Apply again when the settings' version or the canvas's orientation differs from the one last
 * applied. Because Apply starts from the stored right-handed places and not from the current ones,
 * it can run any number of times without mirroring twice.
 */
#include "game/settings/HudSettings.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/VariableJoystick.h"
#include "game/settings/PlayerSettings.h"

void HudSettings::Start() {
    for (eng::RectTransform* rt : mirrored)
        if (rt)
            rightHanded_.push_back(
                {rt, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition});
    for (const UprightPlace& u : upright)
        if (u.rect) sideways_.push_back({u.rect, u.rect->anchoredPosition, u.rect->sizeDelta});
    if (moveArea) {
        fixedSize_ = moveArea->sizeDelta;
        fixedCentre_ = moveArea->anchoredPosition;
    }
    Apply();
}

bool HudSettings::Upright() const {
    const eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
    return canvas && canvas->laysOutUpright();
}

// The version rises for every setting, volumes included, so Apply must stay repeatable.
void HudSettings::LateUpdate() {
    if (applied_ != PlayerSettings::version() || appliedUpright_ != Upright()) Apply();
    // The stick's own image is the invisible touch area: its stun shade shows on the base.
    if (moveAreaImage && moveBaseImage) {
        const eng::Color shade = moveAreaImage->color;
        moveBaseImage->color = {shade.r, shade.g, shade.b, moveBaseImage->color.a};
    }
}

void HudSettings::Place(const Placement& p, bool mirror) {
    // An element at anchor and pivot x 0 with position x 80 goes to anchor and pivot x 1 with
    // position x -80, equally far from the other edge.
    auto flip = [mirror](eng::Vec2 v) { return mirror ? eng::Vec2{1 - v.x, v.y} : v; };
    p.rect->anchorMin = flip(p.anchorMin);
    p.rect->anchorMax = flip(p.anchorMax);
    p.rect->pivot = flip(p.pivot);
    p.rect->anchoredPosition = mirror ? eng::Vec2{-p.position.x, p.position.y} : p.position;
}

void HudSettings::Apply() {
    const PlayerSettings& s = PlayerSettings::Current();
    applied_ = PlayerSettings::version();
    appliedUpright_ = Upright();
    // The right-handed places for this shape of screen.
    auto placeOf = [this](eng::RectTransform* rect, eng::Vec2 sideways) {
        if (appliedUpright_)
            for (const UprightPlace& u : upright)
                if (u.rect == rect) return u.position;
        return sideways;
    };
    // Those the left hand does not take are placed here; the others below, mirrored or not.
    for (const Sideways& w : sideways_) {
        w.rect->anchoredPosition = placeOf(w.rect, w.position);
        w.rect->sizeDelta = w.size;
        if (!appliedUpright_) continue;
        // Only a size of zero on both axes keeps the landscape size; with one axis set, both are
        // taken.
        for (const UprightPlace& u : upright)
            if (u.rect == w.rect && (u.size.x != 0 || u.size.y != 0)) w.rect->sizeDelta = u.size;
    }
    // This must precede the mirroring loop, which reads moveArea's position back as its
    // right-handed place.
    if (moveArea) {
        bool zone = s.stick != JoystickType::Fixed;
        if (zone) {
            moveArea->sizeDelta = appliedUpright_ ? uprightZoneSize : zoneSize;
            moveArea->anchoredPosition = appliedUpright_ ? uprightZoneCentre : zoneCentre;
        } else {
            moveArea->sizeDelta = fixedSize_;
            moveArea->anchoredPosition = placeOf(moveArea, fixedCentre_);
        }
    }
    for (Placement& p : rightHanded_) {
        Placement placed = p;
        placed.position =
            p.rect == moveArea ? moveArea->anchoredPosition : placeOf(p.rect, p.position);
        Place(placed, s.lefthanded);
    }
    // Other changes leave the stick's mode untouched.
    if (moveStick && moveStick->Mode() != s.stick) moveStick->SetMode(s.stick);
}
