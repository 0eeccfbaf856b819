/*
 * Turns touches into a direction and hands it to the character. A press runs on into OnDrag, which
 * measures the touch, lets HandleInput stretch it to full length and has Rotateit pass it on: as
 * movement from the move stick, as aim from the attack stick. Letting go of the attack stick
 * starts the character's Roll in the last direction held. The dodge and shield buttons use gurugi
 * and shield, each with its own lockout, and one stun value is shared by all sticks.
 */
#include "game/player/Joystick.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"
#include "game/player/changemyrotation.h"
#include "game/screens/ToastMessageManager.h"

// One value for all sticks: each active stick's Update takes its frame time off it.
float Joystick::Stun = 0;

static eng::ResetHook hook([] { Joystick::Stun = 0; });

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, true) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input.y, false) : input.y;
}

void Joystick::SetHandleRange(float v) {
    handleRange = std::fabs(v);
}

void Joystick::SetDeadZone(float v) {
    deadZone = std::fabs(v);
}

// Snaps to eight directions, with the angle measured from straight up (0) to straight down (180).
// Input (0.6, 0.8) lies at about 37 degrees, so both axes give 1; (0.2, 0.98) lies at about 11.5,
// so x becomes 0 and y 1. With a single axis chosen, just the sign counts.
float Joystick::SnapFloat(float value, bool xAxis) const {
    if (value == 0) return value;
    float sign = value > 0 ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // Rounding can push y slightly past 1, for which acos has no result, hence the clamp.
    float angle = std::acos(eng::Mathf::Clamp(input.normalized().y, -1, 1)) * eng::kRad2Deg;
    if (xAxis) return (angle < 22.5f || angle > 157.5f) ? 0 : sign;
    return (angle > 67.5f && angle < 112.5f) ? 0 : sign;
}

void Joystick::Start() {
    MyImage = GetComponent<eng::Image>();
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = GetComponent<eng::RectTransform>();
    canvas = GetComponentInParent<eng::Canvas>();
    if (!canvas) eng::Debug::LogError("The Joystick is not placed inside a canvas");
    // With anchors and pivots in the middle, the handle's anchoredPosition is its offset from the
    // base's centre, and zero is its rest place.
    eng::Vec2 c{0.5f, 0.5f};
    if (background) background->pivot = c;
    if (handle) {
        handle->anchorMin = c;
        handle->anchorMax = c;
        handle->pivot = c;
        handle->anchoredPosition = {0, 0};
    }
}

void Joystick::Update() {
    float dt = eng::Time::deltaTime;
    // A timer may dip below zero for one frame before it is set to 0, so test it with > 0 or <= 0,
    // not with == 0.
    Cooldown = Cooldown > 0 ? Cooldown - dt : 0;
    gurugiCooldown = gurugiCooldown > 0 ? gurugiCooldown - dt : 0;
    shieldCooldown = shieldCooldown > 0 ? shieldCooldown - dt : 0;
    // The shade keeps the image's own opacity: a stick's invisible touch area stays so.
    if (Stun > 0) {
        if (MyImage) MyImage->color = {0, 0, 0, MyImage->color.a};
        Stun -= dt;
    } else {
        if (MyImage) MyImage->color = {1, 1, 1, MyImage->color.a};
        Stun = 0;
    }
}

void Joystick::OnPointerDown(const eng::PointerEventData& eventData) {
    MoveCharacter* character = MoveCharacter::MC;
    if (isAttack && !(Mob::allstoptime > 0) && CMR) CMR->SetRotation();
    if (Stun <= 0 && Mob::allstoptime <= 0 && isAttack && character && character->isChargable &&
        character->WeaponAni)
        character->WeaponAni->SetBool("Charging", true);
    // A press without any movement must also set a direction, or the release would use the
    // previous one.
    OnDrag(eventData);
}

void Joystick::OnDrag(const eng::PointerEventData& eventData) {
    if (Mob::allstoptime > 0) return;
    // Our canvases are screen overlays: they draw without a camera.
    cam = nullptr;
    if (!background || !canvas) return;
    // Touches arrive in canvas points (y down); the stick's space has y up, in its
    // canvas's units.
    eng::Vec2 p = background->CanvasPosition();
    eng::Vec2 radius = background->rect().size() * 0.5f;
    eng::Vec2 offset = (eventData.position - p) / background->pointsPerUnit();
    // Scaled so that the rim is 1: with a radius of 50, a touch 30 right of and 40 above the
    // centre gives (0.6, 0.8).
    input = {offset.x / radius.x, -offset.y / radius.y};
    // The handle is placed from the raw input, before HandleInput replaces it with a full-length
    // one; otherwise it would jump to the rim at the slightest touch. Beyond 0.8 it does go to the
    // rim.
    eng::Vec2 v = input.magnitude() > 0.8f ? input.normalized() : input;
    if (handle)
        handle->anchoredPosition = {v.x * radius.x * handleRange, v.y * radius.y * handleRange};
    HandleInput(input.magnitude(), input.normalized(), radius);
    Rotateit();
}

