// The large pictures and the music are made when first needed: a headless play scene makes
// none of them, and what is made later has the size declared up front.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/arena/ArenaArt.h"
#include "content/sound/Music.h"
#include "content/sound/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace {

TEST(MadeOnDemand, EachTrackIsAsLongAsDeclared) {
    for (int track = 0; track < synth::kTrackCount; ++track) {
        SCOPED_TRACE(track);
        EXPECT_EQ(static_cast<int>(synth::MakeTrack(track).size()), synth::TrackLength(track));
        EXPECT_EQ(content::MusicTracks()[static_cast<size_t>(track)]->sampleCount(),
                  synth::TrackLength(track));
    }
}

TEST(MadeOnDemand, AHeadlessPlaySceneDrawsNoBackdropNorFloorAndMakesNoMusic) {
    eng::Debug::SetQuiet(true);
    eng::ProgramState::Reset();
    eng::Files::SetDataDir(testing::TempDir() + "ringout-made-on-demand");
    eng::Engine::Init();
    content::Init();
    eng::SceneManager::LoadSceneNow("PlayScene");
    for (int i = 0; i < 30; ++i) eng::Engine::Frame(1.0 / 60);
    std::vector<eng::SpriteRef> large = content::Backdrops();
    large.push_back(content::FloorPicture());
    for (const eng::SpriteRef& s : large)
        EXPECT_FALSE(eng::Textures::IsPainted(s->texture)) << s->name;
    for (const auto& clip : content::MusicTracks()) EXPECT_TRUE(clip->made.expired()) << clip->name;

    for (const eng::SpriteRef& s : large) {  // what a screenshot would read
        const eng::Image32* image = eng::Textures::Get(s->texture);
        EXPECT_EQ(image->width, s->pixelWidth) << s->name;
        EXPECT_EQ(image->height, s->pixelHeight) << s->name;
    }
    eng::ProgramState::Reset();
    eng::Files::SetDataDir("");
}

}  // namespace
