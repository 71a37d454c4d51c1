/*
 * Builds the shared sample list for tests that sweep over reward kinds. Each reward is set up as a
 * local and copied into a holder, so the result owns its top-level rewards and every call gives a
 * fresh list. It has 24 entries for 23 kinds, because RewardCombined appears once for each of its
 * two stored forms: asset ids and inline nested rewards.
 */
#pragma once
// One reward of every kind, each field away from its default.

#include <memory>
#include <vector>

#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::shell::test {

// Values differ from the defaults on purpose: a field the writer or reader forgot would come back
// as its default and so fail the round-trip comparison. A field left at its default would hide
// that, so new fields should be set here too.
inline std::vector<RewardHolder> OneRewardOfEachKind() {
    std::vector<RewardHolder> out;

    RewardMoneyFixed moneyFixed;
    moneyFixed.Amount = 1250.5f;
    out.emplace_back(moneyFixed);

    RewardMoneyGift moneyGift;
    moneyGift.K = 2.5f;
    out.emplace_back(moneyGift);

    RewardMoneyAd moneyAd;
    // Not 1, because 1 is already the default K of the ad rewards.
    moneyAd.K = 1.75f;
    moneyAd.LeastPurchasedStuffLvlsCount = 3;
    moneyAd.UseOfferDeniesInterpolation = true;
    moneyAd.OfferDeniesRewardK0 = 1.5f;
    moneyAd.OfferDeniesRewardK1 = 0.25f;
    moneyAd.OfferDeniesThreshold = 4;
    out.emplace_back(moneyAd);

    RewardMoneyAreaProgress areaProgress;
    areaProgress.Progress = 0.125f;
    out.emplace_back(areaProgress);

    RewardGoldFixed goldFixed;
    goldFixed.Amount = 40;
    out.emplace_back(goldFixed);

    RewardGoldAd goldAd;
    goldAd.K = 3;
    goldAd.UseOfferDeniesRewardK = true;
    goldAd.OfferDeniesRewardK0 = 2;
    goldAd.OfferDeniesRewardK1 = 0.5f;
    goldAd.OfferDeniesThreshold = 2;
    out.emplace_back(goldAd);

    RewardGoldDonateShop shopGold;
    shopGold.Amount = 500;
    out.emplace_back(shopGold);

    // No field is set on this one; it is in the list so that its kind is covered.
    out.emplace_back(RewardGoldPiggy{});

    RewardGoldGift goldGift;
    goldGift.K = 0.5f;
    out.emplace_back(goldGift);

    RewardSupplyFixed supplyFixed;
    supplyFixed.Id = ESupplyId::Rewind2;
    supplyFixed.Count = 2;
    supplyFixed.AddToInventory = true;
    supplyFixed.IsUse = true;
    supplyFixed.IsActivate = true;
    // A double holds any float exactly, so a value such as 0.3f can still be compared for equality
    // after passing through nlohmann's double-based numbers.
    supplyFixed.Value = 0.3f;
    supplyFixed.Duration = 90;
    out.emplace_back(supplyFixed);

    RewardSupplyAd supplyAd;
    supplyAd.Duration = 60;
    supplyAd.RewindValue = 0.05f;
    supplyAd.RewindValuePerAreaStep = 0.01f;
    out.emplace_back(supplyAd);

    RewardAdBoostFixed adBoost;
    adBoost.IsTapIncomeBoost = true;
    adBoost.Duration = 300;
    out.emplace_back(adBoost);

    RewardFireboostFixed fireFixed;
    fireFixed.Mult = 5;
    fireFixed.Duration = 20;
    out.emplace_back(fireFixed);

    RewardFireboostAd fireAd;
    fireAd.DurationBase = 10;
    fireAd.MultBase = 3;
    fireAd.UseAutoDuration = true;
    fireAd.UpgradeMultK = 0.2f;
    fireAd.UpgradeDurationK = 0.7f;
    fireAd.MaxDuration = 45;
    out.emplace_back(fireAd);

    RewardSubsFixed subsFixed;
    subsFixed.Amount = 77.25f;
    out.emplace_back(subsFixed);

    RewardSubsOffline subsOffline;
    subsOffline.Secs = 3600;
    out.emplace_back(subsOffline);

    RewardSupplyShop supplyShop;
    supplyShop.Id = ESupplyId::PassiveIncomeBoost;
    supplyShop.Count = 3;
    supplyShop.IsUse = true;
    out.emplace_back(supplyShop);

    RewardStuff stuff;
    stuff.Id = EStuffSpecialOfferId::Microphone;
    stuff.Count = 5;
    out.emplace_back(stuff);

    RewardAdSkipTicketFixed tickets;
    tickets.TicketCount = 6;
    out.emplace_back(tickets);

    out.emplace_back(RewardNoAds{});
    out.emplace_back(RewardNoAdsFull{});

    // Configured from assets: stored as asset ids, with a missing entry in the middle.
    RewardCombined configured;
    // Stored as ["reward_gold_40", null, "reward_fire_ad"]. With the empty entry in the middle, a
    // reader that skipped it would shift the last id from index 2 to 1 and be noticed.
    configured._configs = std::vector<ConfigRewardRef>{{"reward_gold_40", nullptr}, {}, {"reward_fire_ad", nullptr}};
    out.emplace_back(configured);

    // Built in code: the nested rewards themselves, an empty slot and a nested combined one.
    auto innerGold = std::make_shared<RewardGoldFixed>();
    innerGold->Amount = 7;
    // The vector type is spelled out because make_shared forwards its arguments and cannot deduce
    // a type from a bare braced list.
    auto inner = std::make_shared<RewardCombined>(std::vector<std::shared_ptr<RewardBase>>{innerGold});
    auto innerAd = std::make_shared<RewardMoneyAd>();
    innerAd->OfferDeniesThreshold = 9;
    // Three slots and two levels: an ad reward, a null, and a combined reward holding the gold
    // one. `_configs` is left unset, so the nested rewards themselves are stored.
    out.emplace_back(RewardCombined({innerAd, nullptr, inner}));

    auto fixedMoney = std::make_shared<RewardMoneyFixed>();
    fixedMoney->Amount = 10;
    auto fixedSupply = std::make_shared<RewardSupplyFixed>();
    fixedSupply->Id = ESupplyId::Fireboost;
    fixedSupply->Count = 1;
    // The element type is IRewardFixed, so the compiler keeps kinds that are not fixed out of this
    // list; for stored data the decoder makes the same check at run time.
    auto fixedNested = std::make_shared<RewardCombinedFixed>(std::vector<std::shared_ptr<IRewardFixed>>{fixedMoney});
    // fixedMoney sits both here and inside fixedNested as one shared object. JSON keeps no such
    // sharing, so decoding gives two objects, which still compare equal by content.
    out.emplace_back(RewardCombinedFixed({fixedMoney, fixedSupply, fixedNested}));

    return out;
}

}  // namespace tapcast::shell::test
