/*
 * Pins down how a dictionary with enum keys lives beside the two parallel arrays it is stored as.
 * The arrays are what JSON holds, and the dictionary is rebuilt from them by position. Run-time
 * changes touch the dictionary alone, so a rebuild discards them.
 */
#include "framework/values/EnumDict.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/values/PlixEnum.h"

namespace enumdicttest {
PLIX_ENUM(EKey, int32_t, A = 0, B = 1, C = 2)
}  // namespace enumdicttest

using namespace enumdicttest;
using Dict = plix::EnumDict<EKey, int>;

TEST(EnumDict, RebuildLetsALaterEqualKeyWin) {
    // Pairs are entered in array order, so the third pair (A, 3) replaces (A, 1) and three stored
    // pairs leave two entries.
    const Dict dict({EKey::A, EKey::B, EKey::A}, {1, 2, 3});
    EXPECT_EQ(dict.Dict(), (std::map<EKey, int>{{EKey::A, 3}, {EKey::B, 2}}));
    EXPECT_EQ(dict.Count(), 2u);
    EXPECT_EQ(dict.At(EKey::A), 3);
    int out = 0;
    EXPECT_FALSE(dict.TryGetValue(EKey::C, out));
    EXPECT_TRUE(dict.TryGetValue(EKey::B, out));
    EXPECT_EQ(out, 2);
    EXPECT_THROW((void)dict.At(EKey::C), std::out_of_range);
}

TEST(EnumDict, FewerValuesThanKeysIsReportedAndChangesNothing) {
    Dict dict({EKey::C}, {9});
    try {
        // The size check must come before anything is assigned: afterwards both the dictionary and
        // the stored keys still show the old C.
        dict.SetStored({EKey::A, EKey::B, EKey::C}, {1, 2});
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "EnumDict: 3 keys but 2 values");
    }
    EXPECT_EQ(dict.Dict(), (std::map<EKey, int>{{EKey::C, 9}}));
    EXPECT_EQ(dict.StoredKeys(), std::vector<EKey>{EKey::C});

    // The JSON library's own exceptions do not derive from std::runtime_error, so these two
    // expectations need EnumDict to report the bad input itself.
    EXPECT_THROW(nlohmann::json::parse(R"({"_keys": [0, 1]})").get<Dict>(), std::runtime_error);
    EXPECT_THROW(nlohmann::json::parse(R"([[0], [1]])").get<Dict>(), std::runtime_error);
    // Extra values have no key and are dropped from the dictionary.
    EXPECT_EQ(Dict({EKey::A}, {1, 2}).Dict(), (std::map<EKey, int>{{EKey::A, 1}}));
}

TEST(EnumDict, JsonStoresTheArraysNotTheDictionary) {
    Dict dict({EKey::B, EKey::B}, {4, 5});
    dict.Set(EKey::C, 6);  // run-time entries are not stored
    dict.BeforeStore();
    const nlohmann::json tree = dict;
    // The repeated key stays in the arrays even though the dictionary holds one entry for it, so
    // storing and loading loses no stored pair.
    EXPECT_EQ(tree, nlohmann::json::parse(R"({"_keys": [1, 1], "_values": [4, 5]})"));

    const auto loaded = tree.get<Dict>();
    EXPECT_EQ(loaded.Dict(), (std::map<EKey, int>{{EKey::B, 5}}));
    EXPECT_EQ(loaded.StoredValues(), (std::vector<int>{4, 5}));

    EXPECT_EQ(nlohmann::json::parse(R"({"_values": [1]})").get<Dict>().Count(), 0u) << "no keys: empty";
    EXPECT_EQ(nlohmann::json::parse(R"({"_keys": null})").get<Dict>().Count(), 0u);
}

TEST(EnumDict, AfterLoadDropsRunTimeEntries) {
    Dict dict({EKey::A}, {1});
    dict.Set(EKey::B, 2);
    EXPECT_TRUE(dict.Remove(EKey::A));
    // Rebuilding from the arrays brings back the removed A and drops B, which was never stored.
    dict.AfterLoad();
    EXPECT_EQ(dict.Dict(), (std::map<EKey, int>{{EKey::A, 1}}));
}
