#include "features/rewards/Configs/RewardAssets.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/models/RecordJson.h"

namespace tapcast::features {

namespace {

using Json = nlohmann::json;

struct AssetKindRow {
    std::string_view kind;
    std::shared_ptr<shell::ConfigReward> (*read)(const Json& reward);
};

template <class TAsset>
AssetKindRow AssetRow() {
    return {TAsset::AssetKind, [](const Json& reward) -> std::shared_ptr<shell::ConfigReward> {
                auto asset = std::make_shared<TAsset>();
                // The asset's own kind goes with the fields, so the stored checks apply.
                Json stored = reward;
                stored[std::string(shell::REWARD_KIND_KEY)] = shell::RewardKindName(asset->Reward().Type());
                asset->SetInst(std::shared_ptr<shell::RewardBase>(shell::ReadReward(stored)));
                return asset;
            }};
}

const std::array<AssetKindRow, 20>& AssetKinds() {
    static const std::array<AssetKindRow, 20> rows = {
        AssetRow<ConfigRewardAdBoostFixed>(),     AssetRow<ConfigRewardAdSkipTicketFixed>(),
        AssetRow<ConfigRewardCombined>(),         AssetRow<ConfigRewardFireboostAd>(),
        AssetRow<ConfigRewardFireboostFixed>(),   AssetRow<ConfigRewardGoldAd>(),
        AssetRow<ConfigRewardGoldDonateShop>(),   AssetRow<ConfigRewardGoldFixed>(),
        AssetRow<ConfigRewardGoldGift>(),         AssetRow<ConfigRewardMoneyAd>(),
        AssetRow<ConfigRewardMoneyAreaProgress>(), AssetRow<ConfigRewardMoneyFixed>(),
        AssetRow<ConfigRewardMoneyGift>(),        AssetRow<ConfigRewardNoAds>(),
        AssetRow<ConfigRewardNoAdsFull>(),        AssetRow<ConfigRewardStuff>(),
        AssetRow<ConfigRewardSubsFixed>(),        AssetRow<ConfigRewardSubsOffline>(),
        AssetRow<ConfigRewardSupplyAd>(),         AssetRow<ConfigRewardSupplyShop>(),
    };
    return rows;
}

const std::string& RequireString(const Json& in, const char* key) {
    const auto it = in.find(key);
    if (it == in.end() || !it->is_string()) throw std::runtime_error(fmt::format("a reward asset needs the text {}", key));
    return it->get_ref<const std::string&>();
}

}  // namespace

void RewardAssets::Add(std::shared_ptr<shell::ConfigReward> asset) {
    if (!asset) throw std::invalid_argument("a reward asset must not be null");
    if (asset->AssetId.empty()) throw std::invalid_argument("a reward asset needs an id");
    const std::string id = asset->AssetId;
    if (!_byId.emplace(id, std::move(asset)).second)
        throw std::invalid_argument(fmt::format("reward asset \"{}\" is defined twice", id));
}

std::shared_ptr<shell::ConfigReward> RewardAssets::Find(std::string_view id) const {
    const auto it = _byId.find(id);
    return it != _byId.end() ? it->second : nullptr;
}

std::vector<std::string> RewardAssets::Resolve(shell::RewardBase& reward) const {
    std::vector<std::string> unknown;
    // Depth-first over combined rewards (a fixed combined one holds none); assets are not
    // entered, ResolveAssets does them once.
    auto visit = [&](auto& self, shell::RewardBase& node) -> void {
        if (auto* combined = dynamic_cast<shell::RewardCombined*>(&node)) {
            if (combined->_configs) {
                for (shell::ConfigRewardRef& ref : *combined->_configs) {
                    if (ref.IsMissing() || ref.Asset) continue;
                    ref.Asset = Find(ref.AssetId);
                    if (!ref.Asset) unknown.push_back(ref.AssetId);
                }
            } else if (combined->_nesteds) {
                for (const auto& nested : *combined->_nesteds)
                    if (nested) self(self, *nested);
            }
        }
    };
    visit(visit, reward);
    return unknown;
}

std::vector<std::string> RewardAssets::ResolveAssets() const {
    std::vector<std::string> unknown;
    for (const auto& [id, asset] : _byId) {
        const auto inst = asset->GetInst();
        if (!inst) continue;
        for (std::string& name : Resolve(*inst)) unknown.push_back(std::move(name));
    }
    return unknown;
}

std::vector<std::string> RewardAssets::ResolveSaved(shell::ModelGame& game) const {
    std::vector<std::string> unknown;
    auto take = [&](const shell::RewardHolder& holder) {
        if (!holder) return;
        for (std::string& name : Resolve(*holder)) unknown.push_back(std::move(name));
    };
    for (const auto& task : game.Tasks)
        if (task) take(task->Reward);
    if (game.ModelRace) take(game.ModelRace->RewardData);
    if (game.AdMultiRv)
        for (const auto& holder : game.AdMultiRv->Rewards) take(holder);
    if (game.ModelStreamerCompetition)
        for (const auto& [place, rewards] : game.ModelStreamerCompetition->RewardsMappedByPosition)
            for (const auto& holder : rewards) take(holder);
    return unknown;
}

std::shared_ptr<shell::ConfigReward> RewardAssets::ReadAsset(const Json& in) {
    if (!in.is_object()) throw std::runtime_error("a reward asset must be an object");
    const std::string& id = RequireString(in, "AssetId");
    const std::string& kind = RequireString(in, "AssetKind");
    const auto reward = in.find("_reward");
    const Json fields = reward != in.end() && !reward->is_null() ? *reward : Json::object();
    if (!fields.is_object()) throw std::runtime_error(fmt::format("reward asset \"{}\": _reward must be an object", id));
    for (const AssetKindRow& row : AssetKinds()) {
        if (row.kind != kind) continue;
        std::shared_ptr<shell::ConfigReward> asset;
        try {
            // An id that names nothing is refused here, not read as its default as in a save.
            const shell::record_json::EnumsAsStoredScope asStored;
            asset = row.read(fields);
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("reward asset \"{}\": {}", id, e.what()));
        }
        asset->AssetId = id;
        return asset;
    }
    throw std::runtime_error(fmt::format("reward asset \"{}\": unknown asset kind \"{}\"", id, kind));
}

