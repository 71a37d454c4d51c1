/*
 * Checks that the supplies config is read field by field and that broken data is refused with a
 * message naming the file and the field. Most tests start from GoodJson, a small valid config, and
 * LoadError turns a refusal into text that can be searched. The ad offer counts go through a
 * separate check that returns its message instead of throwing. The last test loads the shipped
 * file and compares its prices and values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "features/supplies/Configs/ConfigSupplies.h"

namespace tapcast::features {
namespace {

using nlohmann::json;
using shell::ESupplyId;

// Looks under TAPCAST_SOURCE_DIR, or under the working directory when that is not set. Parsing is
// told not to throw, so unreadable text gives a discarded json value and not an exception from
// here.
json ReadShipped(const std::string& name) {
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + "/data/configs/Ab18Main/" + name;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    return json::parse(in, nullptr, false);
}

// The prices are the same for each supply: 40 for a bulk of 5 is 8 apiece, below the single price
// of 10.
json Entry(const char* id, float duration, float value) {
    return {{"Id", id},       {"CostSingle", 10}, {"CostBulk", 40}, {"DurationSecs", duration},
            {"Value", value}, {"ValueStepPerArea", 0}};
}

// Entries stand in ESupplyId order, and the tests rely on their positions: All[3] is Fireboost and
// All[4] to All[6] are the rewinds. nlohmann turns a braced list into an object when each element
// is a pair starting with a string, and otherwise into an array, as with "All".
json GoodJson() {
    return {{"CountInBulk", 5},
            {"All",
             {Entry("UnlimitedHold", 300, 1), Entry("TapIncomeBoost", 300, 2), Entry("PassiveIncomeBoost", 300, 2),
              Entry("Fireboost", 120, 3), Entry("Rewind0", 0, 0.05f), Entry("Rewind1", 0, 0.1f),
              Entry("Rewind2", 0, 0.3f)}}};
}

// An empty result means the config was accepted. An exception that is not a runtime_error passes
// through and fails the test.
std::string LoadError(const json& j) {
    try {
        ConfigSupplies::FromJson(j, "ConfigSupplies.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

TEST(SuppliesConfigTest, ReadsEveryFieldOfEveryEntry) {
    json j = GoodJson();
    // Changing one field in each of two entries shows that values reach the right supply: Rewind1
    // gets the bulk price 77 and keeps its single price of 10.
    j["All"][3]["ValueStepPerArea"] = 0.5;
    j["All"][5]["CostBulk"] = 77;
    const auto config = ConfigSupplies::FromJson(j, "ConfigSupplies.json");
    EXPECT_EQ(config->CountInBulk, 5);
    ASSERT_EQ(config->Count(), 7);
    EXPECT_FLOAT_EQ(config->Get(ESupplyId::Fireboost).Value, 3);
    EXPECT_FLOAT_EQ(config->Get(ESupplyId::Fireboost).ValueStepPerArea, 0.5f);
    EXPECT_FLOAT_EQ(config->Get(ESupplyId::Fireboost).DurationSecs, 120);
    EXPECT_EQ(config->Get(ESupplyId::Rewind1).CostSingle, 10);
    EXPECT_EQ(config->Get(ESupplyId::Rewind1).CostBulk, 77);
}

// Each broken asset names the file and the field that stops start-up.
TEST(SuppliesConfigTest, RefusesBrokenAssetsNamingFileAndField) {
    struct Case {
        const char* name;
        std::function<void(json&)> breakIt;
        const char* field;
    };
    // Each case breaks one thing, and `field` is a piece of the expected message, quotes included.
    // The order matters as well as the content, so two swapped entries are refused at the first
    // one out of place. A zero duration is an error for the first four supplies, while the rewinds
    // in GoodJson have it and load.
    const Case cases[] = {
        {"no bulk count", [](json& j) { j.erase("CountInBulk"); }, "\"CountInBulk\": missing"},
        {"bulk count 0", [](json& j) { j["CountInBulk"] = 0; }, "\"CountInBulk\": must be at least 1"},
        {"no list", [](json& j) { j.erase("All"); }, "\"All\": missing"},
        {"six entries", [](json& j) { j["All"].erase(6); }, "\"All\": 6 entries, one per supply (7)"},
        {"two swapped", [](json& j) { std::swap(j["All"][1], j["All"][2]); }, "\"All[1].Id\": \"TapIncomeBoost\""},
        {"price as text", [](json& j) { j["All"][0]["CostSingle"] = "10"; }, "\"All[0].CostSingle\": an integer"},
        {"negative bulk price", [](json& j) { j["All"][4]["CostBulk"] = -1; }, "\"All[4].CostBulk\""},
        {"boost without time", [](json& j) { j["All"][0]["DurationSecs"] = 0; }, "\"All[0].DurationSecs\""},
        {"fireboost without time", [](json& j) { j["All"][3]["DurationSecs"] = -5; }, "\"All[3].DurationSecs\""},
        {"income factor 1", [](json& j) { j["All"][2]["Value"] = 1; }, "\"All[2].Value\": an income factor"},
        {"fireboost factor 0.5", [](json& j) { j["All"][3]["Value"] = 0.5; }, "\"All[3].Value\""},
        {"rewind share 0", [](json& j) { j["All"][4]["Value"] = 0; }, "\"All[4].Value\": a share"},
        {"rewind share 2", [](json& j) { j["All"][6]["Value"] = 2; }, "\"All[6].Value\": a share"},
        {"entry not an object", [](json& j) { j["All"][5] = 3; }, "\"All[5]\": an object"},
        {"not an object", [](json& j) { j = json::array(); }, "an object is expected"},
    };
    for (const Case& c : cases) {
        json j = GoodJson();
        c.breakIt(j);
        const std::string error = LoadError(j);
        // If the broken config were accepted, `error` would be empty and both searches would fail.
        EXPECT_NE(error.find("ConfigSupplies.json"), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
    }
}

TEST(SuppliesConfigTest, AdSupplyPoolNeedsOneCountPerSupplyAndSomethingBesidesRewinds) {
    struct Case {
        std::vector<int> counts;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1, 1}, ""},
        {{0, 0, 0, 2, 5, 5, 5}, ""},
        {{0, 0, 0, 0, 5, 5, 5}, "at least one supply that is not a rewind"},
        {{0, 0, 0, 0, 0, 0, 0}, "at least one supply that is not a rewind"},
        {{1, 1, 1}, "3 entries, one per supply (7)"},
        {{1, 1, -1, 1, 1, 1, 1}, "\"SuppliesCounts[2]\": must not be negative"},
    };
    for (const Case& c : cases) {
        const std::string error = ConfigSupplies::ValidateAdSuppliesCounts(c.counts, "ConfigAdOffers.json");
        // Accepted cases need their own branch, because searching for an empty string succeeds in
        // any text and would hide an unexpected error.
        if (std::string(c.error).empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find("ConfigAdOffers.json"), std::string::npos) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// The shipped supplies are playable: bulk buys are cheaper per supply than single ones,
// rewinds pay more the dearer they are.
TEST(SuppliesConfigTest, ShippedSuppliesLoadAndBulkIsTheBetterDeal) {
    const auto config = ConfigSupplies::FromJson(ReadShipped("ConfigSupplies.json"), "ConfigSupplies.json");
    ASSERT_EQ(config->Count(), 7);
    for (int i = 0; i < config->Count(); ++i) {
        // The index is used as the id, which works because the entries are kept in id order.
        const ConfigSupply& s = config->Get(static_cast<ESupplyId>(i));
        EXPECT_GT(s.CostSingle, 0) << i;
        EXPECT_LT(static_cast<float>(s.CostBulk) / static_cast<float>(config->CountInBulk),
                  static_cast<float>(s.CostSingle))
            << i;
    }
    EXPECT_LT(config->Get(ESupplyId::Rewind0).Value, config->Get(ESupplyId::Rewind1).Value);
    EXPECT_LT(config->Get(ESupplyId::Rewind1).Value, config->Get(ESupplyId::Rewind2).Value);
}

}  // namespace
}  // namespace tapcast::features
