/*
 * Defines plain data records for the reward kinds, each tying its class to one ERewardType value
 * through RewardOf, so that code holding a RewardBase can tell them apart. Kinds that pass
 * IRewardFixed as an extra argument carry that interface as well. The records hold parameters
 * only; nothing here works out or grants a reward. The lists at the end give each class its JSON
 * fields, and the functions of RewardJson.h put the kind name beside them when a reward is saved.
 */
#pragma once
// The reward kinds other than the combined ones (RewardCombined.h). Fields are declared in
// their stored order; `_type` mirrors the kind for the designers and is stored, nothing reads
// it. Defaults are zero except `K` of the two ad rewards.

#include <cstdint>

#include "game/shell/models/ESupplyId.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/types/EStuffSpecialOfferId.h"

namespace tapcast::shell {

// The defaulted comparison takes in the base part and each field, with floats compared exactly, so
// a NaN Amount makes a record unequal even to itself. The same goes for the float fields of the
// kinds below.
class RewardMoneyFixed final : public RewardOf<RewardMoneyFixed, ERewardType::MoneyFixed, IRewardFixed> {
public:
    // KIND is the ERewardType value handed to RewardOf above, so this starts as MoneyFixed.
    // Changing the field does not change the kind, which the class itself fixes.
    ERewardType _type = KIND;
    float Amount = 0;
    friend bool operator==(const RewardMoneyFixed&, const RewardMoneyFixed&) = default;
};

// Does not carry IRewardFixed, and its K starts at 0 where the K of the two ad rewards starts at
// 1.
class RewardMoneyGift final : public RewardOf<RewardMoneyGift, ERewardType::MoneyGift> {
public:
    ERewardType _type = KIND;
    float K = 0;
    friend bool operator==(const RewardMoneyGift&, const RewardMoneyGift&) = default;
};

class RewardMoneyAd final : public RewardOf<RewardMoneyAd, ERewardType::MoneyAd> {
public:
    ERewardType _type = KIND;
    float K = 1.0f;
    int32_t LeastPurchasedStuffLvlsCount = 0;
    // This switch and the three fields after it are stored side by side but not checked against
    // each other: it can be true while both K values and the threshold are still 0.
    bool UseOfferDeniesInterpolation = false;
    float OfferDeniesRewardK0 = 0;
    float OfferDeniesRewardK1 = 0;
    int32_t OfferDeniesThreshold = 0;
    friend bool operator==(const RewardMoneyAd&, const RewardMoneyAd&) = default;
};

class RewardMoneyAreaProgress final : public RewardOf<RewardMoneyAreaProgress, ERewardType::MoneyAreaProgress> {
public:
    ERewardType _type = KIND;
    float Progress = 0;
    friend bool operator==(const RewardMoneyAreaProgress&, const RewardMoneyAreaProgress&) = default;
};

class RewardGoldFixed final : public RewardOf<RewardGoldFixed, ERewardType::GoldFixed, IRewardFixed> {
public:
    ERewardType _type = KIND;
    // Whole units, where RewardMoneyFixed holds a float: a money Amount can be 2.5, a gold Amount
    // cannot.
    int32_t Amount = 0;
    friend bool operator==(const RewardGoldFixed&, const RewardGoldFixed&) = default;
};

class RewardGoldAd final : public RewardOf<RewardGoldAd, ERewardType::GoldAd> {
public:
    ERewardType _type = KIND;
    float K = 1.0f;
    // Stored under another key than the switch of RewardMoneyAd, although the three fields after
    // it share their names, so the JSON of one kind cannot simply be relabelled as the other.
    bool UseOfferDeniesRewardK = false;
    float OfferDeniesRewardK0 = 0;
    float OfferDeniesRewardK1 = 0;
    int32_t OfferDeniesThreshold = 0;
    friend bool operator==(const RewardGoldAd&, const RewardGoldAd&) = default;
};

// Holds an Amount just as RewardGoldFixed does but does not carry IRewardFixed, so code that picks
// rewards by that interface passes it by.
class RewardGoldDonateShop final : public RewardOf<RewardGoldDonateShop, ERewardType::GoldDonateShop> {
public:
    ERewardType _type = KIND;
    int32_t Amount = 0;
    friend bool operator==(const RewardGoldDonateShop&, const RewardGoldDonateShop&) = default;
};

// Carries no amount, so the size of the reward has to come from outside the record.
class RewardGoldPiggy final : public RewardOf<RewardGoldPiggy, ERewardType::GoldPiggy> {
public:
    ERewardType _type = KIND;
    friend bool operator==(const RewardGoldPiggy&, const RewardGoldPiggy&) = default;
};

class RewardGoldGift final : public RewardOf<RewardGoldGift, ERewardType::GoldGift> {
public:
    ERewardType _type = KIND;
    float K = 0;
    friend bool operator==(const RewardGoldGift&, const RewardGoldGift&) = default;
};

// Has no _type field and stores none, so in a save only the kind name tells what this object is.
class RewardSupplyFixed final : public RewardOf<RewardSupplyFixed, ERewardType::SupplyFixed, IRewardFixed> {
public:
    // UnlimitedHold is a real supply and not a mark for none, so an Id left at its default cannot
    // be told from a chosen one.
    ESupplyId Id = ESupplyId::UnlimitedHold;
    int32_t Count = 0;
    bool AddToInventory = false;  // only add Count to the inventory
    bool IsUse = false;           // apply the effect with Value and Duration, inventory untouched
    bool IsActivate = false;      // add Count to the inventory and use one at once
    float Value = 0;
    float Duration = 0;
    friend bool operator==(const RewardSupplyFixed&, const RewardSupplyFixed&) = default;
};

// Has no Id or Count, so the record alone does not say which supply is given.
class RewardSupplyAd final : public RewardOf<RewardSupplyAd, ERewardType::SupplyAd> {
public:
    ERewardType _type = KIND;
    float Duration = 0;
    float RewindValue = 0;
    float RewindValuePerAreaStep = 0;
    friend bool operator==(const RewardSupplyAd&, const RewardSupplyAd&) = default;
};

class RewardAdBoostFixed final : public RewardOf<RewardAdBoostFixed, ERewardType::AdBoostFixed, IRewardFixed> {
public:
    ERewardType _type = KIND;
    bool IsTapIncomeBoost = false;
    float Duration = 0;
    friend bool operator==(const RewardAdBoostFixed&, const RewardAdBoostFixed&) = default;
};

class RewardFireboostFixed final : public RewardOf<RewardFireboostFixed, ERewardType::FireboostFixed, IRewardFixed> {
public:
    ERewardType _type = KIND;
    float Mult = 0;
    float Duration = 0;
    friend bool operator==(const RewardFireboostFixed&, const RewardFireboostFixed&) = default;
};

// Stores base values, growth values and a maximum where RewardFireboostFixed stores a ready Mult
// and Duration. Nothing here combines them or holds a duration to MaxDuration; that is left to the
// code that applies the reward.
class RewardFireboostAd final : public RewardOf<RewardFireboostAd, ERewardType::FireboostAd> {
public:
    ERewardType _type = KIND;
    float DurationBase = 0;
    float MultBase = 0;
    bool UseAutoDuration = false;
    float UpgradeMultK = 0;
    float UpgradeDurationK = 0;
    float MaxDuration = 0;
    friend bool operator==(const RewardFireboostAd&, const RewardFireboostAd&) = default;
};

class RewardSubsFixed final : public RewardOf<RewardSubsFixed, ERewardType::SubsFixed, IRewardFixed> {
public:
    ERewardType _type = KIND;
    float Amount = 0;
    friend bool operator==(const RewardSubsFixed&, const RewardSubsFixed&) = default;
};

class RewardSubsOffline final : public RewardOf<RewardSubsOffline, ERewardType::SubsOffline> {
public:
    ERewardType _type = KIND;
    float Secs = 0;
    friend bool operator==(const RewardSubsOffline&, const RewardSubsOffline&) = default;
};

// Shares Id, Count and IsUse with RewardSupplyFixed but has no Value, Duration or inventory flags,
// and does not carry IRewardFixed.
class RewardSupplyShop final : public RewardOf<RewardSupplyShop, ERewardType::SupplyShop> {
public:
    ERewardType _type = KIND;
    ESupplyId Id = ESupplyId::UnlimitedHold;
    int32_t Count = 0;
    bool IsUse = false;
    friend bool operator==(const RewardSupplyShop&, const RewardSupplyShop&) = default;
};

class RewardStuff final : public RewardOf<RewardStuff, ERewardType::Stuff, IRewardFixed> {
public:
    ERewardType _type = KIND;
    EStuffSpecialOfferId Id = EStuffSpecialOfferId::House;
    int32_t Count = 0;
    friend bool operator==(const RewardStuff&, const RewardStuff&) = default;
};

// The enum value lacks the Fixed ending that the class has. Saves name the class, so the two
// spellings must not be mixed up.
class RewardAdSkipTicketFixed final
    : public RewardOf<RewardAdSkipTicketFixed, ERewardType::AdSkipTicket, IRewardFixed> {
public:
    ERewardType _type = KIND;
    int32_t TicketCount = 0;
    friend bool operator==(const RewardAdSkipTicketFixed&, const RewardAdSkipTicketFixed&) = default;
};

// Marks the no-interstitials product; no effect of its own.
class RewardNoAds final : public RewardOf<RewardNoAds, ERewardType::NoAds, IRewardFixed> {
public:
    // With no fields of its own to compare, equality rests on the base part alone.
    friend bool operator==(const RewardNoAds&, const RewardNoAds&) = default;
};

// Marks the no-ads-full product; no effect of its own.
class RewardNoAdsFull final : public RewardOf<RewardNoAdsFull, ERewardType::NoAdsFull, IRewardFixed> {
public:
    friend bool operator==(const RewardNoAdsFull&, const RewardNoAdsFull&) = default;
};

// Each list is kept in step with its class by hand. A field left out still compiles but is neither
// saved nor read, so it comes back at its default and the reward may no longer equal the one that
// was saved. Renaming a listed field changes the stored format. Classes without fields take the
// _EMPTY form.
TAPCAST_RECORD_JSON(RewardMoneyFixed, _type, Amount)
TAPCAST_RECORD_JSON(RewardMoneyGift, _type, K)
TAPCAST_RECORD_JSON(RewardMoneyAd, _type, K, LeastPurchasedStuffLvlsCount, UseOfferDeniesInterpolation,
                    OfferDeniesRewardK0, OfferDeniesRewardK1, OfferDeniesThreshold)
TAPCAST_RECORD_JSON(RewardMoneyAreaProgress, _type, Progress)
TAPCAST_RECORD_JSON(RewardGoldFixed, _type, Amount)
TAPCAST_RECORD_JSON(RewardGoldAd, _type, K, UseOfferDeniesRewardK, OfferDeniesRewardK0, OfferDeniesRewardK1,
                    OfferDeniesThreshold)
TAPCAST_RECORD_JSON(RewardGoldDonateShop, _type, Amount)
TAPCAST_RECORD_JSON(RewardGoldPiggy, _type)
TAPCAST_RECORD_JSON(RewardGoldGift, _type, K)
TAPCAST_RECORD_JSON(RewardSupplyFixed, Id, Count, AddToInventory, IsUse, IsActivate, Value, Duration)
TAPCAST_RECORD_JSON(RewardSupplyAd, _type, Duration, RewindValue, RewindValuePerAreaStep)
TAPCAST_RECORD_JSON(RewardAdBoostFixed, _type, IsTapIncomeBoost, Duration)
TAPCAST_RECORD_JSON(RewardFireboostFixed, _type, Mult, Duration)
TAPCAST_RECORD_JSON(RewardFireboostAd, _type, DurationBase, MultBase, UseAutoDuration, UpgradeMultK,
                    UpgradeDurationK, MaxDuration)
TAPCAST_RECORD_JSON(RewardSubsFixed, _type, Amount)
TAPCAST_RECORD_JSON(RewardSubsOffline, _type, Secs)
TAPCAST_RECORD_JSON(RewardSupplyShop, _type, Id, Count, IsUse)
TAPCAST_RECORD_JSON(RewardStuff, _type, Id, Count)
TAPCAST_RECORD_JSON(RewardAdSkipTicketFixed, _type, TicketCount)
TAPCAST_RECORD_JSON_EMPTY(RewardNoAds)
TAPCAST_RECORD_JSON_EMPTY(RewardNoAdsFull)

}  // namespace tapcast::shell