std::shared_ptr<shell::ConfigReward> RewardAssets::ReadAssetTree(const Json& in, RewardAssets* into) {
    RewardAssets local;
    RewardAssets& registry = into != nullptr ? *into : local;
    Json flat = in;
    if (flat.is_object()) {
        const auto reward = flat.find("_reward");
        if (reward != flat.end() && reward->is_object()) {
            const auto configs = reward->find("_configs");
            if (configs != reward->end() && configs->is_array())
                for (Json& item : *configs)
                    if (item.is_object()) item = ReadAssetTree(item, &registry)->AssetId;
        }
    }
    std::shared_ptr<shell::ConfigReward> asset = ReadAsset(flat);
    try {
        registry.Add(asset);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(e.what());
    }
    if (const auto inst = asset->GetInst()) {
        const std::vector<std::string> unknown = registry.Resolve(*inst);
        if (!unknown.empty())
            throw std::runtime_error(
                fmt::format("reward asset \"{}\": no asset \"{}\" for its list", asset->AssetId, unknown.front()));
    }
    return asset;
}

std::shared_ptr<shell::ConfigReward> RewardAssets::ReadAssetField(const shell::ConfigJsonReader& config,
                                                                  std::string_view name) {
    try {
        return ReadAsset(config.Member(name));
    } catch (const std::runtime_error& e) {
        // A missing member already names the file and the field.
        if (!config.Has(name)) throw;
        config.Fail(name, e.what());
    }
}

}  // namespace tapcast::features
