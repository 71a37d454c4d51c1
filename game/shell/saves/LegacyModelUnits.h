/*
 * Describes the stuff, upgrades, supplies, boosts, tasks and offers that LegacyModelGame holds in
 * its arrays. The lists at the end decide which fields pass through JSON, and the rest keep their
 * defaults after a read. The small query methods only combine fields already in the record, so
 * their answers are no better than what has been filled in.
 */
#pragma once
// The unit records of the older game record. Only the stored fields go to and from the
// older files; the others were worked out at run time by the older build and are kept
// here only so the records read as they were.

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/models/RecordJson.h"
#include "game/shell/saves/LegacyEnums.h"

namespace tapcast::shell {

struct LegacyModelStuff {
    // Starts at the enum's zero value, here House, so a default-built record looks like a real
    // item. The enum fields of the other records start at zero in the same way.
    ELegacyStuffId Id{};
    int32_t Lvl = 0;
    // not stored
    bool IsPurchMoney = false;
    bool IsPurchArea = false;
    bool IsPurchGroup = false;
    bool IsPurchStory = false;
    bool IsPurchMaxNotReached = false;
    int32_t BulkLvl = 0;
    float BulkCost = 0;
    int32_t BulkMoneyLvl = 0;
    float BulkMoneyCost = 0;
    float BulkMoneyCostNext = 0;
    int32_t BulkAreaLvl = 0;
    int32_t BulkGroupLvl = 0;
    int32_t BulkStoryLvl = 0;
    bool IsPurchaseForAd = false;
    int32_t PurchaseForAdLvlsCount = 0;

    // All five flags must be true. They start false and are not stored, so a record just read
    // gives false whatever its Lvl.
    bool IsPurchasable() const {
        return IsPurchMoney && IsPurchArea && IsPurchGroup && IsPurchStory && IsPurchMaxNotReached;
    }

    // Takes in the unstored fields too: a record with BulkLvl 3 comes back from JSON with 0 and is
    // unequal, though Id and Lvl match.
    friend bool operator==(const LegacyModelStuff&, const LegacyModelStuff&) = default;
};

struct LegacyModelUpgrade {
    ELegacyUpgradeId Id{};
    int32_t Lvl = 0;
    // not stored
    int32_t Cost = 0;
    // Stays 1 after a read whatever Lvl is; nothing here derives it from the level.
    float Value = 1;
    bool IsPurchGold = false;
    bool IsPurchLvlNotMax = false;

    bool IsPurchasable() const { return IsPurchGold && IsPurchLvlNotMax; }

    friend bool operator==(const LegacyModelUpgrade&, const LegacyModelUpgrade&) = default;
};

struct LegacyModelSupply {
    ELegacySupplyId Id{};
    int32_t Count = 0;
    float SecsLeft = 0;
    // not stored
    bool IsPurchasableSingle = false;
    bool IsPurchasableBulk = false;

    friend bool operator==(const LegacyModelSupply&, const LegacyModelSupply&) = default;
};

struct LegacyModelBoost {
    LegacyBoostId Id{};
    float CurrMultPassive = 0;
    float CurrMultTap = 0;
    float SecsLeft = 0;

    // Only the time left counts: 0.5 is active, while 0 or less is not, even if the multipliers
    // are still set.
    bool IsActive() const { return SecsLeft > 0; }

    friend bool operator==(const LegacyModelBoost&, const LegacyModelBoost&) = default;
};

struct LegacyModelTask {
    bool IsCompleted = false;
    bool IsRewardTaken = false;
    ELegacyTaskType Type{};
    float CurrProgress = 0;
    float TargProgress = 0;
    float RewardMoney = 0;
    int32_t RewardGold = 0;
    float Addition0 = 0;
    float Addition1 = 0;

    friend bool operator==(const LegacyModelTask&, const LegacyModelTask&) = default;
};

struct LegacyModelDonateOffer {
    std::vector<bool> CondsFlags;
    ELegacyDonateOfferState State{};
    float SecsLeft = 0;

    friend bool operator==(const LegacyModelDonateOffer&, const LegacyModelDonateOffer&) = default;
};

// Declared by the older layout; no older field refers to these two.
struct LegacyModelAchievement {
    std::string Id;
    float PercentCompleted = 0;

    friend bool operator==(const LegacyModelAchievement&, const LegacyModelAchievement&) = default;
};

// Has the same fields as LegacyModelAchievement but is a separate type, so the two cannot be
// mixed.
struct LegacyModelLeaderboard {
    std::string Id;
    float PercentCompleted = 0;

    friend bool operator==(const LegacyModelLeaderboard&, const LegacyModelLeaderboard&) = default;
};

// Leaving a field out of its list is what makes it unstored, so adding one here changes the file
// layout.
TAPCAST_RECORD_JSON(LegacyModelStuff, Id, Lvl)
TAPCAST_RECORD_JSON(LegacyModelUpgrade, Id, Lvl)
TAPCAST_RECORD_JSON(LegacyModelSupply, Id, Count, SecsLeft)
TAPCAST_RECORD_JSON(LegacyModelBoost, Id, CurrMultPassive, CurrMultTap, SecsLeft)
TAPCAST_RECORD_JSON(LegacyModelTask, IsCompleted, IsRewardTaken, Type, CurrProgress, TargProgress, RewardMoney,
                    RewardGold, Addition0, Addition1)
TAPCAST_RECORD_JSON(LegacyModelDonateOffer, CondsFlags, State, SecsLeft)
TAPCAST_RECORD_JSON(LegacyModelAchievement, Id, PercentCompleted)
TAPCAST_RECORD_JSON(LegacyModelLeaderboard, Id, PercentCompleted)

}  // namespace tapcast::shell