void Joystick::HandleInput(float magnitude, eng::Vec2 normalised, eng::Vec2) {
    // No dead zone: any touch away from the centre gives a full-length direction.
    if (magnitude == 0) {
        input = {0, 0};
        newinput = {0, 0};
    } else {
        input = normalised;
        // OnPointerUp clears input before the attack starts, so newinput keeps the direction for
        // Roll.
        newinput = input;
    }
}

void Joystick::OnPointerUp(const eng::PointerEventData& eventData) {
    // The system took the touch (a call, the notification shade): no dash, no attack.
    if (eventData.cancelled) {
        Cancel();
        return;
    }
    input = {0, 0};
    if (handle) handle->anchoredPosition = {0, 0};
    Rotatezero();
    MoveCharacter* character = MoveCharacter::MC;
    if (isAttack && character && character->isChargable && character->WeaponAni) {
        character->WeaponAni->SetBool("Charging", false);
        character->WeaponAni->SetTrigger("Cancel");
    }
}

// Ends the hold as a release does, but without Rotatezero, so no Roll starts.
void Joystick::Cancel() {
    input = {0, 0};
    if (handle) handle->anchoredPosition = {0, 0};
    MoveCharacter* character = MoveCharacter::MC;
    if (!isAttack) {
        if (MC) MC->CursorPos = {0, 0};
    } else if (character && character->isChargable && character->WeaponAni) {
        character->WeaponAni->SetBool("Charging", false);
        character->WeaponAni->SetTrigger("Cancel");
    }
}

void Joystick::Rotateit() {
    if (Stun > 0) return;
    if (isAttack) {
        MoveCharacter* character = MoveCharacter::MC;
        // HandleInput left input at length 1, so asin of y is the slope, from -90 to 90 degrees.
        // Zero rotation stands for left: (-1, 0) gives 0, (1, 0) gives -180, and (0.6, 0.8) gives
        // 53 - 180 = -127. The flip keeps the weapon's picture upright on the right side.
        float a = std::asin(eng::Mathf::Clamp(input.y, -1, 1)) * eng::kRad2Deg;
        if (input.x < 0) {
            changemyrotation::CursorPos = eng::Quat::Euler(0, 0, -a);
            if (character) {
                character->AttackPos = input;
                if (character->WeaponSR) character->WeaponSR->flipY = false;
            }
        } else {
            changemyrotation::CursorPos = eng::Quat::Euler(0, 0, a - 180);
            if (character) {
                if (character->WeaponSR) character->WeaponSR->flipY = true;
                character->AttackPos = input;
            }
        }
    } else if (MC) {
        MC->CursorPos = input;
    }
}

void Joystick::Rotatezero() {
    if (isAttack && Cooldown <= 0) {
        if (MoveCharacter* character = MoveCharacter::MC)
            character->StartRoutine(character->Roll(newinput));
    } else if (MC) {
        MC->CursorPos = {0, 0};
    }
}

void Joystick::gurugi() {
    if (gurugiCooldown > 0) return;
    MoveCharacter* character = MoveCharacter::MC;
    if (!character) return;
    if (character->ST < 1) {
        ToastMessageManager::SendToastMessage("Not Enough Stamina");
        return;
    }
    character->StartRoutine(character->Avoid());
    // Set only once a dodge starts, so a press refused for lack of stamina costs no lockout.
    gurugiCooldown = 1;
}

void Joystick::shield() {
    if (shieldCooldown > 0) return;
    MoveCharacter* character = MoveCharacter::MC;
    if (!character) return;
    character->StartRoutine(character->Defence());
    shieldCooldown = 12;
}

eng::Vec2 Joystick::ScreenPointToAnchoredPosition(eng::Vec2 screenPosition) const {
    if (!baseRect || !background) return {};
    // From baseRect's pivot to the base's anchor point inside baseRect.
    eng::Vec2 local = baseRect->CanvasToLocalPoint(screenPosition);
    eng::Vec2 size = baseRect->rect().size();
    eng::Vec2 pivotOffset{baseRect->pivot.x * size.x, baseRect->pivot.y * size.y};
    eng::Vec2 anchor{background->anchorMax.x * size.x, background->anchorMax.y * size.y};
    // With size 200 by 100, a centred pivot and the anchor at the lower left corner, local (-60,
    // -20) becomes (40, 30).
    return local - anchor + pivotOffset;
}
