// The text scrambler and the stage map format.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/rounds/stageSaver.h"

namespace {

// Pins down the text format of stage maps from the inside out. Bhappy writes the key in decimal
// and then the text with each byte XORed with the key's low byte; Encode puts compact JSON through
// it, and Unscramble and Read take the key back from the leading digits. The later tests cover the
// round trip, the texts Read refuses, and Execute, which writes the map of the writer held in the
// static SS to a file under the data path.
TEST(Bhappy, PrefixesTheWholeValueAndMixesItsLowByte) {
    struct Case {
        std::string text;
        int hash;
        std::string prefix;
        int mask;
    } cases[] = {
        {"Seed", 29, "29", 29},       {"[{\"Code\":3}]", 10, "10", 10},
        {"BESTSCORE", 62, "62", 62},  {"abc", 300, "300", 300 & 255},
        {"xyz", 256 + 37, "293", 37}, {"", 47, "47", 47},
    };
    // The prefix shows the whole key while the mask keeps eight bits: 300 is written as "300" but
    // mixes with 44, and 293 mixes with 37. These masks stay below 128, so ASCII text stays ASCII
    // and the second pass can restore it.
    for (const Case& c : cases) {
        std::string out = stageSaver::Bhappy(c.text, c.hash);
        ASSERT_EQ(out.substr(0, c.prefix.size()), c.prefix) << c.text;
        std::string body = out.substr(c.prefix.size());
        ASSERT_EQ(body.size(), c.text.size()) << c.text;
        for (size_t i = 0; i < body.size(); ++i)
            EXPECT_EQ(static_cast<unsigned char>(body[i]),
                      static_cast<unsigned char>(c.text[i]) ^ c.mask)
                << c.text << " at " << i;
        // Its own inverse behind the prefix.
        EXPECT_EQ(stageSaver::Bhappy(body, c.hash).substr(c.prefix.size()), c.text);
    }
}

// A byte replaced this way is lost: one byte becomes the three of U+FFFD, so a second pass cannot
// bring the text back.
TEST(Bhappy, BytesThatAreNoUtf8DecodeAsReplacementCharacters) {
    // 'A' XOR 0xC1 = 0x80, a lone continuation byte.
    EXPECT_EQ(stageSaver::Bhappy("A", 0xC1), "193\xEF\xBF\xBD");
    // Valid multi-byte text survives a mask that keeps it valid.
    EXPECT_EQ(stageSaver::Bhappy("\xC3\xA9", 0), "0\xC3\xA9");
}

TEST(StageMap, EncodeWritesKeyDigitsAndScrambledCompactJson) {
    EXPECT_EQ(stageSaver::Encode({}, 10), "10" + stageSaver::Bhappy("[]", 10).substr(2));
    std::string map = stageSaver::Encode({SpawnDatum(3, 0.5f, -2.16f, 3.6f)}, 62);
    EXPECT_EQ(map.substr(0, 2), "62");
    // Unscramble is given no key, so it has to find 62 in the text itself. The floats come out in
    // short form, -2.16 and not the longer decimal expansion of the nearest float.
    EXPECT_EQ(*stageSaver::Unscramble(map),
              R"([{"Code":3,"Time":0.5,"Positionx":-2.16,"Positiony":3.6}])");
}

TEST(StageMap, ReadThenWriteWithTheSameKeyGivesTheSameText) {
    const std::vector<SpawnDatum> records{
        {0, 0, 4.2f, 0}, {12, 0.1875f, -3.25f, 3.25f}, {19, 2.5f, 0.01f, -4.9f}};
    // Key 34 turns each double quote into a zero byte and key 48 does the same to each digit 0, so
    // the map must be carried as a counted string, not a zero-terminated one.
    for (int key : {10, 34, 48, 62}) {
        std::string map = stageSaver::Encode(records, key);
        auto read = stageSaver::Read(map);
        ASSERT_TRUE(read) << key;
        // Exact equality, floats included: the short decimals must parse back to the same bits, or
        // the second Encode could drift.
        EXPECT_EQ(*read, records);
        EXPECT_EQ(stageSaver::Encode(*read, key), map) << key;
    }
}

TEST(StageMap, MissingPropertiesLeaveZero) {
    auto map = stageSaver::Bhappy(R"([{"Code":7},{"Time":1.5,"Positiony":-2}])", 21);
    auto read = stageSaver::Read(map);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (std::vector<SpawnDatum>{{7, 0, 0, 0}, {0, 1.5f, 0, -2}}));
}

