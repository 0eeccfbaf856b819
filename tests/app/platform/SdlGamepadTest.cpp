// The real controller path, driven through SDL's virtual joystick: SDL maps it as a game
// controller, and its buttons, axes, plugging in and out reach eng::Input by SDL's names.
#include "app/platform/SdlGamepad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTest.h"
#include "app/platform/SdlEvents.h"
#include "engine/input/Haptics.h"
#include "engine/input/Input.h"

namespace {

using eng::Input;

class SdlGamepadTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        EngineTest::TearDown();
    }
    // A virtual controller with every standard axis and button and a motor, plugged in.
    SDL_Joystick* Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.Rumble = [](void*, Uint16 low, Uint16 high) {
            felt = std::max(low, high);
            return 0;
        };
        felt = 0;
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(device_, 0) << SDL_GetError();
        SDL_Joystick* joystick = SDL_JoystickOpen(device_);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
        return joystick;
    }
    void Unplug() {
        SDL_JoystickDetachVirtual(device_);
        device_ = -1;
    }
    static void Pump(app::SdlEvents& events) {
        SDL_JoystickUpdate();
        events.Pump();
        Input::BeginFrame();
    }
    int device_ = -1;
    static inline Uint16 felt = 0;  // the motor's last level
};

TEST_F(SdlGamepadTest, AVirtualControllerPlaysThroughTheControllerApi) {
    app::SdlEvents events;
    Pump(events);
    EXPECT_FALSE(Input::padConnected());

    SDL_Joystick* joystick = Plug();
    ASSERT_TRUE(SDL_IsGameController(device_)) << "SDL maps a virtual controller";
    Pump(events);
    EXPECT_TRUE(Input::padConnected()) << "plugged in mid-game, it works at once";
    EXPECT_TRUE(Input::padConnectionChangedThisFrame());

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Pump(events);
    EXPECT_TRUE(Input::GetPadButtonDown("a"));
    EXPECT_TRUE(Input::GetPadButton("a"));
    EXPECT_FLOAT_EQ(Input::GetPadAxis("leftx"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetPadAxis("righttrigger"), 1.0f);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Pump(events);
    EXPECT_FALSE(Input::GetPadButton("a"));
    EXPECT_FLOAT_EQ(Input::GetPadAxis("leftx"), -1.0f);

    // Pulled out with a button held and a stick tilted: it all lets go.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    Pump(events);
    ASSERT_TRUE(Input::GetPadButton("b"));
    SDL_JoystickClose(joystick);
    Unplug();
    Pump(events);
    EXPECT_FALSE(Input::padConnected());
    EXPECT_FALSE(Input::GetPadButton("b"));
    EXPECT_EQ(Input::GetPadAxis("leftx"), 0);
}

TEST_F(SdlGamepadTest, RumbleReachesTheControllerWhileHapticsAreOn) {
    app::SdlEvents events;
    SDL_Joystick* joystick = Plug();
    Pump(events);
    ASSERT_TRUE(Input::padConnected());
    eng::Haptics::SetEnabled(false);
    eng::Haptics::Play(0.8f, 0.3f);
    EXPECT_EQ(felt, 0) << "haptics off: the motor stays still";
    eng::Haptics::SetEnabled(true);
    eng::Haptics::Play(0.8f, 0.3f);
    EXPECT_NEAR(felt, 0.8 * 0xFFFF, 2);
    SDL_JoystickClose(joystick);
}

}  // namespace
