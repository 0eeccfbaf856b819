/*
 * Empties SDL's event queue and turns what it finds into calls on eng::Input, FocusChanged and a
 * few flags that the game loop reads back. Handle gives the gamepad the first look at an event and
 * sorts the rest by type. Finger events go through a table of touches in progress, which hands out
 * an id on the way down and frees it after the lift. Positions are converted from the window's
 * units to the canvas's before they leave, so the window's current size is asked for at each
 * event.
 */
#include "app/platform/SdlEvents.h"

#include <algorithm>
#include <utility>

#include "app/platform/FocusChange.h"
#include "app/platform/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"

namespace app {

namespace {
constexpr eng::Vec2 kCanvasReference{1280, 720};
}  // namespace

bool IsKeyName(const std::string& name) {
    // A space fails here, since SDL names that key "Space"; control characters and bytes outside
    // ASCII fail too, whether char is signed or not. Longer names holding a NUL are refused
    // because c_str() would end at it and look up only the part before.
    if (name.size() == 1) return name[0] > ' ' && name[0] < 0x7F;
    // Scancode names come from a fixed table; keycodes would need the keyboard started.
    return name.find('\0') == std::string::npos &&
           SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

void SdlEvents::ConfigureHints() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

eng::Vec2 SdlEvents::WindowSize() const {
    eng::Vec2 size = window_ ? window_->windowSize() : kCanvasReference;
    // A window with an empty side counts as the reference size, so ToCanvas never takes its
    // divisor from a zero.
    return size.x > 0 && size.y > 0 ? size : kCanvasReference;
}

eng::Vec2 SdlEvents::ToCanvas(eng::Vec2 windowPoint) const {
    eng::Vec2 size = WindowSize();
    return windowPoint / eng::Canvas::ScaleFactorFor(size.x, size.y);
}

void SdlEvents::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

int SdlEvents::TouchIdFor(FingerKey key, bool begin) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const auto& f) { return f.first == key; });
    if (it != fingers_.end()) return it->second;
    // Only a finger coming down may open an entry; -1 tells HandleFinger to drop the event.
    if (!begin) return -1;
    // The smallest id no touch in progress uses, as fingers are numbered on phones.
    int id = 0;
    // With ids 0 and 2 in use, the next finger gets 1.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& f) { return f.second == id; }))
        ++id;
    fingers_.push_back({key, id});
    return id;
}

void SdlEvents::MarkCancelled(SDL_FingerID finger) {
    // Each finger is listed at most once, so the single erase in HandleFinger clears its mark
    // completely.
    if (std::find(cancelled_.begin(), cancelled_.end(), finger) == cancelled_.end())
        cancelled_.push_back(finger);
}

void SdlEvents::HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    FingerKey key{f.touchId, f.fingerId};
    int id = TouchIdFor(key, type == SDL_FINGERDOWN);
    if (id < 0) return;  // moves and lifts of a touch that began before we looked
    eng::Vec2 size = WindowSize();
    eng::TouchEvent touch;
    touch.id = id;
    // SDL gives finger positions as fractions of the window: 0.5 across a window 1000 wide is 500
    // in window units, which ToCanvas then scales.
    touch.position = ToCanvas({f.x * size.x, f.y * size.y});
    touch.mouse = f.touchId == SDL_MOUSE_TOUCHID;
    touch.phase = type == SDL_FINGERDOWN ? eng::TouchPhase::Began
                  : type == SDL_FINGERUP ? eng::TouchPhase::Ended
                                         : eng::TouchPhase::Moved;
    // SDL reports a cancelled touch as a lift; the platform said which lifts were cancels.
    // A finger that comes down again starts afresh (browsers may reuse a touch's number).
    auto cancel = std::find(cancelled_.begin(), cancelled_.end(), f.fingerId);
    // A move leaves the mark in place for the lift still to come; a new press drops a stale mark
    // without cancelling anything.
    if (cancel != cancelled_.end() && type != SDL_FINGERMOTION) {
        if (type == SDL_FINGERUP) touch.phase = eng::TouchPhase::Cancelled;
        cancelled_.erase(cancel);
    }
    eng::Input::FeedTouch(touch);
    // The entry goes only after the lift has been fed, because the lift still needs its id.
    if (type == SDL_FINGERUP)
        std::erase_if(fingers_, [&](const auto& entry) { return entry.first == key; });
}

bool SdlEvents::TakePersonActed() {
    return std::exchange(personActed_, false);
}

void SdlEvents::Handle(const SDL_Event& e) {
    // This has to come before the gamepad's turn, which returns early for the controller events it
    // takes. Releases, motion and key repeats do not count as a person acting.
    if (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN ||
        e.type == SDL_CONTROLLERBUTTONDOWN || (e.type == SDL_KEYDOWN && !e.key.repeat))
        personActed_ = true;
    if (gamepad_.Handle(e)) return;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            eng::Prefs::Flush();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e.tfinger, e.type);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                mouse_ = ToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                eng::Input::FeedMousePosition(mouse_);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Presses reach the game as SDL's touches; only the button state is kept here.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                mouseLeft_ = e.type == SDL_MOUSEBUTTONDOWN;
                mouse_ = ToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Only presses are offered as shortcuts; one the window takes never reaches the game
            // as a key down.
            if (e.type == SDL_KEYDOWN && window_ && window_->HandleShortcut(e)) break;
            // A held key is reported once, however many repeats the system sends.
            if (!e.key.repeat)
                eng::Input::SetKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Window focus and the app's move to or from the background both end in FocusChanged,
            // so it can hear the same state twice running.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FocusChanged(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FocusChanged(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            FocusChanged(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            FocusChanged(false);
            break;
        default:
            break;
    }
}

}  // namespace app
