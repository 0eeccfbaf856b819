#pragma once
// A fresh program state with the game's content registered (scenes, templates, maps) and a
// data folder of the test's own, removed after it. The folder's name carries the test's
// name and the process id, so runs side by side (several checkouts on one machine) stay
// apart.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "EngineTest.h"
#include "content/Content.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"

namespace testing_support {

class ContentTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool ready = [] {
            eng::Engine::Init();
            content::Init();
            return true;
        }();
        (void)ready;
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("ringout-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                    std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        eng::Files::SetDataDir(dataDir_.string());
    }
    // Whole frames of 1/60 s, input and UI events included.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Engine::Frame(1.0 / 60.0);
    }

    void TearDown() override {
        EngineTest::TearDown();
        eng::Files::SetDataDir({});
        std::filesystem::remove_all(dataDir_);
    }

    std::filesystem::path dataDir_;
};

}  // namespace testing_support
