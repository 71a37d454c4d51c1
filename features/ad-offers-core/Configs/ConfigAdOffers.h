#pragma once
// The configuration of all ad offers of an A/B mode. Values come with the asset.

#include <memory>
#include <vector>

#include "game/shell/models/ConfigReward.h"

namespace tapcast::features {

class ConfigAdMultiRv;  // the multi-reward video offer's own configuration

class ConfigAdOffers {
public:
    // The base gold reward range of one area, over the area's progress.
    struct GoldMinMaxPair {
        float Min = 0;
        float Max = 0;
    };

    // Empty when the multi-reward video offer is not configured.
    std::shared_ptr<ConfigAdMultiRv> AdMultiRv;

    float AdOfferDuration = 0;          // seconds an offer icon stays
    float FireboostGiftDelay = 0;       // play seconds before the first free fireboost offer
    float FireboostGiftInterval = 0;    // play seconds between further ones
    float FireboostMinSecsToPause = 0;  // below this, a narrative scene ends the fireboost
    std::shared_ptr<shell::ConfigReward> AdFireboostReward;
    float AdBoostPassiveMult = 0;  // income factor of the passive ad boost
    float AdBoostTapMult = 0;      // income factor of the tap ad boost
    std::vector<GoldMinMaxPair> GoldRewardBasePerArea;  // one per area
    std::vector<int> SuppliesCounts;                    // entries of each supply in the ad supply pool, by ESupplyId
    float SuppliesRewindAreaProgressThreshold = 0;      // area progress from which the pool may give Rewind0
};

}  // namespace tapcast::features
