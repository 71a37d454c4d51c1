/*
 * Checks how a collection of per-mode records is searched: lookups by mode return references into
 * the collection's own list, and a mode without a record ends in std::out_of_range with a text
 * that names the mode. A last test reads the lists of unset fields that a fresh record's config
 * and asset parts report.
 */
#include "game/shell/configs/AbModesCollection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tapcast::shell::AbModesCollection;
using tapcast::shell::EAbMode;

TEST(AbModesCollectionTest, GetDataReturnsTheFirstRecordOfTheMode) {
    AbModesCollection collection;
    collection.Modes.push_back({EAbMode::Ab16Main, {}, {}});
    collection.Modes.push_back({EAbMode::Ab18Main, {}, {}});
    collection.Modes.push_back({EAbMode::Ab18Main, {}, {}});
    // Only the first of the two Ab18Main records gets the flag, so a lookup that took the later
    // duplicate would read false below.
    collection.Modes[1].Assets.UseAnimatedTimers = true;

    // Addresses are compared, not values: a returned copy of an equal record would fail.
    EXPECT_EQ(&collection.GetData(EAbMode::Ab18Main), &collection.Modes[1]);
    EXPECT_EQ(&collection.GetConfigs(EAbMode::Ab18Main), &collection.Modes[1].Configs);
    EXPECT_TRUE(collection.GetAssets(EAbMode::Ab18Main).UseAnimatedTimers);
    EXPECT_EQ(&collection.GetConfigs(EAbMode::Ab16Main), &collection.Modes[0].Configs);
}

TEST(AbModesCollectionTest, AMissingModeNamesTheModeInTheError) {
    AbModesCollection collection;
    collection.Modes.push_back({EAbMode::Ab16Main, {}, {}});
    struct Case {
        EAbMode mode;
        std::string message;
    };
    // For 99, a value without an enum name, the number takes the name's place in the message.
    const Case cases[] = {
        {EAbMode::Ab17Offer, "ab mode Ab17Offer data is not found"},
        {static_cast<EAbMode>(99), "ab mode 99 data is not found"},
    };
    for (const Case& c : cases) {
        try {
            (void)collection.GetAssets(c.mode);
            ADD_FAILURE() << c.message;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    EXPECT_THROW((void)AbModesCollection{}.GetData(EAbMode::Ab16Main), std::out_of_range);
}

TEST(AbModesCollectionTest, EmptyConfigAndAssetFieldsAreListedInDeclaredOrder) {
    tapcast::shell::AbModeData data;
    const auto configs = data.Configs.MissingFields();
    ASSERT_EQ(configs.size(), 18u);
    EXPECT_EQ(configs.front(), "Area");
    EXPECT_EQ(configs.back(), "StreamerCompetition");
    const auto assets = data.Assets.MissingFields();
    ASSERT_EQ(assets.size(), 11u);
    EXPECT_EQ(assets.front(), "Stuffs");
    EXPECT_EQ(assets.back(), "StreamerCompetitionAssets");
}

}  // namespace
