// The report is written field by field as a stream: it must read back as the same JSON,
// laid out as before, with every hit, death and figure in place.
#include "app/autoplay/AutoplayReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

namespace {

std::string Written(const autoplay::Report& r) {
    std::ostringstream out;
    r.Write(out);
    return out.str();
}

TEST(AutoplayReport, ReadsBackWithEveryHitAndFigureLaidOutAsAnIndentedDump) {
    autoplay::Report r;
    r.roundsReached = 3;
    r.ending = "stuck in round 3";
    r.deaths = {{2, 900, "monster \"7\""}};
    r.AddHit(1, 120, 1, "rim");
    r.AddHit(2, 880, 2, "monster \"7\"");
    r.AddHit(2, 899, 1, "rim");
    r.seedsAtStart = 10;
    r.seedsAtEnd = 25;
    r.frames = 1000;
    r.longestFrameMs = 1.25;
    r.residentKbByRound = {0, 14000, 14100};

    const std::string text = Written(r);
    const auto j = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(j.dump(2) + "\n", text);  // the layout an indented dump gives
    EXPECT_EQ(j["ending"], "stuck in round 3");
    ASSERT_EQ(j["hits"].size(), 3u);
    EXPECT_EQ(j["hits"][1],
              (nlohmann::ordered_json{
                  {"round", 2}, {"frame", 880}, {"lost", 2}, {"cause", "monster \"7\""}}));
    EXPECT_EQ(j["hits"][2]["cause"], "rim");
    EXPECT_EQ(j["deaths"][0]["frame"], 900);
    EXPECT_EQ(j["seedsEarned"], 15);
    EXPECT_EQ(j["longestFrameMs"], 1.25);
    EXPECT_EQ(j["residentKbByRound"], (std::vector<long>{0, 14000, 14100}));
    EXPECT_EQ(j["heapKbByRound"], nlohmann::ordered_json::array());
}

TEST(AutoplayReport, AnEmptyRunIsStillAWholeObject) {
    const std::string text = Written(autoplay::Report{});
    const auto j = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(j.dump(2) + "\n", text);
    EXPECT_EQ(j["seedsEarned"], 0);  // no balance seen
    EXPECT_TRUE(j["hits"].empty());
}

}  // namespace
