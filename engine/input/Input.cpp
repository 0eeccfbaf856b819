#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
std::string Normalise(std::string_view name) {
    std::string s(name);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
ResetHook inputReset([] { Input::Reset(); });
}  // namespace

void Input::SetListener(std::function<void(const FedInput&)> listener) {
    listener_ = std::move(listener);
}

void Input::FeedTouch(const TouchEvent& e) {
    if (listener_) listener_({FedInput::Kind::Touch, e, {}, false});
    queued_.push_back(e);
}

void Input::SetKey(std::string_view name, bool down) {
    if (listener_) listener_({FedInput::Kind::Key, {}, std::string(name), down});
    std::string key = Normalise(name);
    bool held = std::find(held_.begin(), held_.end(), key) != held_.end();
    if (down && !held) {
        held_.push_back(key);
        pressedQueued_.push_back(key);
    } else if (!down && held) {
        std::erase(held_, key);
    }
}

void Input::FeedFocus(bool focused) {
    if (listener_) listener_({FedInput::Kind::Focus, {}, {}, focused});
    focusQueued_ = focused;
}

void Input::BeginFrame() {
    frameTouches_.swap(queued_);
    queued_.clear();
    pressedFrame_.swap(pressedQueued_);
    pressedQueued_.clear();
    focusChanged_ = focusQueued_ != focused_;
    focused_ = focusQueued_;
}

bool Input::GetKey(std::string_view name) {
    std::string key = Normalise(name);
    return std::find(held_.begin(), held_.end(), key) != held_.end();
}

bool Input::GetKeyDown(std::string_view name) {
    std::string key = Normalise(name);
    return std::find(pressedFrame_.begin(), pressedFrame_.end(), key) != pressedFrame_.end();
}

void Input::Reset() {
    queued_.clear();
    frameTouches_.clear();
    held_.clear();
    pressedQueued_.clear();
    pressedFrame_.clear();
    focused_ = focusQueued_ = true;
    focusChanged_ = false;
}

}  // namespace eng
