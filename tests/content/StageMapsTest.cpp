// The 95 shipped maps: present, readable, and playable on the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/Content.h"
#include "engine/storage/Resources.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/stageSaver.h"

namespace {

TEST(ShippedMaps, EveryOrdinaryRoundHasAPlayableMap) {
    content::Init();
    std::set<int> kinds;
    for (int round = 1; round < 100; ++round) {
        if (round % 20 == 0) continue;
        const std::string name = GameManager::StageMapName(round);
        auto text = eng::Resources::LoadText(name);
        ASSERT_TRUE(text) << name << " is missing";
        const int key = std::stoi(text->substr(0, 2));
        EXPECT_TRUE(key >= stageSaver::MinKey && key <= stageSaver::MaxKey) << name;
        std::string why;
        auto records = stageSaver::Read(*text, &why);
        ASSERT_TRUE(records) << name << ": " << why;
        ASSERT_FALSE(records->empty()) << name;
        for (const SpawnDatum& d : *records) {
            EXPECT_TRUE(d.Code >= 0 && d.Code <= 19) << name;
            EXPECT_GE(d.Time, 0) << name;
            const float r = std::hypot(d.Positionx, d.Positiony);
            // On the floor even for the tallest kind (feet 1.4 below its origin), and away
            // from the centre where the character stands.
            EXPECT_LT(d.Positionx * d.Positionx + std::pow(d.Positiony - 1.4f, 2.0f), 47) << name;
            EXPECT_GT(r, 2) << name;
            kinds.insert(d.Code);
        }
    }
    // Every kind but the splitter's parts appears somewhere.
    EXPECT_EQ(kinds.size(), 19u);
    EXPECT_FALSE(kinds.count(19));
}

}  // namespace
