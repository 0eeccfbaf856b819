#include <memory>
#include <vector>

#include "EngineTest.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

// Clips hold 16-bit samples: what comes out is within a step of what went in.
constexpr float kStep = 1 / AudioClip::kFullScale;

std::shared_ptr<const AudioClip> Constant(std::string name, float value, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples =
        ToPcm16(std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), value));
    return clip;
}

// 0, 1, 2, ... scaled down: shows where in the clip a voice is.
std::shared_ptr<const AudioClip> Ramp(int samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "ramp";
    std::vector<float> ramp;
    for (int i = 0; i < samples; ++i) ramp.push_back(static_cast<float>(i) / 10000);
    clip->samples = ToPcm16(ramp);
    return clip;
}

// The output is stereo with the channels interleaved: frame f is at 2f and 2f + 1. The buffer
// starts at -9, a value no test expects, so samples that Mix failed to write would be noticed.
std::vector<float> MixFrames(int frames) {
    std::vector<float> out(static_cast<size_t>(2 * frames), -9.0f);
    Mixer::Mix(out.data(), frames);
    return out;
}

class AudioTest : public testing_support::EngineTest {
  protected:
    // Closes the device first, so that the next test starts in the state where
    // AdvanceWithoutDevice counts.
    void TearDown() override {
        Mixer::SetDeviceOpen(false);
        EngineTest::TearDown();
    }
    // Every source gets its own object, whose name is what the log reports. The object owns the
    // component, so the pointer is good only as long as the object lives.
    AudioSource* Source(std::shared_ptr<const AudioClip> clip, std::string name = "speaker") {
        GameObject* go = scene().Create(std::move(name));
        return go->AddComponent<AudioSource>(std::move(clip));
    }
};

TEST(Pcm16, SamplesRoundToTheNearestStepAndLouderOnesHoldAtFullScale) {
    const std::vector<float> in{0,    1, -1, 0.5f, 0.6f / 32767, 0.4f / 32767, -0.6f / 32767,
                                1.5f, -2};
    const Pcm16 out{0, 32767, -32767, 16384, 1, 0, -1, 32767, -32767};
    EXPECT_EQ(ToPcm16(in), out);
}

TEST_F(AudioTest, VoicesAddUpScaledByTheirVolumeAndTheMasterVolume) {
    AudioSource* music = Source(Constant("bgm", 0.2f, 1), "BGM");
    AudioSource* effect = Source(Constant("hit", 0.3f, 1), "SFX");
    EXPECT_EQ(MixFrames(4), std::vector<float>(8, 0.0f));  // nothing plays yet
    music->Play();
    effect->Play();
    for (float s : MixFrames(4)) EXPECT_NEAR(s, 0.5f, kStep);
    effect->SetVolume(0.5f);  // heard at once, mid-play
    for (float s : MixFrames(4)) EXPECT_NEAR(s, 0.35f, kStep);
    Mixer::SetMasterVolume(0.5f);
    for (float s : MixFrames(4)) EXPECT_NEAR(s, 0.175f, kStep);
    effect->SetVolume(7);
    EXPECT_EQ(effect->volume(), 1.0f);
}

TEST_F(AudioTest, LoudSumsAreBentSmoothlyBelowFullScale) {
    Source(Constant("a", 0.7f, 1))->Play();
    Source(Constant("b", 0.7f, 1))->Play();
    Source(Constant("c", -0.2f, 1), "quiet")->Play();
    float twoLoud = MixFrames(1)[0];  // 1.2 before bending
    Source(Constant("d", 0.7f, 1))->Play();
    float threeLoud = MixFrames(1)[0];  // 1.9 before bending
    EXPECT_GT(twoLoud, 0.9f);
    // Cutting sums off at 1 would make both values equal. The bend keeps the louder mix louder
    // while staying under full scale.
    EXPECT_LT(twoLoud, threeLoud);
    EXPECT_LT(threeLoud, 1.0f);
}

TEST_F(AudioTest, OneShotEndsAndLoopWrapsWithoutADevice) {
    AudioSource* shot = Source(Constant("shot", 0.1f, 0.1), "shot");
    AudioSource* loop = Source(Ramp(4800), "loop");  // 0.1 s
    loop->SetLoop(true);
    shot->Play();
    loop->Play();
    Mixer::AdvanceWithoutDevice(0.05);
    EXPECT_TRUE(shot->isPlaying());
    EXPECT_NEAR(shot->time(), 0.05f, 1e-4f);
    Mixer::AdvanceWithoutDevice(0.05);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_EQ(shot->time(), 0.0f);
    Mixer::AdvanceWithoutDevice(0.025);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_NEAR(loop->time(), 0.025f, 1e-4f);    // 0.125 s into a 0.1 s loop
    EXPECT_NEAR(MixFrames(1)[0], 0.12f, kStep);  // sample 1200 of the ramp
}

