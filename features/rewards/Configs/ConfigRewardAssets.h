#pragma once
// The reward asset classes, one per reward class that designers configure. There is none for
// the piggy bank's gold (the purchase configuration makes it), the shop supply or the fixed
// combined reward; the shop supply asset holds a fixed supply reward.

#include <memory>
#include <string_view>

#include "features/rewards/Configs/ConfigRewardOf.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::features {

#define TAPCAST_REWARD_ASSET(Name, Reward)                      \
    class Name final : public ConfigRewardOf<shell::Reward> {   \
    public:                                                     \
        static constexpr std::string_view AssetKind = #Name;    \
        using ConfigRewardOf::ConfigRewardOf;                   \
    };

TAPCAST_REWARD_ASSET(ConfigRewardAdBoostFixed, RewardAdBoostFixed)
TAPCAST_REWARD_ASSET(ConfigRewardAdSkipTicketFixed, RewardAdSkipTicketFixed)
TAPCAST_REWARD_ASSET(ConfigRewardCombined, RewardCombined)
TAPCAST_REWARD_ASSET(ConfigRewardFireboostAd, RewardFireboostAd)
TAPCAST_REWARD_ASSET(ConfigRewardFireboostFixed, RewardFireboostFixed)
TAPCAST_REWARD_ASSET(ConfigRewardGoldAd, RewardGoldAd)
TAPCAST_REWARD_ASSET(ConfigRewardGoldDonateShop, RewardGoldDonateShop)
TAPCAST_REWARD_ASSET(ConfigRewardGoldFixed, RewardGoldFixed)
TAPCAST_REWARD_ASSET(ConfigRewardGoldGift, RewardGoldGift)
TAPCAST_REWARD_ASSET(ConfigRewardMoneyAd, RewardMoneyAd)
TAPCAST_REWARD_ASSET(ConfigRewardMoneyAreaProgress, RewardMoneyAreaProgress)
TAPCAST_REWARD_ASSET(ConfigRewardMoneyFixed, RewardMoneyFixed)
TAPCAST_REWARD_ASSET(ConfigRewardMoneyGift, RewardMoneyGift)
TAPCAST_REWARD_ASSET(ConfigRewardNoAds, RewardNoAds)
TAPCAST_REWARD_ASSET(ConfigRewardNoAdsFull, RewardNoAdsFull)
TAPCAST_REWARD_ASSET(ConfigRewardStuff, RewardStuff)
TAPCAST_REWARD_ASSET(ConfigRewardSubsFixed, RewardSubsFixed)
TAPCAST_REWARD_ASSET(ConfigRewardSubsOffline, RewardSubsOffline)
TAPCAST_REWARD_ASSET(ConfigRewardSupplyAd, RewardSupplyAd)
TAPCAST_REWARD_ASSET(ConfigRewardSupplyShop, RewardSupplyFixed)

#undef TAPCAST_REWARD_ASSET

}  // namespace tapcast::features
