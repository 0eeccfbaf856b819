#pragma once
// Routes touches to UI elements. A touch that begins goes to the topmost raycast target
// under it (later canvases and later siblings are on top; only shown, enabled graphics
// count), or rather to the nearest object from there up whose components handle pointers;
// that object then gets the touch's drags and its up, wherever the touch goes, until it
// ends. Each touch is routed on its own, so two fingers can hold two elements.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace eng {

class GameObject;
class Scene;

// The frame's input phase, once per scene: this frame's Input::touches() for the elements
// of `scene`.
void UIProcessEvents(Scene& scene);

// Routes the given touches at once, outside the frame (the console's `press` taps a
// button with a down and an up this way, without running a frame).
void UIDispatchTouches(Scene& scene, const std::vector<TouchEvent>& touches);

// A tap (a down and an up) by pointer `pointerId` at the centre of `element`'s rect, routed
// like a finger's: whatever is on top there gets it. False if the element has no rect.
bool UITapCentre(Scene& scene, const GameObject& element, int pointerId);

// Whether `element` is what a finger at its centre would reach: no other element covers it.
bool UIOnTop(const GameObject& element);
// A tap at `element`'s centre only where it is on top: a key or pad button meant for a
// button that a screen covers is blocked by that screen, never given to what lies over the
// button there. False when blocked.
bool UITapIfOnTop(Scene& scene, const GameObject& element, int pointerId);

// The topmost raycast target under a canvas point, over every shown canvas; null if none.
GameObject* UIRaycast(Vec2 canvasPoint);

// `hit` or its nearest parent with an enabled component whose HandlesPointer() is true.
GameObject* FindPointerHandler(GameObject* hit);

}  // namespace eng
