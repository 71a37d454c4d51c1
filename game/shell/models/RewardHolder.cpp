/*
 * Stores an optional reward as JSON: an empty holder becomes null, and null reads back as an empty
 * holder.
 */
#include "game/shell/models/RewardHolder.h"

#include "game/shell/models/RewardJson.h"

namespace tapcast::shell {

void to_json(nlohmann::json& out, const RewardHolder& holder) {
    if (holder)
        WriteReward(out, *holder);
    else
        out = nullptr;
}

void from_json(const nlohmann::json& in, RewardHolder& holder) { holder.Reset(ReadReward(in)); }

}  // namespace tapcast::shell
