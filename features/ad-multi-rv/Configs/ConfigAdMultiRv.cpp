/*
 * Builds the multi-reward offer's config from JSON and checks it while loading, so that a bad
 * value is reported with its field's name before the screen uses it. FromJson reads the timings
 * and the cost, then each set with its rewards, then the per-area multipliers, and hands the
 * config out only after the last check. GetRewardSubsMult later answers from those multipliers.
 */
#include "features/ad-multi-rv/Configs/ConfigAdMultiRv.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/RewardAssets.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::features {

namespace {

// The kinds whose icon and amount the screen can show while the reward is still locked. A
// combined reward has no single display, and an ad supply draws its supply only when it is
// made fixed.
bool HasLockedDisplay(shell::ERewardType type) {
    using T = shell::ERewardType;
    switch (type) {
        case T::MoneyFixed: case T::MoneyGift: case T::MoneyAd: case T::MoneyAreaProgress:
        case T::GoldFixed: case T::GoldAd: case T::GoldDonateShop: case T::GoldPiggy: case T::GoldGift:
        case T::SubsFixed: case T::SubsOffline: case T::FireboostFixed: case T::FireboostAd:
        case T::SupplyFixed: case T::SupplyShop:
            return true;
        // A kind not listed above is refused, so a new reward kind can't enter the offer until it
        // is added here.
        default:
            return false;
    }
}

}  // namespace

float ConfigAdMultiRv::GetRewardSubsMult(int area) const {
    // An empty list gives the neutral 1. The early return also protects the clamp, whose upper
    // bound would be -1, below its lower one.
    if (_rewardSubsMultByArea.empty()) return 1;
    const auto last = static_cast<int>(_rewardSubsMultByArea.size()) - 1;
    // Areas outside the list take the nearest entry: with three entries, area 5 reads the third
    // and area -1 the first.
    return _rewardSubsMultByArea[static_cast<std::size_t>(std::clamp(area, 0, last))];
}

std::shared_ptr<ConfigAdMultiRv> ConfigAdMultiRv::FromJson(const shell::ConfigJsonReader& r, int areasCount,
                                                           RewardAssets* rewardAssets) {
    auto c = std::make_shared<ConfigAdMultiRv>();
    // Both cooldowns must be above 0, while the unlock area and the cost multiplier may be 0.
    c->RefreshCooldown = r.Int("RefreshCooldown");
    if (c->RefreshCooldown <= 0) r.Fail("RefreshCooldown", "must be positive");
    c->AdCooldown = r.Int("AdCooldown");
    if (c->AdCooldown <= 0) r.Fail("AdCooldown", "must be positive");
    c->UnlockArea = r.NotNegativeInt("UnlockArea");
    c->RefreshCostMultiplier = r.NotNegativeFloat("RefreshCostMultiplier");

    const std::size_t sets = r.Array("RewardsSets").size();
    if (sets == 0) r.Fail("RewardsSets", "needs at least one set");
    for (std::size_t s = 0; s < sets; ++s) {
        const shell::ConfigJsonReader set = r.Entry("RewardsSets", s);
        const std::size_t count = set.Array("Rewards").size();
        if (count == 0) set.Fail("Rewards", "needs at least one reward");
        // The screen has a fixed number of reward views, so a longer set would have rewards with
        // no place in the row.
        if (count > kRewardViewsCount)
            set.Fail("Rewards", fmt::format("{} rewards, the screen shows at most {}", count, kRewardViewsCount));
        // This reference points into the vector of sets and is good only until the next
        // emplace_back, so it is taken anew for each set.
        auto& rewards = c->_rewardsSets.emplace_back()._rewards;
        for (std::size_t i = 0; i < count; ++i) {
            const shell::ConfigJsonReader entry = set.Entry("Rewards", i);
            auto asset = RewardAssets::ReadAssetField(entry, "Reward", rewardAssets, areasCount);
            const std::shared_ptr<shell::RewardBase> inst = asset->GetInst();
            // The code counts on Fail not returning: the very next check calls a method on inst.
            if (inst == nullptr) entry.Fail("Reward", "needs a reward");
            // Tested on the instance, since the kind is known only once the asset is resolved. The
            // asset, not the instance, is what the set keeps.
            if (!HasLockedDisplay(inst->Type()))
                entry.Fail("Reward", fmt::format("a {} reward has no amount to show before it is unlocked",
                                                 plix::EnumToString(inst->Type())));
            rewards.push_back(std::move(asset));
        }
    }

    c->_rewardSubsMultByArea = r.Floats("RewardSubsMultByArea");
    r.NeedCount("RewardSubsMultByArea", c->_rewardSubsMultByArea.size(), areasCount);
    // Written as "not above 0" rather than "0 or below" so that a NaN is refused too. The message
    // carries the index, as in RewardSubsMultByArea[2].
    for (std::size_t i = 0; i < c->_rewardSubsMultByArea.size(); ++i)
        if (!(c->_rewardSubsMultByArea[i] > 0)) r.Fail(fmt::format("RewardSubsMultByArea[{}]", i), "must be positive");
    return c;
}

}  // namespace tapcast::features
