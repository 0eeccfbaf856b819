/*
 * Checks that SDL2 enters the process at the first SDL call, not at start-up, by searching the
 * process's memory map before and after that call.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

bool SdlIsLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libSDL2") != std::string::npos;
}

TEST(SdlOnDemand, TheLibraryLoadsAtTheFirstCallAndAnswersAsItself) {
    // Holds only if nothing earlier in this process has called SDL.
    ASSERT_FALSE(SdlIsLoaded()) << "linked against SDL2: a headless run would load it";

    EXPECT_LT(SDL_strcmp("apple", "banana"), 0);
    EXPECT_TRUE(SdlIsLoaded());
    EXPECT_EQ(SDL_strcmp("ring", "ring"), 0);

    ASSERT_EQ(SDL_SetHint("RINGOUT_TEST_HINT", "on"), SDL_TRUE);
    // An unset variable gives a null pointer, not an empty string.
    EXPECT_STREQ(SDL_getenv("RINGOUT_TEST_UNSET_VARIABLE"), nullptr);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
