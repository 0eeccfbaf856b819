#pragma once
// The game in this process for the built-in player's tests: a fresh program state with the
// content loaded, a seed, and an empty data folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "tests/support/EngineTest.h"

namespace autoplay_test {

class InProcessGame : public testing_support::EngineTest {
  protected:
    // Returns the data folder.
    std::string StartGame(unsigned long long seed, const std::string& folderName) {
        EngineTest::SetUp();
        eng::Random::InitState(seed);
        eng::Engine::Init();
        static const bool contentReady = (content::Init(), true);
        (void)contentReady;
        std::string folder = testing::TempDir() + folderName + "-" + std::to_string(getpid());
        eng::Files::SetDataDir(folder);
        eng::Prefs::DeleteAll();
        return folder;
    }
};

}  // namespace autoplay_test
