/*
 * Reads the progressive gold chains from JSON and picks the chain of an area. FromJson checks the
 * cooldown, the number of areas, each chain's length and each reward's kind before it returns, so
 * later readers get one to five gold rewards per chain.
 */
#include "features/ad-progressive-gold/Configs/ConfigAdProgressive.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/RewardAssets.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::features {

namespace {

// The kinds are listed one by one, so FromJson refuses a new gold type until it is added here.
bool IsGoldKind(shell::ERewardType type) {
    using T = shell::ERewardType;
    return type == T::GoldFixed || type == T::GoldAd || type == T::GoldDonateShop || type == T::GoldPiggy || type == T::GoldGift;
}

}  // namespace

const ConfigAdProgressive::RewardsData& ConfigAdProgressive::RewardsOf(int area) const {
    if (_areaRewards.empty()) throw std::logic_error("ConfigAdProgressive: no chain");
    // With three entries last is 2, so area 7 gives entry 2 and area -1 gives entry 0. The empty
    // check must come first, as last would be -1 and clamp needs ordered bounds.
    const auto last = static_cast<int>(_areaRewards.size()) - 1;
    return _areaRewards[static_cast<std::size_t>(std::clamp(area, 0, last))];
}

std::shared_ptr<ConfigAdProgressive> ConfigAdProgressive::FromJson(const shell::ConfigJsonReader& r, int areasCount,
                                                                   RewardAssets* rewardAssets) {
    auto c = std::make_shared<ConfigAdProgressive>();
    c->Duration = r.Int("Duration");
    if (c->Duration <= 0) r.Fail("Duration", "must be positive");
    const std::size_t areas = r.Array("AreaRewards").size();
    // Refuses a short table at load, which the clamp in RewardsOf would otherwise hide.
    r.NeedCount("AreaRewards", areas, areasCount);
    for (std::size_t a = 0; a < areas; ++a) {
        const shell::ConfigJsonReader area = r.Entry("AreaRewards", a);
        const std::size_t count = area.Array("Rewards").size();
        if (count == 0) area.Fail("Rewards", "needs at least one reward");
        if (count > kRewardCellsCount)
            area.Fail("Rewards", fmt::format("{} rewards, the screen shows at most {}", count, kRewardCellsCount));
        // This reference holds for the current round only, as the next emplace_back may move the
        // entries.
        auto& rewards = c->_areaRewards.emplace_back()._rewards;
        for (std::size_t i = 0; i < count; ++i) {
            const shell::ConfigJsonReader entry = area.Entry("Rewards", i);
            auto asset = RewardAssets::ReadAssetField(entry, "Reward", rewardAssets, areasCount);
            const std::shared_ptr<shell::RewardBase> inst = asset->GetInst();
            // Null is tested first because the kind is read from the instance.
            if (inst == nullptr || !IsGoldKind(inst->Type()))
                entry.Fail("Reward", fmt::format("a chain pays gold, not a {} reward",
                                                 inst != nullptr ? plix::EnumToString(inst->Type()) : std::string("missing")));
            rewards.push_back(std::move(asset));
        }
    }
    return c;
}

}  // namespace tapcast::features