TEST_F(AudioTest, WithADeviceOpenOnlyTheMixMovesVoicesOn) {
    Mixer::SetDeviceOpen(true);
    AudioSource* shot = Source(Ramp(100), "shot");
    AudioSource* loop = Source(Ramp(100), "loop");
    loop->SetLoop(true);
    shot->Play();
    Mixer::AdvanceWithoutDevice(10);  // ignored: the device keeps the time
    EXPECT_TRUE(shot->isPlaying());
    std::vector<float> out = MixFrames(150);
    EXPECT_NEAR(out[2 * 99], 0.0099f, kStep);
    EXPECT_NEAR(out[2 * 99 + 1], 0.0099f, kStep);
    EXPECT_EQ(out[2 * 100], 0.0f);  // silence after a one-shot's end
    EXPECT_FALSE(shot->isPlaying());

    loop->Play();
    out = MixFrames(150);
    EXPECT_NEAR(out[2 * 120], 0.0020f, kStep);  // wrapped: sample 20 again
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_NEAR(loop->time(), 50.0f / AudioClip::kSampleRate, 1e-7f);
}

// A clip made on demand: a ramp of `samples`, counting how often it is made.
std::shared_ptr<const AudioClip> MadeOnDemand(int samples, int& made) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "bgm";
    clip->madeLength = samples;
    // The counter is captured by reference and must outlive the clip. The samples stay empty, so
    // the length comes from madeLength until they are made.
    clip->make = [samples, &made] {
        ++made;
        return Ramp(samples)->samples;
    };
    return clip;
}

TEST_F(AudioTest, AClipMadeOnDemandIsMadeOnlyForADeviceAndHeldOnlyWhilePlayed) {
    int made = 0;
    std::shared_ptr<const AudioClip> clip = MadeOnDemand(4800, made);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-6f);
    AudioSource* music = Source(clip, "BGM");
    music->SetLoop(true);
    music->Play();  // no device: it plays, times and loops by its length alone
    Mixer::AdvanceWithoutDevice(0.125);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.025f, 1e-4f);
    EXPECT_EQ(made, 0);

    Mixer::SetDeviceOpen(true);
    AudioSource* again = Source(clip, "BGM2");
    music->Play();
    again->Play();
    EXPECT_EQ(made, 1);  // one copy for both voices
    EXPECT_NEAR(MixFrames(2)[2], 2 * 0.0001f, 2 * kStep);
    music->Stop();
    EXPECT_FALSE(clip->made.expired());
    again->Stop();
    EXPECT_TRUE(clip->made.expired());  // let go with the last voice
    music->Play();
    EXPECT_EQ(made, 2);
}

TEST_F(AudioTest, StopAndANewPlayCutOffWhatTheSourceWasPlaying) {
    AudioSource* sfx = Source(Ramp(48000), "SoundSource");
    sfx->Play();
    Mixer::AdvanceWithoutDevice(0.5);
    sfx->Play();  // the same clip again: from its start, on the one voice
    EXPECT_EQ(sfx->time(), 0.0f);
    EXPECT_EQ(Mixer::playingVoices(), 1);

    sfx->SetClip(Constant("other", 0.25f, 1));  // a new clip stops the old one
    EXPECT_FALSE(sfx->isPlaying());
    sfx->Play();
    for (float s : MixFrames(8)) EXPECT_NEAR(s, 0.25f, kStep);

    sfx->Stop();
    EXPECT_FALSE(sfx->isPlaying());
    EXPECT_EQ(MixFrames(8), std::vector<float>(16, 0.0f));
    EXPECT_EQ(Mixer::playingVoices(), 0);
}

TEST_F(AudioTest, RemovingOrHidingASourceDropsItsVoice) {
    AudioSource* removed = Source(Constant("a", 0.25f, 1), "removed");
    AudioSource* hidden = Source(Constant("b", 0.25f, 1), "hidden");
    hidden->playOnAwake = true;
    removed->Play();
    hidden->Play();
    // An object is removed at the end of the frame, so its voice is counted only after a step.
    // Hiding an object, below, drops the voice at once.
    Destroy(removed->gameObject());
    Step();
    EXPECT_EQ(Mixer::playingVoices(), 1);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Mixer::playingVoices(), 0);
    EXPECT_EQ(MixFrames(4), std::vector<float>(8, 0.0f));
    hidden->Play();  // refused while hidden
    EXPECT_FALSE(hidden->isPlaying());
    hidden->gameObject()->SetActive(true);  // plays on enable
    EXPECT_TRUE(hidden->isPlaying());

    // A scene dropped with its sources playing leaves no voice behind.
    ProgramState::Reset();
    EXPECT_EQ(Mixer::playingVoices(), 0);
}

TEST_F(AudioTest, TheLogListsEveryPlayWithClipSourceAndFrame) {
    AudioSource* sfx = Source(Constant("hit", 0.1f, 0.1), "SoundSource");
    AudioSource* bgm = Source(Constant("track0", 0.1f, 1), "BGMSource");
    AudioSource* empty = Source(nullptr, "empty");
    Step(2);
    sfx->Play();
    sfx->Play();  // two effects in one frame: both are logged, the second is heard
    bgm->Play();
    empty->Play();  // nothing to play: not logged
    // Take hands over the logged plays and empties the log, so the later call sees only what was
    // played since.
    std::vector<AudioPlay> plays = AudioLog::Take();
    // Stops the test here on a wrong count, since the lines below index up to plays[2].
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "hit");
    EXPECT_EQ(plays[0].source, "SoundSource");
    EXPECT_EQ(plays[0].frame, 2);
    EXPECT_EQ(plays[2].clip, "track0");
    EXPECT_EQ(plays[2].source, "BGMSource");
    EXPECT_TRUE(AudioLog::Take().empty());
    Step();
    sfx->Play();
    plays = AudioLog::Take();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].frame, 3);
}

}  // namespace
