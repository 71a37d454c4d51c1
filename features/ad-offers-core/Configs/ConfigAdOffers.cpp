#include "features/ad-offers-core/Configs/ConfigAdOffers.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/RewardAssets.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

// The denial factor of the two adjusted offers divides by the threshold.
template <class TReward>
void NeedPositiveThreshold(const ConfigJsonReader& r, const char* field, const shell::ConfigReward& asset) {
    if (const auto* reward = dynamic_cast<const TReward*>(asset.GetInst().get()); reward && reward->OfferDeniesThreshold <= 0)
        r.Fail(fmt::format("{}._reward.OfferDeniesThreshold", field), "must be positive");
}

}  // namespace

std::shared_ptr<ConfigAdOffers> ConfigAdOffers::FromJson(const nlohmann::json& json, std::string_view file, int areasCount,
                                                         RewardAssets* rewardAssets) {
    const ConfigJsonReader r(json, file);
    const auto asset = [&](std::string_view name) { return RewardAssets::ReadAssetField(r, name, rewardAssets, areasCount); };
    auto c = std::make_shared<ConfigAdOffers>();
    c->AdOfferDuration = r.Float("AdOfferDuration");
    c->AdMoneyReward = asset("AdMoneyReward");
    NeedPositiveThreshold<shell::RewardMoneyAd>(r, "AdMoneyReward", *c->AdMoneyReward);

    const nlohmann::json& gold = r.Array("GoldRewardBasePerArea");
    r.NeedCount("GoldRewardBasePerArea", gold.size(), areasCount);
    for (std::size_t i = 0; i < gold.size(); ++i) {
        const ConfigJsonReader entry = r.Entry("GoldRewardBasePerArea", i);
        c->GoldRewardBasePerArea.push_back({entry.Float("Min"), entry.Float("Max")});
    }
    c->AdGoldReward = asset("AdGoldReward");
    NeedPositiveThreshold<shell::RewardGoldAd>(r, "AdGoldReward", *c->AdGoldReward);

    c->FireboostGiftDelay = r.Float("FireboostGiftDelay");
    c->FireboostGiftInterval = r.Float("FireboostGiftInterval");
    c->FireboostMinSecsToPause = r.Float("FireboostMinSecsToPause");
    c->AdFireboostReward = asset("AdFireboostReward");

    c->SuppliesCounts = r.Ints("SuppliesCounts");
    if (const std::string error = ConfigSupplies::ValidateAdSuppliesCounts(c->SuppliesCounts, file); !error.empty())
        throw std::runtime_error(error);
    c->SuppliesRewindAreaProgressThreshold = r.Float("SuppliesRewindAreaProgressThreshold");
    c->AdSupplyReward = asset("AdSupplyReward");

    c->AdBoostPassiveMult = r.Float("AdBoostPassiveMult");
    c->AdBoostTapMult = r.Float("AdBoostTapMult");
    c->AdBoostPassiveReward = asset("AdBoostPassiveReward");
    c->AdBoostTapReward = asset("AdBoostTapReward");
    return c;
}

}  // namespace tapcast::features
