// The built-in player reads a dump of a few sections, built for it every frame; those
// sections must be exactly what `dump` prints, and the rest (and the state hash, which
// covers them all) left out.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay/Autoplayer.h"
#include "app/console/Console.h"
#include "tests/support/ContentTest.h"

namespace {

class BotDump : public testing_support::ContentTest {
  protected:
    void Send(const std::string& line) {
        auto reply = nlohmann::json::parse(console_.Handle(line));
        ASSERT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
    }

    console::Console console_;
};

TEST_F(BotDump, TheSectionsItReadsAreTheOnesDumpPrints) {
    // A round in play with monsters, a boss and a trap.
    for (const char* line :
         {"scene PlayScene", "seconds 16.5", "press intro", "frames 2", "spawn mob 3 1 1",
          "spawn mob 4 -1 2", "spawn boss 0", "spawn trap web 2 -1", "seconds 3"})
        Send(line);

    const console::DumpSections read = autoplay::Autoplayer::SectionsRead();
    const console::Json whole = console::BuildDump();
    const console::Json part = console::BuildDump(read);

    ASSERT_FALSE(whole["mobs"].empty());
    ASSERT_FALSE(whole["bosses"].empty());
    for (std::string_view name : read.names()) {
        if (name == "events") continue;  // what happened since the last dump: taken by `whole`
        const std::string key(name);
        ASSERT_TRUE(whole.contains(key)) << key;
        EXPECT_FALSE(whole[key].is_null()) << key;
        EXPECT_EQ(part.value(key, console::Json()), whole[key]) << key;
    }
    for (const char* left : {"objects", "texts", "music", "traps", "settings", "saveFile"}) {
        EXPECT_FALSE(whole.value(left, console::Json()).is_null()) << left;
        EXPECT_TRUE(part.value(left, console::Json()).is_null()) << left;
    }
    EXPECT_TRUE(whole["hash"].is_string());
    EXPECT_FALSE(part.contains("hash"));
    EXPECT_EQ(part["scene"], "PlayScene");
}

}  // namespace
