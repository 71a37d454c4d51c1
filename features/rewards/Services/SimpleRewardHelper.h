#pragma once
// Helpers over rewards for the screens that list a prize's parts (the special and triple
// offers, the race and the competitions): a reward as icon items with their texts, and the
// search of a reward tree, which the purchase offers use to replace a reward inside a
// configured combined reward.

#include <memory>
#include <optional>
#include <vector>

#include "features/rewards/Services/SimpleRewardItem.h"
#include "game/shell/assets/ESimpleRewardItemType.h"
#include "game/shell/models/ERewardType.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/types/EStuffSpecialOfferId.h"

namespace tapcast::shell {
class RewardCombined;
}

namespace tapcast::features {

class RewardsService;

class SimpleRewardHelper {
public:
    SimpleRewardHelper() = delete;

    // The item of one reward. A kind without an item form (a combined or ad boost reward),
    // and a reward whose value cannot be told before it is made fixed (an ad supply), never
    // stop a screen: the fault is logged ("Exception: " and its message) and the item is an
    // empty money item.
    static SimpleRewardItem ConvertRewardBaseToSimpleRewardItem(RewardsService& rewardsService,
                                                                const shell::RewardBase* rewardBase);
    // One item per direct part of a combined reward (a nested combined one gives the empty
    // money item), one item for any other reward, nothing for no reward.
    static std::optional<std::vector<SimpleRewardItem>> ExtractSimpleRewardItemsFromRewardBase(
        RewardsService& rewardsService, shell::RewardBase* config);
    // One item per reward, in order; empty for an empty list.
    static std::vector<SimpleRewardItem> ConvertRewardBaseToSimpleRewardItems(
        RewardsService& rewardsService, const std::vector<std::shared_ptr<shell::RewardBase>>& rewardsList);

    // A supply's booster icon; an id outside ESupplyId logs an error and gives Money.
    static shell::ESimpleRewardItemType GetSpecialItemRewardType(shell::ESupplyId supplyId);
    // The equipment item of the same name; an id outside the list logs an error and gives Money.
    static shell::ESimpleRewardItemType GetSpecialItemRewardType(shell::EStuffSpecialOfferId stuffId);

    // The per-kind conversions: multiplier and seconds, supply and count, item and levels,
    // ticket count. Without what they extract they give the empty money item.
    static SimpleRewardItem CreateFireboostReward(RewardsService& rewardsService, const shell::RewardBase& rewardBase);
    static SimpleRewardItem CreateSupplyReward(RewardsService& rewardsService, const shell::RewardBase& rewardBase);
    static SimpleRewardItem CreateStuffReward(RewardsService& rewardsService, const shell::RewardBase& rewardBase);
    static SimpleRewardItem CreateAdSkipTicketReward(RewardsService& rewardsService, const shell::RewardBase& rewardBase);

    // Depth first, in list order: the first reward of `rewardType` in the tree of `reward`
    // (the reward itself included), the configured combined reward that holds it and its
    // index there. A match at the top has no parent and index -1. Only configured combined
    // rewards are entered; a combined reward is itself a match when `rewardType` is
    // Combined. False, with no reward, no parent and index -1, when nothing matches.
    static bool FindRewardOfType(shell::RewardBase* reward, shell::ERewardType rewardType, shell::RewardBase*& foundReward,
                                 shell::RewardCombined*& parent, int& indexInParent);
};

}  // namespace tapcast::features
