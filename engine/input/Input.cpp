/*
 * Collects what the backend feeds between frames and turns it into a steady picture for the game.
 * Feed calls write to queued fields, and BeginFrame moves those into the frame's fields, so
 * touches, presses, focus and mouse place hold still until the next BeginFrame. Held keys, held
 * buttons and axis values have no queued copy: a feed changes them at once. All state is static
 * and shared by the whole program.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
// Names are stored and looked up in lower case, so "Space" and "space" are the same key. The cast
// to unsigned char is needed because tolower is undefined for negative values.
std::string Normalise(std::string_view name) {
    std::string s(name);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
// Asked every frame by every screen for keys and buttons that are mostly not held: an
// empty list answers without making the name's lower-case copy.
bool Lists(const std::vector<std::string>& names, std::string_view name) {
    return !names.empty() && std::find(names.begin(), names.end(), Normalise(name)) != names.end();
}
ResetHook inputReset([] { Input::Reset(); });
}  // namespace

void Input::SetListener(std::function<void(const FedInput&)> listener) {
    listener_ = std::move(listener);
}

void Input::FeedTouch(const TouchEvent& e) {
    // The listener is told first, here and in the other feeds, so it also hears input that is then
    // ignored, such as key repeats or buttons of an unplugged pad.
    if (listener_) listener_({FedInput::Kind::Touch, e, {}, false, 0});
    queued_.push_back(e);
}

void Input::SetKey(std::string_view name, bool down) {
    if (listener_) listener_({FedInput::Kind::Key, {}, std::string(name), down, 0});
    std::string key = Normalise(name);
    bool held = std::find(held_.begin(), held_.end(), key) != held_.end();
    // Only a change from up to down counts as a press, so a repeated down while the key is held
    // queues nothing.
    if (down && !held) {
        held_.push_back(key);
        pressedQueued_.push_back(key);
    } else if (!down && held) {
        // The queued press stays: a key tapped and released between two frames still shows in
        // GetKeyDown, though GetKey says false.
        std::erase(held_, key);
    }
}

void Input::FeedFocus(bool focused) {
    if (listener_) listener_({FedInput::Kind::Focus, {}, {}, focused, 0});
    focusQueued_ = focused;
}

void Input::SetPadConnected(bool connected) {
    if (listener_) listener_({FedInput::Kind::PadConnected, {}, {}, connected, 0});
    if (!connected) {
        // Also drops presses not yet handed to a frame, so a button pushed just before unplugging
        // never shows as pressed.
        padHeld_.clear();
        padPressedQueued_.clear();
        padAxes_.clear();
    }
    padConnectedQueued_ = connected;
}

void Input::SetPadButton(std::string_view name, bool down) {
    if (listener_) listener_({FedInput::Kind::PadButton, {}, std::string(name), down, 0});
    // Tests the queued flag, not padConnected_, so a pad plugged in and used before the next
    // BeginFrame loses no input.
    if (!padConnectedQueued_) return;
    std::string button = Normalise(name);
    bool held = std::find(padHeld_.begin(), padHeld_.end(), button) != padHeld_.end();
    if (down && !held) {
        padHeld_.push_back(button);
        padPressedQueued_.push_back(button);
        padUsedQueued_ = true;
    } else if (!down && held) {
        std::erase(padHeld_, button);
    }
}

void Input::SetPadAxis(std::string_view name, float value) {
    if (listener_) listener_({FedInput::Kind::PadAxis, {}, std::string(name), false, value});
    if (!padConnectedQueued_) return;
    std::string axis = Normalise(name);
    value = std::clamp(value, -1.0f, 1.0f);
    auto it = std::find_if(padAxes_.begin(), padAxes_.end(),
                           [&](const Axis& a) { return a.name == axis; });
    if (it == padAxes_.end()) {
        padAxes_.push_back({axis, value});
    } else {
        it->value = value;
    }
    // Any value fed counts as use, even one equal to the last.
    padUsedQueued_ = true;
}

void Input::FeedMousePosition(Vec2 canvasPoint) {
    if (listener_) {
        FedInput in{FedInput::Kind::MousePosition, {}, {}, false, 0};
        in.touch.position = canvasPoint;
        listener_(in);
    }
    mouseQueued_ = canvasPoint;
    mouseMovedQueued_ = true;
}

void Input::BeginFrame() {
    // Swapping and then clearing hands over the events without copying them and lets both vectors
    // keep their storage.
    frameTouches_.swap(queued_);
    queued_.clear();
    pressedFrame_.swap(pressedQueued_);
    pressedQueued_.clear();
    // Compared before focused_ is overwritten. Focus lost and regained between two frames leaves
    // both sides equal and reports no change.
    focusChanged_ = focusQueued_ != focused_;
    focused_ = focusQueued_;
    padChanged_ = padConnectedQueued_ != padConnected_;
    padConnected_ = padConnectedQueued_;
    padPressedFrame_.swap(padPressedQueued_);
    padPressedQueued_.clear();
    padUsed_ = padUsedQueued_;
    padUsedQueued_ = false;
    mouse_ = mouseQueued_;
    mouseMoved_ = mouseMovedQueued_;
    mouseMovedQueued_ = false;
}

bool Input::GetPadButton(std::string_view name) {
    return Lists(padHeld_, name);
}

bool Input::GetPadButtonDown(std::string_view name) {
    return Lists(padPressedFrame_, name);
}

float Input::GetPadAxis(std::string_view name) {
    if (padAxes_.empty()) return 0;
    std::string axis = Normalise(name);
    for (const Axis& a : padAxes_)
        if (a.name == axis) return a.value;
    // An axis not fed since the pad was plugged in reads as 0, the same as at rest.
    return 0;
}

bool Input::GetKey(std::string_view name) {
    return Lists(held_, name);
}

bool Input::GetKeyDown(std::string_view name) {
    return Lists(pressedFrame_, name);
}

void Input::Reset() {
    queued_.clear();
    frameTouches_.clear();
    held_.clear();
    pressedQueued_.clear();
    pressedFrame_.clear();
    // Both copies are set together, so the next BeginFrame sees no false focus change. The
    // listener is left in place and goes on hearing feeds after a reset.
    focused_ = focusQueued_ = true;
    focusChanged_ = false;
    padConnected_ = padConnectedQueued_ = padChanged_ = false;
    padUsed_ = padUsedQueued_ = false;
    padHeld_.clear();
    padPressedQueued_.clear();
    padPressedFrame_.clear();
    padAxes_.clear();
    mouse_ = mouseQueued_ = {};
    mouseMoved_ = mouseMovedQueued_ = false;
}

}  // namespace eng
