/*
 * Opens the audio device on a driver chosen through SDL_AUDIODRIVER and checks that the mixer
 * learns of it and what is logged. The fixture collects the log lines in a vector for the cases to
 * count.
 */
#include "app/platform/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace {

class AudioDevice : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Debug::SetSink(
            [this](eng::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The sink writes into this fixture, so it must be gone before the fixture is destroyed.
        eng::Debug::SetSink(nullptr);
        // The environment belongs to the whole process; the made-up driver name must not reach
        // later tests.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::TearDown();
    }
    std::vector<std::string> log;
};

TEST_F(AudioDevice, OpensTheDriverItIsGivenAndTellsTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::SdlAudioDevice device;
    ASSERT_TRUE(device.Open());
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(eng::Mixer::deviceOpen());
    EXPECT_TRUE(log.empty());
    device.Close();
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(eng::Mixer::deviceOpen());
}

TEST_F(AudioDevice, WithoutASoundCardFallsBackToSilenceAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    app::SdlAudioDevice device;
    EXPECT_TRUE(device.Open());  // on the dummy driver, which plays silently in real time
    device.Close();
    // The second opening falls back too, yet the log must still hold a single line.
    device.Open();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "audio: no sound device, running silent");
}

}  // namespace
