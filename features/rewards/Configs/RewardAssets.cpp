/*
 * Turns asset JSON into reward objects, checks their values and links combined rewards to the
 * assets they name. ReadAsset picks a reader by AssetKind and then runs CheckValues; ReadAssetTree
 * reads the assets written in place first, swaps each for its id and resolves the parent against
 * the registry. The two Field functions wrap these so that a fault names the config member. The
 * registry holds assets by id as shared pointers, so its readers share one object per id. Add the
 * assets before resolving, since an id not yet held counts as unknown.
 */
#include "features/rewards/Configs/RewardAssets.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/models/RecordJson.h"

namespace tapcast::features {

namespace {

using Json = nlohmann::json;

// Pairs an AssetKind text with the function that builds that asset. `read` is a plain function
// pointer, so the lambda given for it must capture nothing.
struct AssetKindRow {
    std::string_view kind;
    std::shared_ptr<shell::ConfigReward> (*read)(const Json& reward);
};

using shell::ESupplyId;

// The value checks of one reward: each names its field under "_reward".
struct ValueRule {
    [[noreturn]] void Fail(std::string_view field, std::string reason) const {
        throw RewardAssetFieldError(fmt::format("_reward.{}", field), std::move(reason));
    }
    // A share of a price: above 0 and at most all of it.
    void Share(std::string_view field, float value) const {
        // The checks here and below negate the accepted range instead of testing the refused one,
        // so NaN, which fails every comparison, is refused too.
        if (!(value > 0 && value <= 1))
            Fail(field, fmt::format("{} is a share of the area's price and must lie in (0, 1]", value));
    }
    void Positive(std::string_view field, float value, std::string_view what) const {
        if (!(value > 0)) Fail(field, fmt::format("{} is {} and must be positive", value, what));
    }
    void NotNegative(std::string_view field, float value) const {
        if (!(value >= 0)) Fail(field, fmt::format("{} must not be negative", value));
    }
};

// Gives null when the reward is of another class, which is what lets CheckValues try one class
// after another.
template <class T>
const T* As(const shell::RewardBase& reward) {
    return dynamic_cast<const T*>(&reward);
}

template <class TAsset>
AssetKindRow AssetRow() {
    return {TAsset::AssetKind, [](const Json& reward) -> std::shared_ptr<shell::ConfigReward> {
                auto asset = std::make_shared<TAsset>();
                // The asset's own kind goes with the fields, so the stored checks apply.
                Json stored = reward;
                // Overwrites a kind already present in the fields: AssetKind alone decides the
                // class, and SetInst then refuses a reward that is not of it.
                stored[std::string(shell::REWARD_KIND_KEY)] = shell::RewardKindName(asset->Reward().Type());
                asset->SetInst(std::shared_ptr<shell::RewardBase>(shell::ReadReward(stored)));
                return asset;
            }};
}

// The array size must match the list: with fewer entries the remaining rows would have an empty
// kind and a null reader.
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

// The result refers into `in` and is valid only as long as that JSON is. An empty text passes
// here; Add is what refuses an empty id.
const std::string& RequireString(const Json& in, const char* key) {
    const auto it = in.find(key);
    if (it == in.end() || !it->is_string()) throw std::runtime_error(fmt::format("a reward asset needs the text {}", key));
    return it->get_ref<const std::string&>();
}

}  // namespace

RewardAssetFieldError::RewardAssetFieldError(std::string field, std::string reason)
    : std::runtime_error(fmt::format("{}: {}", field, reason)), _field(std::move(field)), _reason(std::move(reason)) {}

// Puts `path` in front of the field and keeps the reason, so each level that a nested fault climbs
// through adds its own step to the path.
RewardAssetFieldError RewardAssetFieldError::Within(std::string_view path) const {
    return RewardAssetFieldError(fmt::format("{}.{}", path, _field), _reason);
}

RewardAssets& RewardAssets::Of(shell::ConfigsContext& configs) {
    if (configs.RewardAssets == nullptr) configs.RewardAssets = std::make_shared<RewardAssets>();
    return *configs.RewardAssets;
}

// The first class that matches decides the checks, so a class derived from another one tested here
// would have to come before it. A reward that matches no branch passes without a check.
void RewardAssets::CheckValues(const shell::RewardBase& reward, int areasCount) {
    const ValueRule rule;
    if (const auto* r = As<shell::RewardMoneyFixed>(reward)) {
        rule.NotNegative("Amount", r->Amount);
    } else if (const auto* r = As<shell::RewardMoneyGift>(reward)) {
        rule.Positive("K", r->K, "a multiplier of the base money reward");
    } else if (const auto* r = As<shell::RewardMoneyAd>(reward)) {
        rule.Positive("K", r->K, "a multiplier of the base money reward");
        rule.Positive("OfferDeniesRewardK0", r->OfferDeniesRewardK0, "a multiplier");
        rule.Positive("OfferDeniesRewardK1", r->OfferDeniesRewardK1, "a multiplier");
        rule.NotNegative("LeastPurchasedStuffLvlsCount", static_cast<float>(r->LeastPurchasedStuffLvlsCount));
    } else if (const auto* r = As<shell::RewardMoneyAreaProgress>(reward)) {
        rule.Share("Progress", r->Progress);
    } else if (const auto* r = As<shell::RewardGoldFixed>(reward)) {
        rule.NotNegative("Amount", static_cast<float>(r->Amount));
    } else if (const auto* r = As<shell::RewardGoldAd>(reward)) {
        rule.Positive("K", r->K, "a multiplier of the base gold reward");
        // These two multipliers are checked only when the flag is set, so an asset with the flag
        // off may leave them at 0; for RewardMoneyAd they are checked regardless.
        if (r->UseOfferDeniesRewardK) {
            rule.Positive("OfferDeniesRewardK0", r->OfferDeniesRewardK0, "a multiplier");
            rule.Positive("OfferDeniesRewardK1", r->OfferDeniesRewardK1, "a multiplier");
        }
    } else if (const auto* r = As<shell::RewardGoldDonateShop>(reward)) {
        rule.NotNegative("Amount", static_cast<float>(r->Amount));
    } else if (const auto* r = As<shell::RewardGoldGift>(reward)) {
        rule.Positive("K", r->K, "a multiplier of the base gold reward");
    } else if (const auto* r = As<shell::RewardSupplyFixed>(reward)) {
        // Only a supply applied at once uses the value: a rewind's is a share of the price,
        // any other supply's a multiplier.
        if (r->IsUse && !r->AddToInventory && !r->IsActivate) {
            // A Value of 2 is therefore refused for a rewind but accepted for another supply,
            // where it doubles as a plain multiplier.
            if (IsRewind(r->Id)) rule.Share("Value", r->Value);
            else rule.Positive("Value", r->Value, "the supply's multiplier");
            rule.NotNegative("Duration", r->Duration);
        }
    } else if (const auto* r = As<shell::RewardSupplyAd>(reward)) {
        rule.Positive("Duration", r->Duration, "the drawn supply's duration");
        rule.Share("RewindValue", r->RewindValue);
        // The share changes by the same step per area, so with the first area checked above,
        // checking the last one covers those between. With RewindValue 0.2 and 5 areas, a step of
        // 0.1 gives 0.2 + 0.1 * 4 = 0.6 and passes; a step of 0.25 gives 1.2 and is refused. A
        // count of 0, meaning unknown, or 1 skips this.
        if (areasCount > 1) {
            const float last = r->RewindValue + r->RewindValuePerAreaStep * static_cast<float>(areasCount - 1);
            if (!(last > 0 && last <= 1))
                rule.Fail("RewindValuePerAreaStep",
                          fmt::format("{} makes the share of the last area {}, outside (0, 1]", r->RewindValuePerAreaStep, last));
        }
    } else if (const auto* r = As<shell::RewardAdBoostFixed>(reward)) {
        rule.Positive("Duration", r->Duration, "the boost's duration");
    } else if (const auto* r = As<shell::RewardFireboostFixed>(reward)) {
        rule.Positive("Mult", r->Mult, "the fireboost's multiplier");
        rule.Positive("Duration", r->Duration, "the fireboost's duration");
    } else if (const auto* r = As<shell::RewardFireboostAd>(reward)) {
        rule.Positive("MultBase", r->MultBase, "the fireboost's multiplier");
        rule.NotNegative("DurationBase", r->DurationBase);
        rule.NotNegative("UpgradeMultK", r->UpgradeMultK);
        rule.NotNegative("UpgradeDurationK", r->UpgradeDurationK);
        rule.Positive("MaxDuration", r->MaxDuration, "the fireboost's longest duration");
    } else if (const auto* r = As<shell::RewardSubsFixed>(reward)) {
        rule.NotNegative("Amount", r->Amount);
    } else if (const auto* r = As<shell::RewardSubsOffline>(reward)) {
        rule.NotNegative("Secs", r->Secs);
    }
    // Counts of supplies, levels and tickets are checked with the stored fields; a combined
    // reward's parts are assets checked on their own.
}

void RewardAssets::Add(std::shared_ptr<shell::ConfigReward> asset) {
    if (!asset) throw std::invalid_argument("a reward asset must not be null");
    if (asset->AssetId.empty()) throw std::invalid_argument("a reward asset needs an id");
    // Copied before the asset is moved into the map, because the message for a duplicate still
    // needs it. On a duplicate the asset already held stays in place.
    const std::string id = asset->AssetId;
    if (!_byId.emplace(id, std::move(asset)).second)
        throw std::invalid_argument(fmt::format("reward asset \"{}\" is defined twice", id));
}

// The map's transparent comparison lets the id be looked up without building a string from it.
std::shared_ptr<shell::ConfigReward> RewardAssets::Find(std::string_view id) const {
    const auto it = _byId.find(id);
    return it != _byId.end() ? it->second : nullptr;
}

std::vector<std::string> RewardAssets::Resolve(shell::RewardBase& reward, bool dropUnknown) const {
    std::vector<std::string> unknown;
    // Depth-first over combined rewards (a fixed combined one holds none); assets are not
    // entered, ResolveAssets does them once.
    auto visit = [&](auto& self, shell::RewardBase& node) -> void {
        if (auto* combined = dynamic_cast<shell::RewardCombined*>(&node)) {
            if (combined->_configs) {
                bool changed = false;
                std::vector<shell::ConfigRewardRef>& refs = *combined->_configs;
                for (auto it = refs.begin(); it != refs.end();) {
                    // Empty references and those already pointing at an asset are left alone, so a
                    // repeated call only retries the ids that were not found before.
                    if (it->IsMissing() || it->Asset) {
                        ++it;
                        continue;
                    }
                    changed = true;
                    it->Asset = Find(it->AssetId);
                    if (it->Asset) {
                        ++it;
                        continue;
                    }
                    unknown.push_back(it->AssetId);
                    // With the references a, x, b and only x unknown, dropping leaves a, b;
                    // otherwise all three stay and x keeps a null asset. Both ways x is returned.
                    // erase gives the next position, so neither path skips an entry.
                    it = dropUnknown ? refs.erase(it) : it + 1;
                }
                // A list read before its assets were found is read again.
                if (changed) combined->_nesteds.reset();
            } else if (combined->_nesteds) {
                // Reached only when the reward has no asset list: its nested rewards are then its
                // own objects and may hold combined rewards with references of their own.
                for (const auto& nested : *combined->_nesteds)
                    if (nested) self(self, *nested);
            }
        }
    };
    // The lambda gets itself as an argument because it has no name to call itself by.
    visit(visit, reward);
    return unknown;
}

// The order of the assets does not matter, since a reference is only pointed at its asset and the
// asset's own list gets its turn in this loop. Unknown references stay in their lists here.
std::vector<std::string> RewardAssets::ResolveAssets() const {
    std::vector<std::string> unknown;
    for (const auto& [id, asset] : _byId) {
        const auto inst = asset->GetInst();
        if (!inst) continue;
        for (std::string& name : Resolve(*inst)) unknown.push_back(std::move(name));
    }
    return unknown;
}

// Call this only after the mode's assets are added: an id missing at that moment has its entry
// erased from the loaded reward, and a later call cannot bring it back.
std::vector<std::string> RewardAssets::ResolveSaved(shell::ModelGame& game) const {
    std::vector<std::string> unknown;
    auto take = [&](const shell::RewardHolder& holder) {
        if (!holder) return;
        for (std::string& name : Resolve(*holder, true)) {
            plix::PlixLogger::Err(plix::ELogTag::Saves,
                                  "saved reward: no reward asset \"{}\" in this mode, its entry is dropped", name);
            // Moved only after the log line above has used the name.
            unknown.push_back(std::move(name));
        }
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

std::shared_ptr<shell::ConfigReward> RewardAssets::ReadAsset(const Json& in, int areasCount) {
    if (!in.is_object()) throw std::runtime_error("a reward asset must be an object");
    const std::string& id = RequireString(in, "AssetId");
    const std::string& kind = RequireString(in, "AssetKind");
    const auto reward = in.find("_reward");
    // A missing or null _reward reads as an object without fields; a value of another type, such
    // as a number or an array, is refused on the next line.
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
            // Whatever the reader throws, including the invalid_argument of SetInst, becomes a
            // runtime_error that names the asset.
            throw std::runtime_error(fmt::format("reward asset \"{}\": {}", id, e.what()));
        }
        // Kept apart from the read above, whose handler would turn a RewardAssetFieldError into a
        // plain runtime_error and lose its field path.
        try {
            CheckValues(*asset->GetInst(), areasCount);
        } catch (const RewardAssetFieldError& e) {
            // The id goes into the reason so the field stays a bare path: K at -0.5 in a
            // RewardGoldGift asset "gift" gives the field "_reward.K" and a reason starting with:
            // reward asset "gift": -0.5 is a multiplier.
            throw RewardAssetFieldError(e.Field(), fmt::format("reward asset \"{}\": {}", id, e.Reason()));
        }
        asset->AssetId = id;
        return asset;
    }
    throw std::runtime_error(fmt::format("reward asset \"{}\": unknown asset kind \"{}\"", id, kind));
}

std::shared_ptr<shell::ConfigReward> RewardAssets::ReadAssetTree(const Json& in, RewardAssets* into, int areasCount) {
    // Serves a call without `into`. The resolved references share ownership of their assets, so
    // these outlive this registry when the function returns.
    RewardAssets local;
    RewardAssets& registry = into != nullptr ? *into : local;
    // A copy, because the nested assets are replaced by their ids below and the caller's JSON must
    // stay unchanged.
    Json flat = in;
    if (flat.is_object()) {
        const auto reward = flat.find("_reward");
        if (reward != flat.end() && reward->is_object()) {
            const auto configs = reward->find("_configs");
            if (configs != reward->end() && configs->is_array())
                for (std::size_t i = 0; i < configs->size(); ++i) {
                    Json& item = (*configs)[i];
                    // An item that is not an object, such as an id, is left for ReadAsset and
                    // resolved against the registry further down.
                    if (!item.is_object()) continue;
                    try {
                        // The nested call adds its asset to the registry before the parent is
                        // read, so the id put here can be found when the parent is resolved.
                        item = ReadAssetTree(item, &registry, areasCount)->AssetId;
                    } catch (const RewardAssetFieldError& e) {
                        throw e.Within(fmt::format("_reward._configs[{}]", i));
                    }
                }
        }
    }
    std::shared_ptr<shell::ConfigReward> asset = ReadAsset(flat, areasCount);
    try {
        registry.Add(asset);
    } catch (const std::invalid_argument& e) {
        // invalid_argument is a logic_error, not a runtime_error, so it is converted for callers
        // such as ReadMember that catch only the latter.
        throw std::runtime_error(e.what());
    }
    if (const auto inst = asset->GetInst()) {
        // Only assets added so far can be found: those nested in this one, those read earlier in
        // the tree and those `into` already held.
        const std::vector<std::string> unknown = registry.Resolve(*inst);
        if (!unknown.empty())
            throw std::runtime_error(
                fmt::format("reward asset \"{}\": no asset \"{}\" for its list", asset->AssetId, unknown.front()));
    }
    return asset;
}

namespace {

// Reads the member `name` with `read`; every fault names the config file and the field.
template <class F>
std::shared_ptr<shell::ConfigReward> ReadMember(const shell::ConfigJsonReader& config, std::string_view name, F&& read) {
    try {
        return read(config.Member(name));
    } catch (const RewardAssetFieldError& e) {
        // This handler must stand before the runtime_error one, its base class. A member "Prize"
        // with the field "_reward.K" is reported as "Prize._reward.K".
        config.Fail(fmt::format("{}.{}", name, e.Field()), e.Reason());
    } catch (const std::runtime_error& e) {
        // A missing member already names the file and the field.
        if (!config.Has(name)) throw;
        config.Fail(name, e.what());
    }
}

void AddTo(RewardAssets* into, const shell::ConfigJsonReader& config, std::string_view name,
           std::shared_ptr<shell::ConfigReward> asset) {
    // Without a registry the asset is simply handed to the caller and its id is not checked for
    // duplicates.
    if (into == nullptr) return;
    try {
        into->Add(std::move(asset));
    } catch (const std::invalid_argument& e) {
        config.Fail(name, e.what());
    }
}

}  // namespace

std::shared_ptr<shell::ConfigReward> RewardAssets::ReadAssetField(const shell::ConfigJsonReader& config,
                                                                  std::string_view name, RewardAssets* into,
                                                                  int areasCount) {
    auto asset = ReadMember(config, name, [areasCount](const Json& in) { return ReadAsset(in, areasCount); });
    // The registry and the caller share the same asset object.
    AddTo(into, config, name, asset);
    return asset;
}

std::shared_ptr<shell::ConfigReward> RewardAssets::ReadAssetTreeField(const shell::ConfigJsonReader& config,
                                                                      std::string_view name, RewardAssets* into,
                                                                      int areasCount) {
    // The tree is read into a registry of its own first, so a fault leaves `into` as it was.
    RewardAssets tree;
    // Since the tree is read against its own registry, its lists can name only assets of this
    // tree, not those already in `into`.
    auto asset = ReadMember(config, name, [&](const Json& in) { return ReadAssetTree(in, &tree, areasCount); });
    if (into != nullptr)
        for (auto& [id, each] : tree._byId) AddTo(into, config, name, each);
    return asset;
}

}  // namespace tapcast::features