TEST(StageMap, TextsThatAreNoMapsAreRefusedWithAReason) {
    const std::string cases[] = {
        "",                                               // empty
        "4",                                              // one character
        "x1" + stageSaver::Bhappy("[]", 11).substr(2),    // key is not digits
        stageSaver::Bhappy("[{\"Code\":1", 23),           // cut short
        stageSaver::Bhappy("{\"Code\":1}", 23),           // not an array
        stageSaver::Bhappy("[1,2]", 23),                  // records are not objects
        stageSaver::Bhappy("[{\"Code\":\"zero\"}]", 23),  // wrong type
        "23" + stageSaver::Bhappy("[]", 24).substr(2),    // scrambled with another key
        "09",                                             // a key with no map behind it
        "05" + stageSaver::Bhappy("[]", 5).substr(1),     // a one-digit key
        stageSaver::Bhappy("[{\"Code\":1}]", 63),         // a key above 62
        stageSaver::Bhappy("[]", 23),                     // no records
        stageSaver::Bhappy("[{\"Code\":20}]", 23),        // unknown monster codes
        stageSaver::Bhappy("[{\"Code\":-1}]", 23),
        stageSaver::Bhappy("[{\"Time\":-0.5}]", 23),  // absurd times
        stageSaver::Bhappy("[{\"Time\":75.5}]", 23),
        stageSaver::Bhappy("[{\"Time\":3e38}]", 23),
        stageSaver::Bhappy("[{\"Code\":1,\"Tine\":9}]", 23),  // a damaged field name
        stageSaver::Bhappy("[{\"Positionx\":7}]", 23),        // off the floor
        stageSaver::Bhappy("[{\"Positiony\":-3e38}]", 23),
    };
    // Each text breaks a rule of its own. For the wrong key, "[]" mixed with 24 and read with 23
    // is off by 15 and comes out as "TR", which is no JSON. An empty list is refused here although
    // Encode writes one. Read's second argument is optional; when given, it must receive a reason.
    for (const std::string& text : cases) {
        std::string why;
        EXPECT_FALSE(stageSaver::Read(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(StageMap, ExecuteExportsTheLastDrawnWriterWithAKeyFromTenToSixtyTwo) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ringout-stage-export-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    eng::Files::SetDataPath(dir.string());
    eng::Debug::SetQuiet(true);
    stageSaver drawnFirst, drawnLast;
    drawnFirst.Datas = {{1, 0, 3, 3}};
    drawnLast.Datas = {{4, 0.5f, -3, 3}, {6, 1, 0, -4}};
    // SS is static and outlives each writer, so it is cleared first: with no writer drawn, Execute
    // must leave no file behind, even though drawnLast has records.
    stageSaver::SS = nullptr;
    drawnLast.Execute("/none");
    EXPECT_FALSE(eng::Files::Exists(eng::Files::dataPath() + "/none.map")) << "nothing drawn yet";
    drawnLast.OnGUI();
    std::set<int> keys;
    // The key changes between exports, so one file proves little. Forty draws from the 53 keys 10
    // to 62 should give well over ten different ones, while a fixed key would give one.
    for (int i = 0; i < 40; ++i) {
        drawnFirst.Execute("/round");  // exports SS, the writer drawn last
        auto text = eng::Files::ReadAllText(eng::Files::dataPath() + "/round.map");
        ASSERT_TRUE(text);
        keys.insert(std::stoi(text->substr(0, 2)));
        EXPECT_EQ(*stageSaver::Read(*text), drawnLast.Datas);
    }
    EXPECT_GE(*keys.begin(), 10);
    EXPECT_LE(*keys.rbegin(), 62);
    EXPECT_GT(keys.size(), 10u);
    // Both writers are locals, so SS must not keep pointing at one after the test returns.
    stageSaver::SS = nullptr;
    eng::Files::SetDataPath({});
    std::filesystem::remove_all(dir);
}

}  // namespace
