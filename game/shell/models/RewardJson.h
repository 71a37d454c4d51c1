#pragma once
// Saved rewards keep their concrete kind: a reward is stored as the object of its fields plus
// "kind", its class name from a closed table. Reading a kind outside the table, or a reward
// without a kind, throws (the save then fails to decode as a whole).

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/shell/models/RewardBase.h"
#include "game/shell/models/RewardCombined.h"

namespace tapcast::shell {

inline constexpr std::string_view REWARD_KIND_KEY = "kind";

void WriteReward(nlohmann::json& out, const RewardBase& reward);
// Nothing for a null value.
std::unique_ptr<RewardBase> ReadReward(const nlohmann::json& in);

// The class name that stores a kind; empty for a number that names no kind.
std::string_view RewardKindName(ERewardType type);

void to_json(nlohmann::json& out, const RewardCombined& reward);
void from_json(const nlohmann::json& in, RewardCombined& reward);
void to_json(nlohmann::json& out, const RewardCombinedFixed& reward);
void from_json(const nlohmann::json& in, RewardCombinedFixed& reward);

}  // namespace tapcast::shell
