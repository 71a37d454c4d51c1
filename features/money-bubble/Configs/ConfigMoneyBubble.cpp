/*
 * Builds the money bubble settings from JSON and refuses values the bubble cycle could not work
 * with. Scalar fields are read first, then the golden reward groups with their nested rewards, and
 * last come the checks that need the whole list. Reward assets collect in a local registry during
 * reading and are handed to the caller's registry once those checks have passed.
 */
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"

#include <cstddef>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/RewardAssets.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/models/ERewardType.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

// Both ends are allowed: 0 and 1 pass, 1.2 fails with the field's name.
float Chance(const ConfigJsonReader& r, std::string_view name) {
    const float value = r.Float(name);
    if (value < 0 || value > 1) r.Fail(name, fmt::format("{} is a chance and must lie within 0 and 1", value));
    return value;
}

}  // namespace

std::shared_ptr<ConfigMoneyBubble> ConfigMoneyBubble::FromJson(const nlohmann::json& json, std::string_view file,
                                                               RewardAssets* rewardAssets, int areasCount) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigMoneyBubble>();
    c->IntervalSecs = r.PositiveFloat("IntervalSecs");
    c->DurationSecs = r.PositiveFloat("DurationSecs");
    c->MoneyRewardK = r.NotNegativeFloat("MoneyRewardK");
    c->RewardKPerArea = r.PositiveFloat("RewardKPerArea");
    c->GoldChance = Chance(r, "GoldChance");
    c->GoldByArea = r.Ints("GoldByArea");
    // The payout falls back to the last entry for later areas, so there has to be one.
    if (c->GoldByArea.empty()) r.Fail("GoldByArea", "needs at least one entry");
    for (std::size_t i = 0; i < c->GoldByArea.size(); ++i)
        if (c->GoldByArea[i] < 0) r.Fail(fmt::format("GoldByArea[{}]", i), "must not be negative");
    c->IsGoldenBubbleEnabled = r.Bool("IsGoldenBubbleEnabled");
    c->GoldenBubbleSpawnProbability = Chance(r, "GoldenBubbleSpawnProbability");
    c->GoldenBubbleSpawnInterval = r.NotNegativeFloat("GoldenBubbleSpawnInterval");
    c->GoldenBubbleSpawnForcedViewInterval = r.NotNegativeFloat("GoldenBubbleSpawnForcedViewInterval");
    c->GoldenBubbleRewardsMemorySize = r.Int("GoldenBubbleRewardsMemorySize");

    const nlohmann::json& groups = r.Array("GoldenBubbleRewardSelection");
    if (groups.empty()) r.Fail("GoldenBubbleRewardSelection", "needs at least one reward group");
    // The group's assets are read into a registry of their own first, so a fault leaves
    // the mode's registry as it was.
    RewardAssets local;
    // Collects distinct labels, because the choice excludes groups by label: two groups labelled
    // Gold count once here.
    std::set<EGoldenBubbleRewardType> types;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const ConfigJsonReader group = r.Entry("GoldenBubbleRewardSelection", i);
        // The reference stays valid for the whole pass, since the outer list grows again only when
        // the next group begins. The same holds for the reward entry in the inner loop.
        GoldenBubbleRewardSelectionItemData& data = c->GoldenBubbleRewardSelection.emplace_back();
        data.RewardType = group.Enum<EGoldenBubbleRewardType>("RewardType");
        // A weight of 0 is accepted for groups and for rewards; only negative ones are refused.
        data.Weight = group.NotNegativeInt("Weight");
        types.insert(data.RewardType);
        const nlohmann::json& rewards = group.Array("Rewards");
        if (rewards.empty()) group.Fail("Rewards", "needs at least one reward");
        for (std::size_t j = 0; j < rewards.size(); ++j) {
            const ConfigJsonReader item = group.Entry("Rewards", j);
            FixedRewardsGroupItem& reward = data.Rewards.emplace_back();
            reward.Weight = item.NotNegativeInt("Weight");
            reward.Reward = RewardAssets::ReadAssetField(item, "Reward", &local, areasCount);
            // The kind can be checked only where the asset yields an instance; a null one skips
            // the check.
            const auto inst = reward.Reward->GetInst();
            if (inst != nullptr &&
                (inst->Type() == shell::ERewardType::Combined || inst->Type() == shell::ERewardType::CombinedFixed))
                item.Fail("Reward", "a golden reward is shown as one reward and must not be combined");
        }
    }
    // With 3 distinct types a memory of 2 always leaves one type to choose, while a memory of 3
    // would block them all after three different picks. The size is cast to int so that a negative
    // value is not compared as a huge unsigned one.
    if (c->GoldenBubbleRewardsMemorySize >= static_cast<int>(types.size()))
        r.Fail("GoldenBubbleRewardsMemorySize",
               fmt::format("{} must stay below the {} distinct reward types, or every group would be excluded",
                           c->GoldenBubbleRewardsMemorySize, types.size()));
    // Without a registry from the caller the assets stay reachable through the config's own shared
    // pointers.
    if (rewardAssets != nullptr)
        for (const GoldenBubbleRewardSelectionItemData& group : c->GoldenBubbleRewardSelection)
            for (const FixedRewardsGroupItem& item : group.Rewards) {
                // A rejected asset is reported through the reader, so the caller gets the same
                // kind of error, with file and field, as for a malformed value.
                try {
                    rewardAssets->Add(item.Reward);
                } catch (const std::invalid_argument& e) {
                    r.Fail("GoldenBubbleRewardSelection", e.what());
                }
            }
    return c;
}

}  // namespace tapcast::features
