#pragma once
// A designer's reward asset, as the rewards held in the save see it. The asset hands out its
// own reward object (shared by every reader); the save refers to an asset by its stable id.

#include <memory>
#include <string>

#include "game/shell/models/RewardBase.h"

namespace tapcast::shell {

class ConfigReward {
public:
    virtual ~ConfigReward() = default;

    virtual std::shared_ptr<RewardBase> GetInst() const = 0;
    virtual void SetInst(std::shared_ptr<RewardBase> value) = 0;

    // Stable within the configuration set; what a saved reference stores.
    std::string AssetId;
};

// One entry of a combined reward's asset list. Only the id is stored; the asset is found by
// id in the loaded configuration set. An entry with no id and no asset is a missing entry.
struct ConfigRewardRef {
    std::string AssetId;
    std::shared_ptr<ConfigReward> Asset;  // not stored

    // The id to store: the given one, else the resolved asset's.
    const std::string& Id() const { return AssetId.empty() && Asset ? Asset->AssetId : AssetId; }
    bool IsMissing() const { return Id().empty(); }

    // Two references are the same when they name the same asset.
    friend bool operator==(const ConfigRewardRef& a, const ConfigRewardRef& b) { return a.Id() == b.Id(); }
};

}  // namespace tapcast::shell
