/*
 * Checks two small value types: the text and relations of a world item's description, and the
 * config extras with their inverted switch and JSON form. The relations are table-driven, each row
 * giving a pair and the three expected answers.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/shell/types/ConfigExtra.h"
#include "game/shell/types/WorldStuffDesc.h"

namespace tapcast::shell {
namespace {

TEST(TypesWorldStuffDesc, TextNamesTheItem) {
    EXPECT_EQ(WorldStuffDesc(2, EStuffId::Cam, 3, 1).ToString(), "(area: 2, id: Cam, tier: 3, variant: 1)");
    // An id without a name is written as its number, so the text can still be made for a value
    // outside the enumeration.
    EXPECT_EQ(WorldStuffDesc(0, static_cast<EStuffId>(99), 0, 0).ToString(), "(area: 0, id: 99, tier: 0, variant: 0)");
}

TEST(TypesWorldStuffDesc, Relations) {
    struct Case {
        WorldStuffDesc a, b;
        bool same, previous, variant;
    };
    const WorldStuffDesc base(1, EStuffId::Car, 2, 0);
    // Each row asks about the first item in relation to the second, so direction counts: tier 1 is
    // previous to the base's tier 2, but tier 3 is not. Variant 5 in the tier 1 row shows that a
    // lower tier decides whatever the variant.
    const Case cases[] = {
        {base, base, true, false, false},
        // A lower area is earlier whatever the tiers.
        {WorldStuffDesc(0, EStuffId::Car, 9, 0), base, false, true, false},
        {WorldStuffDesc(1, EStuffId::Car, 1, 5), base, false, true, false},
        {WorldStuffDesc(1, EStuffId::Car, 3, 0), base, false, false, false},
        {WorldStuffDesc(2, EStuffId::Car, 0, 0), base, false, false, false},
        // Only the variant differs: variants of each other, neither earlier.
        {WorldStuffDesc(1, EStuffId::Car, 2, 1), base, false, false, true},
        {base, WorldStuffDesc(1, EStuffId::Car, 2, 1), false, false, true},
        // Another item is never related.
        {WorldStuffDesc(0, EStuffId::House, 0, 0), base, false, false, false},
        {WorldStuffDesc(1, EStuffId::House, 2, 1), base, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
        EXPECT_EQ(c.a.IsSame(c.b), c.same);
        EXPECT_EQ(c.a.IsPreviousOf(c.b), c.previous);
        EXPECT_EQ(c.a.IsVariantOf(c.b), c.variant);
    }
}

TEST(TypesConfigExtra, InvertedAudioAdsSwitch) {
    ConfigExtra extra;
    EXPECT_TRUE(extra.IsNotAudioAdsFirstShowInGameTime());
    // The setter stores the opposite of its argument: passing false turns the stored flag on, and
    // the getter inverts it again.
    extra.SetIsNotAudioAdsFirstShowInGameTime(false);
    EXPECT_TRUE(extra.IsAudioAdsFirstShowInGameTime);
    EXPECT_FALSE(extra.IsNotAudioAdsFirstShowInGameTime());
}

TEST(TypesConfigExtra, ReadsFieldsByName) {
    const auto json = nlohmann::json::parse(R"({"RateTillArea": 4, "RateStoreURL": "market://x",
        "AdsDisableOnlyOnNoAdsIAP": true, "InterAdCdSecs": 45.5, "PromoDelayBeforeRestart": 3})");
    const auto extra = json.get<ConfigExtra>();
    EXPECT_EQ(extra.RateTillArea, 4);
    EXPECT_EQ(extra.RateStoreURL, "market://x");
    EXPECT_TRUE(extra.AdsDisableOnlyOnNoAdsIAP);
    EXPECT_FLOAT_EQ(extra.InterAdCdSecs, 45.5f);
    EXPECT_FLOAT_EQ(extra.PromoDelayBeforeRestart, 3.0f);
    // A key absent from the JSON leaves its field at 0 and raises no error.
    EXPECT_EQ(extra.GameRestartRewardGold, 0);
    // Writing the record out and reading it back must give an equal one, including the fields the
    // input left out.
    EXPECT_EQ(nlohmann::json(extra).get<ConfigExtra>(), extra);
}

}  // namespace
}  // namespace tapcast::shell
