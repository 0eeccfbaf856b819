// The real controller path, driven through SDL's virtual joystick: SDL maps it as a game
// controller, and its buttons, axes, plugging in and out reach eng::Input by SDL's names,
// and through it the game: a menu's button, the move stick and the attack.
#include "app/platform/SdlGamepad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ContentTest.h"
#include "PastIntro.h"
#include "app/platform/SdlEvents.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/input/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"

namespace {

using eng::Input;

// Each test runs on the base fixture's content with SDL's controller subsystem open, and with at
// most one virtual device. Its SDL device index is kept in device_. A test may end with the device
// still plugged in, and TearDown then detaches it.
class SdlGamepadTest : public testing_support::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        // Detaching comes before the subsystem is closed, because the virtual device lives inside
        // it. device_ is negative when nothing was plugged in or Unplug already ran, so nothing is
        // detached twice.
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        ContentTest::TearDown();
    }
    // A virtual controller with every standard axis and button and a motor, plugged in.
    SDL_Joystick* Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // SDL takes a plain C function pointer here, so the lambda can capture nothing and leaves
        // its result in the static felt. Of the two motor levels it keeps the stronger; returning
        // 0 tells SDL the rumble worked.
        desc.Rumble = [](void*, Uint16 low, Uint16 high) {
            felt = std::max(low, high);
            return 0;
        };
        // felt is static and outlives each fixture object, so a level left by an earlier test has
        // to be cleared.
        felt = 0;
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(device_, 0) << SDL_GetError();
        // Setting virtual buttons and axes needs an open handle. The caller owns it and closes it
        // before the device goes away.
        SDL_Joystick* joystick = SDL_JoystickOpen(device_);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
        return joystick;
    }
    void Unplug() {
        SDL_JoystickDetachVirtual(device_);
        device_ = -1;
    }
    static void Pump(app::SdlEvents& events) {
        // The order matters: the SetVirtual calls only store values, SDL_JoystickUpdate turns the
        // changes into events, and events.Pump hands those on. BeginFrame then starts the input
        // frame that the tests read.
        SDL_JoystickUpdate();
        events.Pump();
        Input::BeginFrame();
    }
    // Game frames fed by SDL's events, as the windowed run's loop feeds them.
    static void Play(app::SdlEvents& events, int frames) {
        // Engine::Frame takes the place of Pump's bare BeginFrame, so the scene runs as well. Each
        // step is a sixtieth of a second: 30 frames are half a second of play.
        for (int i = 0; i < frames; ++i) {
            SDL_JoystickUpdate();
            events.Pump();
            eng::Engine::Frame(1.0 / 60.0);
        }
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
    // The two ends of a signed 16-bit axis differ in size, 32767 and -32768, yet the checks here
    // and below want exactly 1 and -1.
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
    // B is never released and the stick stays at -32768, so the cleared values below can come only
    // from the disconnection.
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
    // The same call is made with haptics off and then on, so the switch alone accounts for the
    // difference.
    eng::Haptics::Play(0.8f, 0.3f);
    EXPECT_EQ(felt, 0) << "haptics off: the motor stays still";
    eng::Haptics::SetEnabled(true);
    eng::Haptics::Play(0.8f, 0.3f);
    // 0.8 of 65535 is 52428 and 0.3 is about 19660; felt holds the larger, and the tolerance of 2
    // takes up rounding.
    EXPECT_NEAR(felt, 0.8 * 0xFFFF, 2);
    SDL_JoystickClose(joystick);
}

TEST_F(SdlGamepadTest, ARealControllerPressesAMenuButtonWalksAndAttacks) {
    app::SdlEvents events;
    SDL_Joystick* joystick = Plug();
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Title"));
    // The controller was plugged in without a Pump, so these frames also deliver its connection
    // before the button is pressed.
    Play(events, 2);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    Play(events, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    Play(events, 3);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Setting") << "south on the title's START";

    eng::SceneManager::LoadSceneNow("PlayScene");
    testing_support::SkipIntro();
    // Spawning stops before the monsters are destroyed, so the routine does not refill the floor
    // behind the loop and the character has it to itself.
    GameManager::GM->StopRoutine("Spawn");
    for (Mob* m : scene().FindObjectsOfType<Mob>()) eng::Destroy(m->gameObject());
    Play(events, 2);
    MoveCharacter* mc = MoveCharacter::MC;
    ASSERT_NE(mc, nullptr);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Play(events, 30);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Play(events, 1);
    EXPECT_GT(mc->transform()->position().x, 0.5f) << "the left stick walked right";

    // Aimed up, the trigger held and let go: the dash goes up.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Play(events, 2);
    EXPECT_FALSE(mc->rolling) << "held, the attack waits";
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    Play(events, 2);
    EXPECT_TRUE(mc->rolling) << "let go, it dashes";
    // SDL's vertical axis is negative upwards while the world's y grows upwards, so a stick at
    // -32768 must give a positive velocity.
    EXPECT_GT(mc->GetComponent<eng::Rigidbody2D>()->velocity().y, 0)
        << "up, where the right stick pointed";
    SDL_JoystickClose(joystick);
}

}  // namespace
