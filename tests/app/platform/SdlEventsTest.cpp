/*
 * Hands made-up SDL events to app::SdlEvents and checks what the engine's Input then reports.
 * Touches and key presses show up in Input once a frame begins, so each test handles its events
 * first, begins a frame, then reads. The mouse button, mouse position and quit request are read
 * from the SdlEvents object itself and need no frame. The last test goes through a real window and
 * SDL's own event queue.
 */
#include "app/platform/SdlEvents.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineTest.h"
#include "app/platform/SdlWindow.h"
#include "engine/input/Input.h"

namespace {

using eng::Input;
using eng::TouchPhase;

// SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 and are not
// pixels.
SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Unlike a finger's, x and y here are pixels. `which` names the device: SDL_TOUCH_MOUSEID marks a
// mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

class Events : public testing_support::EngineTest {
  protected:
    // Begins the next frame and returns its touches by reference, so a test finishes with one
    // frame's list before asking for another.
    const std::vector<eng::TouchEvent>& Frame() {
        Input::BeginFrame();
        return Input::touches();
    }
};

TEST_F(Events, FingersBecomeTouchesInCanvasPixelsWithSmallIds) {
    app::SdlEvents events;  // no window: the canvas itself
    events.Handle(Finger(SDL_FINGERDOWN, 7, 1001, 0.5f, 0.25f));
    events.Handle(Finger(SDL_FINGERDOWN, 7, 1002, 0.1f, 0.9f));
    events.Handle(Finger(SDL_FINGERMOTION, 7, 1001, 0.75f, 0.5f));
    events.Handle(Finger(SDL_FINGERUP, 7, 1001, 0.75f, 0.5f));
    events.Handle(Finger(SDL_FINGERMOTION, 7, 555, 0.2f, 0.2f));  // never went down
    const auto& t = Frame();
    // Five events but four touches: finger 555 has no press to belong to, so its motion is
    // dropped.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].id, 0);
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    // On the 1280 x 720 canvas, 0.5 * 1280 = 640 and 0.25 * 720 = 180.
    EXPECT_EQ(t[0].position, (eng::Vec2{640, 180}));
    EXPECT_EQ(t[1].id, 1);
    EXPECT_EQ(t[2].phase, TouchPhase::Moved);
    EXPECT_EQ(t[2].position, (eng::Vec2{960, 360}));
    EXPECT_EQ(t[3].id, 0);
    EXPECT_EQ(t[3].phase, TouchPhase::Ended);
    // The freed id goes to the next finger.
    events.Handle(Finger(SDL_FINGERDOWN, 7, 1003, 0, 0));
    ASSERT_EQ(Frame().size(), 1u);
    // Finger 1002 is still down and holds id 1, so 1003 gets the 0 that 1001 gave up.
    EXPECT_EQ(Input::touches()[0].id, 0);
}

TEST_F(Events, ALiftThePlatformCalledACancelIsCancelledAndOnlyThatOne) {
    app::SdlEvents events;
    events.Handle(Finger(SDL_FINGERDOWN, 7, 41, 0.2f, 0.5f));
    events.Handle(Finger(SDL_FINGERDOWN, 7, 42, 0.8f, 0.5f));
    // The mark is set before the lift arrives and goes by finger id; the motion in between must
    // neither use it up nor be cancelled itself.
    app::SdlEvents::MarkCancelled(41);
    events.Handle(Finger(SDL_FINGERMOTION, 7, 41, 0.3f, 0.5f));
    events.Handle(Finger(SDL_FINGERUP, 7, 41, 0.3f, 0.5f));
    events.Handle(Finger(SDL_FINGERUP, 7, 42, 0.8f, 0.5f));
    const auto& t = Frame();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[2].phase, TouchPhase::Moved);
    EXPECT_EQ(t[3].phase, TouchPhase::Cancelled);
    EXPECT_EQ(t[4].phase, TouchPhase::Ended);
    // A mark whose lift never came does not turn a later touch's release into a cancel.
    app::SdlEvents::MarkCancelled(43);
    events.Handle(Finger(SDL_FINGERDOWN, 7, 43, 0.5f, 0.5f));
    events.Handle(Finger(SDL_FINGERUP, 7, 43, 0.5f, 0.5f));
    ASSERT_EQ(Frame().size(), 2u);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Ended);
}

