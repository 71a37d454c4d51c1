// The shipped purchase configuration loads with the offers the game expects of it, and each
// fault a designer can make in it is refused with one line naming the file and the field.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/rewards/Configs/RewardAssets.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features::test {
namespace {

using nlohmann::json;
using shell::EDonateId;
using shell::ERewardType;

// Valid area indexes are 0 to 8, the range the loader's messages quote.
constexpr int kAreas = 9;
// Serves both to find the shipped file and as the name the loader puts in front of its messages.
constexpr const char* kFile = "ConfigDonates.json";

// Parses with a fresh set of reward assets, so nothing carries over from one call to the next. A
// fault in the JSON comes out as a std::runtime_error, which the fault test catches.
std::shared_ptr<ConfigDonates> Read(const json& j) {
    RewardAssets assets;
    return ConfigDonates::FromJson(j, kFile, kAreas, &assets);
}

// The kinds of the direct parts of a reward (the reward itself when it is not combined).
std::vector<ERewardType> PartKinds(const std::shared_ptr<shell::RewardBase>& reward) {
    // A combined reward is opened one level deep, so a combined reward nested in it would be
    // listed as its own kind. A null reward fails the cast and the second test, and gives an empty
    // list.
    std::vector<ERewardType> kinds;
    if (auto* combined = dynamic_cast<shell::RewardCombined*>(reward.get()))
        for (const auto& nested : combined->Nesteds()) kinds.push_back(nested->Type());
    else if (reward)
        kinds.push_back(reward->Type());
    return kinds;
}

// An empty list holds no kind, so an offer without a reward answers false.
bool Has(const std::vector<ERewardType>& kinds, ERewardType kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

TEST(ConfigDonatesJsonTest, TheShippedFileHoldsEveryKindOfOfferOnceWithTheNoAdsPartsWhereTheProductsSayIt) {
    const auto config = Read(ReadShippedConfig(kFile));
    const auto products = ConfigDonatesProducts::FromJson(ReadShippedConfig("ConfigDonatesProducts.json"),
                                                          "ConfigDonatesProducts.json");
    // ASSERT rather than EXPECT, because the next lines index both entries. Their order in the
    // file matters too: Welcome comes first.
    ASSERT_EQ(config->GetGlobalOffers().size(), 2u);
    EXPECT_EQ(config->GetGlobalOffers()[0]->DonateId, EDonateId::Welcome);
    EXPECT_EQ(config->GetGlobalOffers()[1]->DonateId, EDonateId::StarterPack);
    std::set<EDonateId> noAdsFull;
    int withTickets = 0;
    for (int area = 0; area < kAreas; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        // A multiset keeps duplicates, so count() tells one offer of a kind in an area from two.
        std::multiset<shell::EOfferId> kinds;
        for (const auto& offer : config->GetOffersForArea(area)) kinds.insert(offer->OfferId);
        EXPECT_GE(kinds.count(shell::EOfferId::DonateSpecial), 2u);
        // Areas 0 to 7 have exactly one money offer and the last area, 8, has none.
        EXPECT_EQ(kinds.count(shell::EOfferId::DonateMoney), area <= 7 ? 1u : 0u);
        // Odd areas have one triple, so areas 1, 3, 5 and 7 together hold four.
        EXPECT_EQ(kinds.count(shell::EOfferId::DonateTriple), area % 2 == 1 ? 1u : 0u);
    }
    for (const auto& offer : config->Offers()) {
        const std::string id = offer->DonateId.ToString();
        SCOPED_TRACE(id);
        const auto parts = PartKinds(offer->Reward());
        // NoAds must not appear among the direct parts of a loaded reward; NoAdsFull is a separate
        // kind and is collected below.
        EXPECT_FALSE(Has(parts, ERewardType::NoAds));
        if (Has(parts, ERewardType::NoAdsFull)) noAdsFull.insert(offer->DonateId.Val());
        // Counted over the whole file and compared with 1 after the loop, so a second offer with
        // skip tickets fails the test as surely as none.
        if (config->HasAdSkipReward(offer->DonateId.Val())) ++withTickets;
        DonateProduct product;
        // ASSERT ends the test when an offer's product is missing, since the comparison below
        // would otherwise read a default product.
        ASSERT_TRUE(products->TryGetProduct(offer->DonateId.Val(), product));
        // The two files must agree in both directions: a product typed as a bundle with NoAdsFull
        // needs that part in its reward, and a reward with that part needs such a product.
        EXPECT_EQ(product.Product.IAPContentType == modules::IAPContentType::BundleWithNoAdsFull,
                  Has(parts, ERewardType::NoAdsFull));
        // These bounds describe the shipped offers and are tighter than the loader's own, which
        // take a discount from 0 up to but not including 1.
        EXPECT_GE(offer->Discount, 0.3f);
        EXPECT_LE(offer->Discount, 0.6f);
        // Durations are in seconds, so the range is one hour to two days (172800).
        EXPECT_GE(offer->Duration, 3600.f);
        EXPECT_LE(offer->Duration, 48 * 3600.f);
        EXPECT_LE(offer->DelayBeforeReady, 120.f);
    }
    // Comparing whole sets catches an offer that gained the part as well as one that lost it.
    EXPECT_EQ(noAdsFull, (std::set<EDonateId>{EDonateId::Special5b, EDonateId::Special7b}));
    EXPECT_EQ(withTickets, 1);
    ASSERT_EQ(config->GetShopGolds().size(), 4u);
    for (const ConfigDonateShopGold& pack : config->GetShopGolds()) {
        double price = 0;
        // The price starts at 0 and is divided by below, so a product without a fallback price
        // must end the test here.
        ASSERT_TRUE(products->TryGetFallbackPriceUsd(pack.DonateId.Val(), price));
        // The discount is taken back out of the amount to get the gold a dollar buys at the base
        // rate. For example, 1000 gold at a discount of 0.5 for 5 dollars counts as 500 / 5 = 100.
        const double perDollar = pack.Reward->Amount * (1 - pack.Discount) / price;
        // A tolerance of 5 accepts 95 to 105 gold per dollar, leaving room for rounded amounts and
        // prices.
        EXPECT_NEAR(perDollar, 100, 5) << pack.DonateId.ToString();
    }
}

// One way to spoil the shipped file, with the complaint it must cause.
struct Fault {
    const char* name;
    // A std::function is needed because some of the changes capture noAdsFull; a plain function
    // pointer could not hold them.
    std::function<void(json&)> change;
    // Some entries stop after the field's name, which pins down where the fault is reported but
    // leaves its wording free.
    const char* line;  // what the message must hold after the file's name
};

TEST(ConfigDonatesJsonTest, EachFaultIsRefusedInOneLineNamingTheField) {
    // Starting from the shipped file keeps everything but the one change valid, so the refusal can
    // be put down to that change.
    const json shipped = ReadShippedConfig(kFile);
    // A reward that consists of NoAdsFull alone, not as one part of a combined reward. The lambdas
    // using it hold a reference, so it must outlive the table.
    const json noAdsFull = {{"AssetId", "whole_no_ads"}, {"AssetKind", "ConfigRewardNoAdsFull"}, {"_reward", json::object()}};
    // The indexes follow the shipped file's order: _offers[2] is a special offer and _offers[8]
    // the triple selling Triple1_All, so reordering the file means editing this table. The
    // zero-length cases also need UseNoAdsFull and NoAdsFullUsePriceRotation to be on in it. 1e300
    // fits a double but not a float, so it tests the range check and not the JSON parser.
    // Triple1_A as the third track belongs to the right triple, which lets it pass that check and
    // fail as a duplicate.
    const Fault faults[] = {
        {"an unknown offer class", [](json& j) { j["_offers"][2]["AssetKind"] = "ConfigDonateOfferMystery"; },
         R"(field "_offers[2].AssetKind": unknown offer kind "ConfigDonateOfferMystery")"},
        {"a kind not its class's", [](json& j) { j["_offers"][2]["OfferId"] = "DonateMoney"; },
         R"(field "_offers[2].OfferId": DonateMoney is not the kind of a ConfigDonateOfferSpecial)"},
        {"a product of another kind", [](json& j) { j["_offers"][2]["DonateId"] = "Money8C"; },
         R"(field "_offers[2].DonateId": Money8C is not a product of a DonateSpecial offer)"},
        {"a triple selling a track", [](json& j) { j["_offers"][8]["DonateId"] = "Triple1_A"; },
         R"(field "_offers[8].DonateId": Triple1_A is not a product of a DonateTriple offer)"},
        {"a track of another triple", [](json& j) { j["_offers"][8]["DonateIdTrack2"] = "Triple2_B"; },
         R"(field "_offers[8].DonateIdTrack2": Triple2_B is not a track of Triple1_All)"},
        {"a product twice", [](json& j) { j["_offers"][3]["DonateId"] = "Special1"; },
         R"(field "_offers[3].DonateId": Special1 is already sold by another offer or track)"},
        {"a track twice", [](json& j) { j["_offers"][8]["DonateIdTrack3"] = "Triple1_A"; },
         R"(field "_offers[8].DonateIdTrack3": Triple1_A is already sold)"},
        {"an area past the last", [](json& j) { j["_offers"][2]["Area"] = 9; },
         R"(field "_offers[2].Area": 9 is neither -1 (a global offer) nor an area (0 to 8))"},
        {"an area below -1", [](json& j) { j["_offers"][2]["Area"] = -2; }, R"(field "_offers[2].Area")"},
        {"a duration out of float range", [](json& j) { j["_offers"][2]["Duration"] = 1e300; },
         R"(field "_offers[2].Duration")"},
        {"a negative delay", [](json& j) { j["_offers"][2]["DelayBeforeReady"] = -1; },
         R"(field "_offers[2].DelayBeforeReady": must not be negative)"},
        {"a discount of all", [](json& j) { j["_offers"][2]["Discount"] = 1; },
         R"(field "_offers[2].Discount": 1 is a discount and must lie in [0, 1))"},
        {"a negative discount", [](json& j) { j["_offers"][2]["Discount"] = -0.1; }, R"(field "_offers[2].Discount")"},
        {"a negative texts index", [](json& j) { j["_offers"][4]["TextsIndex"] = -1; },
         R"(field "_offers[4].TextsIndex": must not be negative)"},
        {"no trigger", [](json& j) { j["_offers"][2].erase("_trigger"); }, R"(field "_offers[2]._trigger": missing)"},
        {"no reward", [](json& j) { j["_offers"][2].erase("_reward"); }, R"(field "_offers[2]._reward": missing)"},
        {"no track reward", [](json& j) { j["_offers"][8].erase("_rewardTrack1"); },
         R"(field "_offers[8]._rewardTrack1": missing)"},
        {"a whole no-ads reward", [&](json& j) { j["_offers"][2]["_reward"] = noAdsFull; },
         R"(field "_offers[2]._reward": a whole NoAdsFull reward cannot become gold)"},
        {"a whole no-ads track reward", [&](json& j) { j["_offers"][8]["_rewardTrack2"] = noAdsFull; },
         R"(field "_offers[8]._rewardTrack2": a whole NoAdsFull reward)"},
        {"a pack of another product", [](json& j) { j["_shopGolds"][0]["DonateId"] = "ShopPiggy"; },
         R"(field "_shopGolds[0].DonateId": ShopPiggy is no gold pack (ShopGoldA to ShopGoldD))"},
        {"a pack twice", [](json& j) { j["_shopGolds"][1]["DonateId"] = "ShopGoldA"; },
         R"(field "_shopGolds[1].DonateId": ShopGoldA is a gold pack twice)"},
        {"a pack of no gold", [](json& j) { j["_shopGolds"][2]["Reward"]["Amount"] = 0; },
         R"(field "_shopGolds[2].Reward.Amount": must be positive)"},
        {"a pack discount of all", [](json& j) { j["_shopGolds"][2]["Discount"] = 1.5; },
         R"(field "_shopGolds[2].Discount")"},
        {"a negative no-ads run", [](json& j) { j["NoAdsFullDuration"] = -1; },
         R"(field "NoAdsFullDuration": must not be negative)"},
        {"a negative full-price run", [](json& j) { j["NoAdsFullWithoutDiscountDuration"] = -1; },
         R"(field "NoAdsFullWithoutDiscountDuration": must not be negative)"},
        {"a no-ads discount of all", [](json& j) { j["NoAdsFullDiscount"] = 1; }, R"(field "NoAdsFullDiscount")"},
        {"a no-ads run of no length while on sale", [](json& j) { j["NoAdsFullDuration"] = 0; },
         R"(field "NoAdsFullDuration": must be above 0 while UseNoAdsFull is on)"},
        {"a full-price run of no length with rotation", [](json& j) { j["NoAdsFullWithoutDiscountDuration"] = 0; },
         R"(field "NoAdsFullWithoutDiscountDuration": must be above 0 while NoAdsFullUsePriceRotation is on)"},
        {"a first show that never comes", [](json& j) { j["NoAdsFullShowAfterSecs"] = 1e300; },
         R"(field "NoAdsFullShowAfterSecs": out of the float range)"},
        {"a negative gift cooldown", [](json& j) { j["ShopGiftGoldCdSecs"] = -1; },
         R"(field "ShopGiftGoldCdSecs": must not be negative)"},
        {"a negative interstitial count", [](json& j) { j["NoAdsInterCountToShowIcon"] = -1; },
         R"(field "NoAdsInterCountToShowIcon": must not be negative)"},
        {"a gift of no money", [](json& j) { j["ShopGiftMoney"]["K"] = 0; }, R"(field "ShopGiftMoney.K": must be positive)"},
        {"no offers", [](json& j) { j.erase("_offers"); }, R"(field "_offers": missing)"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // Each fault gets its own copy, so faults never add up.
        json changed = shipped;
        // On a non-const object, operator[] adds a missing key instead of failing, so an entry
        // aimed at a renamed field would quietly add a new one.
        f.change(changed);
        try {
            Read(changed);
            // Reached when the loader raised nothing. The failure is not fatal, so the remaining
            // faults are still tried, and SCOPED_TRACE names the one accepted. The library's own
            // JSON exceptions do not derive from std::runtime_error, so one that got through the
            // loader would miss the handler and fail the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // Position 0 means the message begins with the file's name, not merely that it
            // contains it.
            EXPECT_EQ(what.find(std::string(kFile) + ": "), 0u) << what;
            EXPECT_NE(what.find(f.line), std::string::npos) << what;
            // A line break anywhere, even at the very end, breaks the one-line rule.
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace tapcast::features::test
