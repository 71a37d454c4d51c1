/*
 * Exercises rewards as polymorphic values held in a RewardHolder: the number and stored name of
 * each kind, the JSON a holder writes and reads, equality by content, and what a copy shares with
 * its source. The sweeps over kinds take their samples from test::OneRewardOfEachKind, so a new
 * kind needs a sample there as well as the higher counts here. Decoding goes from the kind name to
 * a default-built reward whose stored fields are then laid over it, and input that cannot be
 * decoded throws with a message these tests match in part.
 */
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/shell/models/RewardJson.h"
#include "tests/shell/RewardTestSupport.h"

namespace tapcast::shell {
namespace {

using nlohmann::json;

// The numbers are written as literals because saves hold them as `_type`: renumbering the enum
// would break stored rewards even though the code still compiled.
TEST(RewardModel, KindNumbersAndStoredNames) {
    struct Row {
        int number;
        std::string_view name;
    };
    // 15 is a gap inside the range and 24 lies just past its end; both give an empty name instead
    // of failing.
    const Row rows[] = {
        {0, "RewardCombined"},     {1, "RewardMoneyFixed"},   {3, "RewardMoneyAd"},
        {8, "RewardGoldPiggy"},    {10, "RewardSupplyFixed"}, {14, "RewardFireboostAd"},
        {15, ""},                  {16, "RewardSubsFixed"},   {18, "RewardCombinedFixed"},
        {19, "RewardSupplyShop"},  {21, "RewardAdSkipTicketFixed"}, {23, "RewardNoAdsFull"},
        {24, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(RewardKindName(static_cast<ERewardType>(r.number)), r.name) << r.number;
    // Numbers 0 to 23 make 24 values, less the gap at 15, which leaves 23 defined kinds.
    EXPECT_EQ(plix::EnumEntries<ERewardType>().size(), 23u);
    EXPECT_FALSE(plix::EnumIsDefined(static_cast<ERewardType>(15)));
}

TEST(RewardModel, EveryKindReportsItsOwnNumberAndTheFixedOnesAreFixed) {
    const std::set<ERewardType> fixedKinds = {
        ERewardType::MoneyFixed,  ERewardType::GoldFixed, ERewardType::SupplyFixed,   ERewardType::AdBoostFixed,
        ERewardType::FireboostFixed, ERewardType::SubsFixed, ERewardType::CombinedFixed, ERewardType::Stuff,
        ERewardType::AdSkipTicket, ERewardType::NoAds,    ERewardType::NoAdsFull,
    };
    // A set, because the samples hold RewardCombined twice: 24 samples have to come down to 23
    // distinct kinds.
    std::set<ERewardType> seen;
    for (const RewardHolder& holder : test::OneRewardOfEachKind()) {
        const ERewardType type = holder->Type();
        SCOPED_TRACE(RewardKindName(type));
        seen.insert(type);
        const auto* fixed = dynamic_cast<const IRewardFixed*>(holder.get());
        // Checked in both directions: a listed kind that lacks IRewardFixed fails, and so does an
        // unlisted kind that implements it.
        EXPECT_EQ(fixed != nullptr, fixedKinds.contains(type));
        if (fixed != nullptr) {
            // The kind read through the interface pointer has to agree with the one read through
            // the holder.
            EXPECT_EQ(fixed->Type(), type);
        }
        // The stored `_type` mirrors the kind wherever the kind has one.
        json stored;
        WriteReward(stored, *holder);
        if (stored.contains("_type")) {
            EXPECT_EQ(stored["_type"].get<int>(), static_cast<int>(type));
        }
    }
    EXPECT_EQ(seen.size(), 23u);
}

// The default matters for stored data too, since a reward saved without K loads with this value;
// AbsentFieldsKeepTheirDefaults relies on the 1 for RewardMoneyAd.
TEST(RewardModel, OnlyTheAdRewardsHaveAMultiplierOfOneByDefault) {
    EXPECT_EQ(RewardMoneyAd{}.K, 1.0f);
    EXPECT_EQ(RewardGoldAd{}.K, 1.0f);
    EXPECT_EQ(RewardMoneyGift{}.K, 0.0f);
    EXPECT_EQ(RewardGoldGift{}.K, 0.0f);
}

TEST(RewardModel, EveryKindRoundTripsWithItsFields) {
    for (const RewardHolder& original : test::OneRewardOfEachKind()) {
        SCOPED_TRACE(RewardKindName(original->Type()));
        const json stored = original;
        EXPECT_EQ(stored[std::string(REWARD_KIND_KEY)], RewardKindName(original->Type()));
        const auto restored = stored.get<RewardHolder>();
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->Type(), original->Type());
        // Holders compare by kind and content, not by pointer, so a freshly decoded reward can
        // equal its source.
        EXPECT_EQ(restored, original);
        // Encoding the decoded reward again has to give the same JSON, so repeated loads and saves
        // do not drift.
        EXPECT_EQ(json(restored), stored);
    }
}

TEST(RewardModel, AbsentFieldsKeepTheirDefaults) {
    // Only one field is given. K stays at 1 and `_type` is filled in from the kind, while
    // OfferDeniesThreshold takes the stored 3.
    const auto restored = json::parse(R"({"kind": "RewardMoneyAd", "OfferDeniesThreshold": 3})").get<RewardHolder>();
    const auto* ad = restored.As<RewardMoneyAd>();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->K, 1.0f);
    EXPECT_EQ(ad->OfferDeniesThreshold, 3);
    EXPECT_EQ(ad->_type, ERewardType::MoneyAd);
}

TEST(RewardModel, UndecodableRewardsFailClearly) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is a fragment to be found in the exception text. An absent kind and a kind that
    // is not a string give the same error, and a bad nested reward fails the whole combined one
    // instead of being dropped from its list.
    const Case cases[] = {
        {R"({"kind": "RewardLottery", "Amount": 1})", "unknown reward kind \"RewardLottery\""},
        {R"({"Amount": 1})", "a reward without its kind"},
        {R"({"kind": 1})", "a reward without its kind"},
        {R"([1, 2])", "a reward must be an object"},
        {R"({"kind": "RewardCombinedFixed", "_nesteds": [{"kind": "RewardMoneyAd"}]})", "RewardMoneyAd, which is not fixed"},
        {R"({"kind": "RewardCombined", "_configs": null, "_nesteds": [{"kind": "Nope"}]})", "unknown reward kind"},
        {R"({"kind": "RewardCombined", "_configs": 5})", "_configs must be an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)json::parse(c.text).get<RewardHolder>();
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without ending
            // the test, so the remaining cases still run.
            ADD_FAILURE() << "decoded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// An empty holder and JSON null stand for each other in both directions, so null is not an error
// here, unlike an array or an object without a kind.
TEST(RewardModel, NullIsNoReward) {
    EXPECT_FALSE(json(nullptr).get<RewardHolder>());
    EXPECT_TRUE(json(RewardHolder{}).is_null());
}

TEST(RewardModel, ConfiguredCombinedStoresAssetIdsNotItsResolvedCache) {
    auto cached = std::make_shared<RewardGoldFixed>();
    RewardCombined combined;
    // The first entry has an asset id but a null second member; the second is wholly empty and is
    // stored as null, so the list keeps its length and positions.
    combined._configs = std::vector<ConfigRewardRef>{{"gold_a", nullptr}, {}};
    combined._nesteds = std::vector<std::shared_ptr<RewardBase>>{cached, nullptr};

    const json stored = RewardHolder(combined);
    EXPECT_EQ(stored["_configs"], json::parse(R"(["gold_a", null])"));
    // When `_configs` is set it alone is written. The nested rewards can be rebuilt from the ids,
    // and storing them as well would put the same content in the save twice.
    EXPECT_FALSE(stored.contains("_nesteds"));

    const auto restored = stored.get<RewardHolder>();
    const auto* back = restored.As<RewardCombined>();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->_configs);
    ASSERT_EQ(back->_configs->size(), 2u);
    EXPECT_EQ((*back->_configs)[0].AssetId, "gold_a");
    EXPECT_TRUE((*back->_configs)[1].IsMissing());
    EXPECT_FALSE(back->_nesteds);  // resolved again from the assets on first read
}

// With no `_configs` the nested rewards are the only source of content, so they are written in
// full, level by level. A null slot stays at its index instead of being squeezed out.
TEST(RewardModel, CombinedWithoutAssetListKeepsNullSlotsAndNesting) {
    auto gold = std::make_shared<RewardGoldFixed>();
    gold->Amount = 3;
    auto inner = std::make_shared<RewardCombined>(std::vector<std::shared_ptr<RewardBase>>{gold});
    const RewardHolder original(RewardCombined({nullptr, inner}));

    const auto restored = json(original).get<RewardHolder>();
    const auto* back = restored.As<RewardCombined>();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->_nesteds);
    ASSERT_EQ(back->_nesteds->size(), 2u);
    EXPECT_EQ((*back->_nesteds)[0], nullptr);
    const auto* backInner = dynamic_cast<const RewardCombined*>((*back->_nesteds)[1].get());
    ASSERT_NE(backInner, nullptr);
    ASSERT_EQ(backInner->_nesteds->size(), 1u);
    // SameAs compares content; the decoded gold reward is a new object, so comparing pointers
    // would fail.
    EXPECT_TRUE((*backInner->_nesteds)[0]->SameAs(*gold));
}

TEST(RewardModel, ComparisonSeesNestedContent) {
    auto a = std::make_shared<RewardGoldFixed>();
    a->Amount = 1;
    auto b = std::make_shared<RewardGoldFixed>();
    b->Amount = 2;
    EXPECT_NE(RewardHolder(RewardCombined({a})), RewardHolder(RewardCombined({b})));
    EXPECT_NE(RewardHolder(RewardCombinedFixed({a})), RewardHolder(RewardCombinedFixed({b})));
    // An empty slot counts: {a} and {a, null} differ in length even though they hold the same
    // rewards.
    EXPECT_NE(RewardHolder(RewardCombined({a})), RewardHolder(RewardCombined({a, nullptr})));
    // Both are default-built, so what separates them here is the kind.
    EXPECT_NE(RewardHolder(RewardGoldFixed{}), RewardHolder(RewardGoldDonateShop{}));
    // Separate objects with equal content compare equal.
    auto aCopy = std::make_shared<RewardGoldFixed>(*a);
    EXPECT_EQ(RewardHolder(RewardCombinedFixed({a})), RewardHolder(RewardCombinedFixed({aCopy})));
    EXPECT_EQ(RewardHolder(RewardCombined({a})), RewardHolder(RewardCombined({aCopy})));
}

// Clone copies the reward's own fields but only the pointers to nested ones. Changing a nested
// reward through a clone therefore changes it for the source too.
TEST(RewardModel, CloneCopiesValuesAndSharesNestedRewards) {
    RewardMoneyAd source;
    source.K = 4;
    auto clone = source.Clone();
    // The downcast is valid because Clone returns an object of the source's concrete type.
    static_cast<RewardMoneyAd&>(*clone).K = 9;
    EXPECT_EQ(source.K, 4.0f);

    auto nested = std::make_shared<RewardGoldFixed>();
    const RewardCombined combined({nested});
    const auto combinedClone = combined.Clone();
    const auto& cloneNesteds = *static_cast<const RewardCombined&>(*combinedClone)._nesteds;
    EXPECT_EQ(cloneNesteds[0].get(), nested.get());
}

TEST(RewardModel, HolderCopiesItsReward) {
    RewardHolder original{RewardSubsFixed{}};
    RewardHolder copy = original;
    // Copying a holder duplicates the reward inside it, so writing 12 through the copy leaves the
    // original at 0. After the assignment below the two are equal again but still own separate
    // objects.
    copy.As<RewardSubsFixed>()->Amount = 12;
    EXPECT_EQ(original.As<RewardSubsFixed>()->Amount, 0.0f);
    EXPECT_NE(copy, original);
    copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_NE(copy.get(), original.get());
    // As returns null when the held reward is of another type, which is why callers test the
    // result before using it.
    EXPECT_EQ(copy.As<RewardGoldFixed>(), nullptr);
}

}  // namespace
}  // namespace tapcast::shell
