/*
 * Registers small tables of embedded bytes and looks them up by name. Tables add up over calls,
 * and a later entry replaces an earlier one of the same name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/ProgramState.h"
#include "engine/storage/Resources.h"

using namespace eng;

namespace {

const unsigned char mapA1[] = {'1', '2', 'a', 'b', 'c', 0};
const unsigned char scrambled[] = {'4', '5', 0, 0x1f, 'x', 0};  // holds the character 0
const unsigned char mapA1Again[] = {'3', '3', 0};
// The sizes leave out the closing 0 of each array. In scrambled the 0 inside counts, so a text's
// length must come from here and not from a search for its end.
const EmbeddedFile first[] = {{"Res-a-1", mapA1, 5}, {"Res-b-2", scrambled, 5}};
const EmbeddedFile later[] = {{"Res-a-1", mapA1Again, 2}};

TEST(ResourcesTest, TextsAreFoundByName) {
    Resources::Register({first, 2});
    EXPECT_EQ(Resources::LoadText("Res-a-1"), "12abc");
    EXPECT_EQ(Resources::LoadText("Res-b-2"), std::string("45\0\x1fx", 5));
    EXPECT_TRUE(Resources::Exists("Res-b-2"));
    EXPECT_FALSE(Resources::Exists("Res-c-3"));
    EXPECT_EQ(Resources::LoadText("Res-c-3"), std::nullopt);
    // The start of a name is not a match.
    EXPECT_EQ(Resources::LoadText("Res-a"), std::nullopt);

    Resources::Register({later, 1});
    EXPECT_EQ(Resources::LoadText("Res-a-1"), "33");
    auto names = Resources::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "Res-a-1"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Res-b-2"), 1);

    ProgramState::Reset();  // content, not state
    EXPECT_TRUE(Resources::Exists("Res-a-1"));
}

}  // namespace
