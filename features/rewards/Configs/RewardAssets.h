#pragma once
// The reward assets of one configuration set, by their stable ids. A saved combined reward
// names its assets by id; Resolve points those references at the loaded assets, so a reward
// read back from a save gives the same nested rewards as the one that was saved.
//
// Asset JSON: {"AssetId": "gold_small", "AssetKind": "ConfigRewardGoldFixed",
//              "_reward": {"Amount": 40}}

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/models/ConfigReward.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::shell {
class ConfigJsonReader;
struct ModelGame;
}

namespace tapcast::features {

class RewardAssets {
public:
    // Throws std::invalid_argument for no asset, an empty id and an id already held.
    void Add(std::shared_ptr<shell::ConfigReward> asset);
    // Null when no asset has the id.
    std::shared_ptr<shell::ConfigReward> Find(std::string_view id) const;
    std::size_t Count() const { return _byId.size(); }

    // Points every asset reference of the combined rewards in the tree at the asset of its
    // id. References to unknown ids stay unresolved; their ids are returned, in tree order.
    std::vector<std::string> Resolve(shell::RewardBase& reward) const;
    // The assets' own combined rewards, once every asset is added.
    std::vector<std::string> ResolveAssets() const;
    // Every reward kept in the saved game: task slots, the race prize, the multi-reward
    // offer and the competition prizes.
    std::vector<std::string> ResolveSaved(shell::ModelGame& game) const;

    // One asset from its JSON; throws std::runtime_error naming what is wrong.
    static std::shared_ptr<shell::ConfigReward> ReadAsset(const nlohmann::json& in);
    // The asset written in place as the member `name` of a config object; its faults name
    // the config file and the field.
    static std::shared_ptr<shell::ConfigReward> ReadAssetField(const shell::ConfigJsonReader& config,
                                                               std::string_view name);
    // One asset whose combined rewards may hold their assets written in place of their ids
    // (a config that carries its own reward assets). Every asset of the tree is added to
    // `into` when given, and every reference is resolved; an id that names no asset of the
    // tree (or of `into`) or an id used twice throws std::runtime_error.
    static std::shared_ptr<shell::ConfigReward> ReadAssetTree(const nlohmann::json& in, RewardAssets* into = nullptr);

private:
    std::map<std::string, std::shared_ptr<shell::ConfigReward>, std::less<>> _byId;
};

}  // namespace tapcast::features
