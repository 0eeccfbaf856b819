// The large pictures and the music are made when first needed: a headless play scene makes
// none of them (not even the ones its buttons are built from, nor the bosses' and traps'
// asked for later), and what is made later has the size declared up front.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/arena/ArenaArt.h"
#include "content/boss/BossArt.h"
#include "content/hazards/HazardArt.h"
#include "content/player/PlayerArt.h"
#include "content/screens/ScreenArt.h"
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

TEST(MadeOnDemand, AHeadlessPlaySceneDrawsNoPictureAndMakesNoMusic) {
    eng::Debug::SetQuiet(true);
    eng::ProgramState::Reset();
    eng::Files::SetDataDir(testing::TempDir() + "ringout-made-on-demand");
    eng::Engine::Init();
    content::Init();
    eng::SceneManager::LoadSceneNow("PlayScene");
    for (int i = 0; i < 30; ++i) eng::Engine::Frame(1.0 / 60);
    std::vector<eng::SpriteRef> large = content::Backdrops();
    large.push_back(content::FloorPicture());
    for (int slot : {0, 1}) large.push_back(content::screen_art::SwapPicture(slot));
    for (int kind : {5, 6}) large.push_back(content::player_art::Weapon(kind, 0));
    for (int look = 0; look <= static_cast<int>(content::bossart::Look::Queen); ++look)
        for (bool angry : {false, true})
            large.push_back(
                content::bossart::Body(static_cast<content::bossart::Look>(look), angry));
    using namespace content::hazardart;
    for (const eng::SpriteRef& trap : {Web(), WebWarning(), Spikes(), SpikeWarning()})
        large.push_back(trap);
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
