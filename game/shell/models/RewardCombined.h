#pragma once
// The two rewards made of other rewards.

#include <memory>
#include <optional>
#include <vector>

#include "game/shell/models/ConfigReward.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::shell {

// Every reward of a list: the designers' asset list (`_configs`), resolved on first read into
// `_nesteds`, or a list given directly. Empty slots stand for missing assets.
class RewardCombined final : public RewardOf<RewardCombined, ERewardType::Combined> {
public:
    RewardCombined() = default;
    explicit RewardCombined(std::vector<std::shared_ptr<RewardBase>> nesteds) : _nesteds(std::move(nesteds)) {}

    ERewardType _type = KIND;
    // Stored as asset ids; nothing when no list was configured.
    std::optional<std::vector<ConfigRewardRef>> _configs;
    // The resolved assets' own rewards, or the list given directly. Not stored when it is a
    // cache of `_configs`; stored when it is the only content, so a reward built in code and
    // kept in the save comes back whole.
    std::optional<std::vector<std::shared_ptr<RewardBase>>> _nesteds;

    // The list given directly, else the assets' own rewards, resolved on the first read and
    // kept. A missing entry, or one whose asset was not found, logs its index and leaves an
    // empty slot, which readers skip. Without either list: logged, empty, nothing cached.
    const std::vector<std::shared_ptr<RewardBase>>& Nesteds();
    // A copy of the list becomes the nested rewards; no list is refused with a warning.
    void SetNesteds(const std::vector<std::shared_ptr<RewardBase>>* value);

    // Equal stored content: the kind, the asset ids and, without an asset list, the nested
    // rewards by content.
    friend bool operator==(const RewardCombined& a, const RewardCombined& b);
};

// Every reward of a list of fixed rewards, set once at construction. Stored with its nested
// rewards and their kinds.
class RewardCombinedFixed final : public RewardOf<RewardCombinedFixed, ERewardType::CombinedFixed, IRewardFixed> {
public:
    RewardCombinedFixed() = default;
    explicit RewardCombinedFixed(std::vector<std::shared_ptr<IRewardFixed>> nesteds) : _nesteds(std::move(nesteds)) {}

    const std::vector<std::shared_ptr<IRewardFixed>>& Nesteds() const { return _nesteds; }

    friend bool operator==(const RewardCombinedFixed& a, const RewardCombinedFixed& b);

private:
    std::vector<std::shared_ptr<IRewardFixed>> _nesteds;
};

// The reward behind a fixed reward interface (every fixed kind is a reward).
const RewardBase& AsReward(const IRewardFixed& fixed);

}  // namespace tapcast::shell