TEST_F(Events, AMousePressCountsOnceAsATouch) {
    app::SdlEvents events;
    // SDL sends both the mouse press and its touch copy: only the touch is a touch.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 320, 180));
    // SDL_MOUSE_TOUCHID marks a touch SDL made from the mouse; a quarter of 1280 x 720 is the same
    // 320, 180 as the press.
    events.Handle(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.25f, 0.25f));
    ASSERT_EQ(Frame().size(), 1u);
    EXPECT_EQ(Input::touches()[0].position, (eng::Vec2{320, 180}));
    EXPECT_TRUE(events.mouseLeftDown());
    EXPECT_EQ(events.mousePosition(), (eng::Vec2{320, 180}));
    // A touch's own mouse copy (phones) changes nothing.
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(events.mouseLeftDown());
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 330, 190));
    EXPECT_FALSE(events.mouseLeftDown());
}

TEST_F(Events, KeysByNameFocusAndQuit) {
    app::SdlEvents events;
    events.Handle(Key(SDL_KEYDOWN, SDLK_a));
    events.Handle(Key(SDL_KEYDOWN, SDLK_LSHIFT));
    Frame();
    EXPECT_TRUE(Input::GetKey("A"));
    EXPECT_TRUE(Input::GetKeyDown("Left Shift"));
    // An auto-repeat is not a new press: with the release in the same frame, A must read as
    // neither held nor just pressed.
    events.Handle(Key(SDL_KEYDOWN, SDLK_a, 0, true));
    events.Handle(Key(SDL_KEYUP, SDLK_a));
    Frame();
    EXPECT_FALSE(Input::GetKey("A"));
    EXPECT_FALSE(Input::GetKeyDown("A"));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    events.Handle(focus);
    Frame();
    EXPECT_FALSE(Input::hasFocus());
    EXPECT_TRUE(Input::focusChangedThisFrame());

    EXPECT_FALSE(events.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit);
    EXPECT_TRUE(events.quitRequested());
}

TEST_F(Events, ThroughAWindowTouchesScaleAsTheCanvasDoesAndF11TogglesFullScreen) {
    // The final 0 keeps a driver the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display needed
    app::SdlWindow window;
    std::string error;
    ASSERT_TRUE(window.Open(error, 800, 800)) << error;
    app::SdlEvents events(&window);
    // The right edge, halfway down: pixel 800, 400 of the window, times 1280 / 800 = 1.6, gives
    // 1280, 640.
    SDL_Event down = Finger(SDL_FINGERDOWN, 3, 9, 1, 0.5f);
    SDL_PushEvent(&down);
    events.Pump();
    ASSERT_EQ(Frame().size(), 1u);
    // A square window fits the 1280 reference width: 800 pixels are 1280 canvas units.
    EXPECT_EQ(Input::touches()[0].position, (eng::Vec2{1280, 640}));

    // Compared with the starting state, whichever it is: F11 flips it and Alt+Return flips it
    // back.
    bool before = window.fullscreen();
    events.Handle(Key(SDL_KEYDOWN, SDLK_F11));
    EXPECT_NE(window.fullscreen(), before);
    events.Handle(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    EXPECT_EQ(window.fullscreen(), before);
    Frame();
    // Keys taken as window shortcuts must not reach the game as key presses too.
    EXPECT_FALSE(Input::GetKeyDown("F11"));
    EXPECT_FALSE(Input::GetKeyDown("Return"));
}

}  // namespace
