// The player's settings: kept as plain preferences across starts, damaged values read as
// their defaults, and each applied at once where it acts (the mixer, the camera).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Haptics.h"
#include "engine/render/CameraShaker.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/screens/FPSDisplay.h"
#include "game/settings/PlayerSettings.h"
#include "tests/support/EngineTest.h"

namespace {

// Changes the player's settings, or damages their file, and checks what is read back and what it
// does to sound and camera. Each test has a data directory of its own, set up before it and
// removed after it. WritePrefs puts raw text there, and Restart must follow it before the settings
// are read, since values in memory would otherwise still count. The tests of sound and shake need
// no file and look at the effect right after PlayerSettings::Change.
class Settings : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs that run side by side out of each other's files. The
        // directory is removed first because a run that broke off may have left one under the same
        // id.
        dir_ = std::filesystem::temp_directory_path() /
               ("ringout-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        eng::Files::SetDataDir(dir_.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The path is reset before the folder is deleted, so later tests don't inherit a directory
        // that is gone.
        eng::Files::SetDataDir({});
        std::filesystem::remove_all(dir_);
    }
    // The preferences file as it lies on disk.
    void WritePrefs(const std::string& json) {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "prefs.json") << json;
    }
    // A program start: the preferences and settings read again from the file.
    void Restart() {
        eng::Prefs::Reload();
        eng::ProgramState::Reset();
        // The directory is set again after the reset, so what follows still reads and writes in
        // this test's folder.
        eng::Files::SetDataDir(dir_.string());
    }
    std::filesystem::path dir_;
};

TEST_F(Settings, ChangesAreKeptAcrossProgramStarts) {
    PlayerSettings s;
    s.music = 0.25f;
    s.effects = 0;
    s.lefthanded = true;
    s.stick = JoystickType::Dynamic;
    s.shake = false;
    s.haptics = false;
    s.frametime = true;
    s.hints = false;
    PlayerSettings::Change(s);
    eng::Prefs::Reload();
    Restart();
    EXPECT_EQ(PlayerSettings::Current(), s);
    EXPECT_EQ(eng::Prefs::GetString(PlayerSettings::StickKey), "dynamic") << "plain, readable";
    EXPECT_TRUE(FPSDisplay::shown) << "applied as they are read";
    EXPECT_FALSE(eng::CameraShaker::shakesEnabled);
    EXPECT_FALSE(eng::Haptics::enabled());
    EXPECT_EQ(eng::Mixer::channelVolume(eng::AudioChannel::Music), 0.25f);
}

TEST_F(Settings, DamagedValuesReadAsTheirDefaults) {
    // Each known key is wrong in its own way: a number out of range, a text where a number
    // belongs, a switch that is neither 0 nor 1, or an unknown word. The extra key must not
    // disturb the rest.
    WritePrefs(R"({"MusicVolume":7.5,"EffectsVolume":"loud","LeftHanded":3,)"
               R"("MoveStick":"sideways","ScreenShake":2,"Haptics":-1,)"
               R"("FrameTime":"yes","Hints":5,"Unrelated":0.5})");
    Restart();
    EXPECT_EQ(PlayerSettings::Current(), PlayerSettings{});
}

TEST_F(Settings, SoundValuesBesideDamagedOnesAreKept) {
    // Each key is judged alone, so one bad volume doesn't cost the player the other choices. A
    // switch stored as 0 is sound and reads as off, unlike the 2 in the test before.
    WritePrefs(R"({"MusicVolume":0.5,"EffectsVolume":-3,"MoveStick":"floating",)"
               R"("ScreenShake":0})");
    Restart();
    const PlayerSettings& s = PlayerSettings::Current();
    EXPECT_EQ(s.music, 0.5f);
    EXPECT_EQ(s.effects, 1) << "out of range: the default";
    EXPECT_EQ(s.stick, JoystickType::Floating);
    EXPECT_FALSE(s.shake);
    EXPECT_FALSE(s.lefthanded) << "missing: the default";
}

TEST_F(Settings, VolumeZeroSilencesItsChannelOnly) {
    auto clip = std::make_shared<eng::AudioClip>();
    // 16384 of 32768 is 0.5, which leaves room above the 0.3 asked for below.
    clip->samples.assign(4800, 16384);  // half of full scale
    eng::GameObject* go = scene().Create("Sources");
    auto* music = go->AddComponent<eng::AudioSource>(clip);
    music->channel = eng::AudioChannel::Music;
    auto* effect = scene().Create("Effect")->AddComponent<eng::AudioSource>(clip);
    PlayerSettings s;
    s.music = 0;
    PlayerSettings::Change(s);
    // The music plays alone at first, so any sound in the first mix would have to be its own. The
    // effect joins afterwards with the same clip, and the difference then comes from the channel.
    music->Play();
    float out[2 * 64];
    eng::Mixer::Mix(out, 64);
    EXPECT_EQ(out[10], 0) << "the music is silent";
    effect->Play();
    eng::Mixer::Mix(out, 64);
    EXPECT_GT(out[10], 0.3f) << "the effects are heard";
    s.effects = 0;
    // The effect is already playing, so the new volume has to reach running sources and not just
    // later ones.
    PlayerSettings::Change(s);
    eng::Mixer::Mix(out, 64);
    EXPECT_EQ(out[10], 0);
}

TEST_F(Settings, ShakeOffLeavesTheCameraStill) {
    eng::GameObject* camera = scene().Create("Camera");
    camera->transform()->SetPosition({0, 1, -10});
    auto* shaker = camera->AddComponent<eng::CameraShaker>();
    PlayerSettings s;
    s.shake = false;
    PlayerSettings::Change(s);
    shaker->ShakeOnce(1.8f, 3, 0.1f, 0.5f);
    Step(10);
    EXPECT_EQ(camera->transform()->position(), (eng::Vec3{0, 1, -10}));
    s.shake = true;
    PlayerSettings::Change(s);
    // The same shake is asked for again with the setting on. That the camera moves now shows that
    // it was the setting that held it still before, not a shake too weak to see.
    shaker->ShakeOnce(1.8f, 3, 0.1f, 0.5f);
    Step(10);
    EXPECT_NE(camera->transform()->position(), (eng::Vec3{0, 1, -10}));
}

}  // namespace
