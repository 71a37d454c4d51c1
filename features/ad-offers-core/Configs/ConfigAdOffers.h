#pragma once
// The configuration of all ad offers of an A/B mode. Values come with the asset.
//
// JSON form (<mode folder>/ConfigAdOffers.json): every field below by its name; a reward
// field holds a reward asset in place ({"AssetId", "AssetKind", "_reward"}); a per-area
// array holds one entry per area; "AdMultiRv", "AdProgressive" and "NoAdsCumulative" may be left out.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/models/ConfigReward.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

class ConfigAdMultiRv;  // the multi-reward video offer's own configuration
class ConfigAdProgressive;  // the progressive gold offer's
struct ConfigNoInterAdsCumulative;
class RewardAssets;

class ConfigAdOffers {
public:
    static constexpr std::string_view kFileName = "ConfigAdOffers.json";

    // The interval between random offers at an area progress.
    struct AreaProgressAndIntervalSecsPair {
        float AreaProgress = 0;
        float IntervalSecs = 0;
    };
    // The intervals of one area, by ascending progress.
    struct IntervalsForArea {
        std::vector<AreaProgressAndIntervalSecsPair> Intervals;
    };
    // An offer and how many times the random offers' bag holds it.
    struct OfferAndCountPair {
        shell::EOfferId Id = shell::EOfferId::Gift;
        int Count = 0;
    };
    // The base gold reward range of one area, over the area's progress.
    struct GoldMinMaxPair {
        float Min = 0;
        float Max = 0;
    };

    // Empty when the multi-reward video offer is not configured.
    std::shared_ptr<ConfigAdMultiRv> AdMultiRv;
    // Empty when the progressive gold offer is not configured.
    std::shared_ptr<ConfigAdProgressive> AdProgressive;
    // Empty when the cumulative no-interstitials offer is not configured.
    std::shared_ptr<ConfigNoInterAdsCumulative> NoAdsCumulative;

    std::vector<IntervalsForArea> IntervalsByAreas;  // one per area
    std::vector<OfferAndCountPair> OffersPool;        // the random offers' bag
    float AdOfferDuration = 0;  // seconds an offer icon stays
    std::shared_ptr<shell::ConfigReward> GiftReward;  // the free gift
    bool IsActiveRvMultiplierGiftReward = false;      // the gift offers a multiplied reward for a video
    int RvMultiForGiftReward = 0;                     // that multiplier
    std::shared_ptr<shell::ConfigReward> AdMoneyReward;          // placement AdMoney
    std::vector<GoldMinMaxPair> GoldRewardBasePerArea;           // one per area
    std::shared_ptr<shell::ConfigReward> AdGoldReward;           // placement AdGold
    float FireboostGiftDelay = 0;       // play seconds before the first free fireboost offer
    float FireboostGiftInterval = 0;    // play seconds between further ones
    float FireboostMinSecsToPause = 0;  // below this, a narrative scene ends the fireboost
    std::shared_ptr<shell::ConfigReward> AdFireboostReward;      // placement AdFireboost
    std::vector<int> SuppliesCounts;                // entries of each supply in the ad supply pool, by ESupplyId
    float SuppliesRewindAreaProgressThreshold = 0;  // area progress from which the pool may give Rewind0
    std::shared_ptr<shell::ConfigReward> AdSupplyReward;         // placement AdSupply
    float AdBoostPassiveMult = 0;  // income factor of the passive ad boost
    float AdBoostTapMult = 0;      // income factor of the tap ad boost
    std::shared_ptr<shell::ConfigReward> AdBoostPassiveReward;   // placement AdPassiveBoost
    std::shared_ptr<shell::ConfigReward> AdBoostTapReward;       // placement AdTapBoost

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field, a
    // per-area array without `areasCount` entries, an area's intervals without a pair, with a
    // progress outside [0, 1] or not ascending, or an interval not positive; a bag entry of an
    // offer without a side icon or with a negative count, a bag with fewer than two offers of a
    // positive count; an offer duration, a boost factor or a gift multiplier not positive; a
    // reward asset that does not read, a
    // denial threshold of the money or gold reward that is not positive (the reward's factor
    // divides by it), and a supply pool that is not one count of 0 or more per supply with
    // at least one count outside the rewinds (the pool is drawn before the rewind threshold).
    // Each reward asset must fit its kind's value range, and goes into `rewardAssets` when given.
    // The cumulative offer, when given, needs a positive period and days played of 0 or more;
    // the multi-reward and progressive gold offers, when given, are checked by their own
    // configurations.
    static std::shared_ptr<ConfigAdOffers> FromJson(const nlohmann::json& json, std::string_view file, int areasCount,
                                                    RewardAssets* rewardAssets = nullptr);
};

}  // namespace tapcast::features
