/*
 * Checks that records turn into JSON text and back through the field lists they declare. Each
 * sample struct names its members in JsonFields, and JsonText, ReadJson and FromJson work from
 * that list, nested vectors and records included. Writing is compared with exact text, reading
 * with member values. Refused input must also leave an existing record untouched.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/Json.h"

using namespace eng;

namespace {

// A plain aggregate: the tests fill it with braces in member order, so reordering the members
// changes what those lists mean.
struct Spawn {
    int Code = 0;
    float Time = 0;
    float Positionx = 0;
    float Positiony = 0;
    // Pairs each property name with a pointer to its member. A member left out here would be
    // neither written nor read.
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("Code", &Spawn::Code), Field("Time", &Spawn::Time),
                               Field("Positionx", &Spawn::Positionx),
                               Field("Positiony", &Spawn::Positiony));
    }
};

// Not in alphabetical order, so that a writer sorting its keys shows.
struct Saved {
    std::vector<int> Tr;
    int Wd0_0 = -1;
    int savedlevel = 0;
    int Sn = 1;
    int Hp = 3;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("Tr", &Saved::Tr), Field("Wd0_0", &Saved::Wd0_0),
                               Field("savedlevel", &Saved::savedlevel), Field("Sn", &Saved::Sn),
                               Field("Hp", &Saved::Hp));
    }
};

// Covers the kinds of member the other two lack: text, bool, double, unsigned and a vector of
// records.
struct Mixed {
    std::string name;
    bool on = false;
    double ratio = 0;
    unsigned count = 0;
    std::vector<Spawn> spawns;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("name", &Mixed::name), Field("on", &Mixed::on),
                               Field("ratio", &Mixed::ratio), Field("count", &Mixed::count),
                               Field("spawns", &Mixed::spawns));
    }
};

TEST(JsonTest, RecordsWriteTheirFieldsInDeclarationOrderCompactly) {
    Saved saved;
    saved.Tr = {3, 7};
    saved.Wd0_0 = 5;
    saved.Sn = 11;
    EXPECT_EQ(JsonText(saved), R"({"Tr":[3,7],"Wd0_0":5,"savedlevel":0,"Sn":11,"Hp":3})");

    std::vector<Spawn> map = {{3, 0.1f, -2.5f, FLT_MAX}, {19, 2.0f, 1e-7f, 7.3f}};
    // Floats are written with the fewest digits that read back as the same float, so 0.1f gives
    // 0.1 and not 0.100000001. A whole number keeps its .0, which marks it as a float.
    EXPECT_EQ(JsonText(map), R"([{"Code":3,"Time":0.1,"Positionx":-2.5,"Positiony":3.4028235e+38},)"
                             R"({"Code":19,"Time":2.0,"Positionx":1e-07,"Positiony":7.3}])");
    EXPECT_EQ(JsonText(std::vector<Spawn>{}), "[]");

    Mixed mixed{"a \"b\"", true, 0.1, 4, {{1, 0.5f, 0, 0}}};
    EXPECT_EQ(JsonText(mixed),
              R"({"name":"a \"b\"","on":true,"ratio":0.1,"count":4,)"
              R"("spawns":[{"Code":1,"Time":0.5,"Positionx":0.0,"Positiony":0.0}]})");
}

TEST(JsonTest, RecordsReadBackByPropertyName) {
    // Any order; unknown properties ignored; a missing one keeps the record's value.
    auto saved = ReadJson<Saved>(R"({"Hp":2,"extra":[1],"Tr":[],"Sn":21})");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Hp, 2);
    EXPECT_EQ(saved->Sn, 21);
    EXPECT_TRUE(saved->Tr.empty());
    // Wd0_0 is not in the text, so it keeps the -1 its member starts with, not 0.
    EXPECT_EQ(saved->Wd0_0, -1);

    const std::string map =
        R"([{"Code":3,"Time":0.1,"Positionx":-2.5,"Positiony":3.4028235e+38},{"Code":4,"Time":1}])";
    auto spawns = ReadJson<std::vector<Spawn>>(map);
    ASSERT_TRUE(spawns);
    ASSERT_EQ(spawns->size(), 2u);
    EXPECT_EQ((*spawns)[0].Time, 0.1f);
    EXPECT_EQ((*spawns)[0].Positiony, FLT_MAX);
    EXPECT_EQ((*spawns)[1].Code, 4);
    EXPECT_EQ((*spawns)[1].Time, 1.0f);  // an integer is a fine float
    EXPECT_EQ((*spawns)[1].Positionx, 0.0f);

    auto mixed =
        ReadJson<Mixed>(R"({"name":"n","on":true,"ratio":0.25,"count":7,"spawns":[{"Code":2}]})");
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->name, "n");
    EXPECT_TRUE(mixed->on);
    EXPECT_EQ(mixed->ratio, 0.25);
    EXPECT_EQ(mixed->count, 7u);
    ASSERT_EQ(mixed->spawns.size(), 1u);
    EXPECT_EQ(mixed->spawns[0].Code, 2);
    // Mixed has no comparison of its own, so the round trip is judged by writing both records as
    // text.
    EXPECT_EQ(JsonText(ReadJson<Mixed>(JsonText(*mixed)).value()), JsonText(*mixed));
}

TEST(JsonTest, BadInputIsRefusedAndLeavesTheRecordAlone) {
    const char* texts[] = {
        "",
        "{",
        R"({"Sn":1}x)",
        R"({"Sn":"11"})",
        R"({"Sn":1.5})",
        R"({"Sn":3000000000})",
        R"({"Sn":true})",
        R"({"Tr":[1,"2"]})",
        R"({"Tr":{}})",
        R"([{"Sn":1}])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadJson<Saved>(text).has_value());
        Saved saved;
        saved.Tr = {9};
        saved.Hp = 8;
        // Texts that are valid JSON but do not fit the record get this far. In [1,"2"] the first
        // element is good, yet Tr must still be {9}, so a partly read list may not reach the
        // record. 3000000000 is above the int limit of 2147483647.
        if (auto json = ParseJson(text)) {
            EXPECT_FALSE(FromJson(*json, saved));
            EXPECT_EQ(saved.Tr, std::vector<int>{9});
            EXPECT_EQ(saved.Hp, 8);
        }
    }
    // In turn: 1e39 is above the largest float, about 3.4e38; a number stands where a record
    // belongs; a lone record stands in place of a list; and -1.0 is a float even though its value
    // is whole.
    const char* spawnTexts[] = {R"([{"Time":1e39}])", R"([{"Code":1},2])", R"({"Code":1})",
                                R"([{"Code":-1.0}])"};
    for (const char* text : spawnTexts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadJson<std::vector<Spawn>>(text).has_value());
    }
    // No conversion bends a value to fit: -1 does not wrap round to a large unsigned, and 1 is not
    // taken for true.
    EXPECT_FALSE(ReadJson<Mixed>(R"({"count":-1})").has_value());
    EXPECT_FALSE(ReadJson<Mixed>(R"({"on":1})").has_value());
}

}  // namespace
