#pragma once
// The reward assets of one configuration set, by their stable ids. A saved combined reward
// names its assets by id; Resolve points those references at the loaded assets, so a reward
// read back from a save gives the same nested rewards as the one that was saved.
//
// Asset JSON: {"AssetId": "gold_small", "AssetKind": "ConfigRewardGoldFixed",
//              "_reward": {"Amount": 40}}

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/models/ConfigReward.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::shell {
class ConfigJsonReader;
class ConfigsContext;
struct ModelGame;
}

namespace tapcast::features {

// A field of a reward asset whose value is outside its kind's range. Field() is the field's
// path inside the asset ("_reward.RewindValue"; in a tree "_reward._configs[1]._reward.K").
class RewardAssetFieldError : public std::runtime_error {
public:
    RewardAssetFieldError(std::string field, std::string reason);
    const std::string& Field() const { return _field; }
    const std::string& Reason() const { return _reason; }
    // The same fault seen from the asset that holds this one at `path`.
    RewardAssetFieldError Within(std::string_view path) const;

private:
    std::string _field;
    std::string _reason;
};

class RewardAssets {
public:
    // Throws std::invalid_argument for no asset, an empty id and an id already held.
    void Add(std::shared_ptr<shell::ConfigReward> asset);
    // Null when no asset has the id.
    std::shared_ptr<shell::ConfigReward> Find(std::string_view id) const;
    std::size_t Count() const { return _byId.size(); }

    // The registry of a mode's configs, made on first use; every config reader of the mode
    // adds its reward assets to it, so ids are unique across the mode.
    static RewardAssets& Of(shell::ConfigsContext& configs);

    // Points every asset reference of the combined rewards in the tree at the asset of its
    // id. References to unknown ids stay unresolved (or, with `dropUnknown`, leave the list);
    // their ids are returned, in tree order.
    std::vector<std::string> Resolve(shell::RewardBase& reward, bool dropUnknown = false) const;
    // The assets' own combined rewards, once every asset is added.
    std::vector<std::string> ResolveAssets() const;
    // Every reward kept in the saved game: task slots, the race prize, the multi-reward
    // offer and the competition prizes. A reference to an id that no asset has is logged and
    // leaves its list, so the rest of the reward (and of the save) is kept as it was.
    std::vector<std::string> ResolveSaved(shell::ModelGame& game) const;

    // The value rule of a reward's kind: shares of a price in (0, 1], multipliers and effect
    // durations positive, amounts, counts and weights not negative. `areasCount`, when
    // known, bounds a share that grows with the area. Throws RewardAssetFieldError.
    static void CheckValues(const shell::RewardBase& reward, int areasCount = 0);

    // One asset from its JSON; throws std::runtime_error naming what is wrong (a value out
    // of its kind's range as RewardAssetFieldError).
    static std::shared_ptr<shell::ConfigReward> ReadAsset(const nlohmann::json& in, int areasCount = 0);
    // The asset written in place as the member `name` of a config object, added to `into`
    // when given; its faults name the config file and the field.
    static std::shared_ptr<shell::ConfigReward> ReadAssetField(const shell::ConfigJsonReader& config,
                                                               std::string_view name, RewardAssets* into = nullptr,
                                                               int areasCount = 0);
    // One asset whose combined rewards may hold their assets written in place of their ids
    // (a config that carries its own reward assets). Every asset of the tree is added to
    // `into` when given, and every reference is resolved; an id that names no asset of the
    // tree (or of `into`) or an id used twice throws std::runtime_error.
    static std::shared_ptr<shell::ConfigReward> ReadAssetTree(const nlohmann::json& in, RewardAssets* into = nullptr,
                                                              int areasCount = 0);
    // The same for the member `name` of a config object; its faults name the file and field.
    static std::shared_ptr<shell::ConfigReward> ReadAssetTreeField(const shell::ConfigJsonReader& config,
                                                                   std::string_view name, RewardAssets* into = nullptr,
                                                                   int areasCount = 0);

private:
    std::map<std::string, std::shared_ptr<shell::ConfigReward>, std::less<>> _byId;
};

}  // namespace tapcast::features
