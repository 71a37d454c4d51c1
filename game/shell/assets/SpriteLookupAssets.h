#pragma once
// The configuration assets that map ids to sprites. Each holds sprite ids indexed by an
// id's value, read from one JSON config under the data folder (assets/<ClassName>.json):
//
//   StuffsAssets.json  {"StuffIcons": ["icon_stuff_House0", ...], "StuffTypeIcons": [...]}
//
// A lookup gives the sprite at the id's value. An id outside the array (a value no member
// of its enum has) gives the empty sprite id and logs an error under Mixed, rather than
// reading past the array; StreamerCompetitionAssets.GetIcon(int) gives the empty id
// without a log, as its callers count places freely.
//
// The classes live in tapcast::features, where the assets context declares them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/assets/ERaceCompetitionPlaceAssetPos.h"
#include "game/shell/assets/ESimpleRewardItemType.h"
#include "game/shell/assets/SpriteArray.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/types/EAdSkipTicketId.h"
#include "game/shell/types/ERewardDisplayId.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/ETaskType.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

// Icons by one id enum: the shape of most lookup assets.
template <class TId>
class IconsByIdAsset {
public:
    const std::string& GetIcon(TId id) const { return Icons.Lookup(static_cast<std::int64_t>(id), AssetName, IdName); }
    shell::SpriteArray Icons;

protected:
    IconsByIdAsset(std::string_view assetName, std::string_view idName) : AssetName(assetName), IdName(idName) {}
    std::string_view AssetName;
    std::string_view IdName;
};

class AdSkipTicketAssets : public IconsByIdAsset<shell::EAdSkipTicketId> {
public:
    AdSkipTicketAssets() : IconsByIdAsset("AdSkipTicketAssets", "EAdSkipTicketId") {}
    // {"Icons": [...]}
    static std::shared_ptr<AdSkipTicketAssets> FromJson(const nlohmann::json& json, std::string_view file);
};

class RewardsDisplaysAsset : public IconsByIdAsset<shell::ERewardDisplayId> {
public:
    RewardsDisplaysAsset() : IconsByIdAsset("RewardsDisplaysAsset", "ERewardDisplayId") {}
    // {"Icons": [...]}
    static std::shared_ptr<RewardsDisplaysAsset> FromJson(const nlohmann::json& json, std::string_view file);
};

class RewardsIconAsset : public IconsByIdAsset<shell::ESimpleRewardItemType> {
public:
    RewardsIconAsset() : IconsByIdAsset("RewardsIconAsset", "ESimpleRewardItemType") {}
    // {"Icons": [...]}
    static std::shared_ptr<RewardsIconAsset> FromJson(const nlohmann::json& json, std::string_view file);
};

class TasksAssets : public IconsByIdAsset<shell::ETaskType> {
public:
    TasksAssets() : IconsByIdAsset("TasksAssets", "ETaskType") {}
    // {"Icons": [...]}
    static std::shared_ptr<TasksAssets> FromJson(const nlohmann::json& json, std::string_view file);
};

class UpgradesAssets : public IconsByIdAsset<shell::EUpgradeId> {
public:
    UpgradesAssets() : IconsByIdAsset("UpgradesAssets", "EUpgradeId") {}
    // {"Icons": [...]}
    static std::shared_ptr<UpgradesAssets> FromJson(const nlohmann::json& json, std::string_view file);
};

class SuppliesAssets : public IconsByIdAsset<shell::ESupplyId> {
public:
    SuppliesAssets() : IconsByIdAsset("SuppliesAssets", "ESupplyId") {}
    std::string RewindForAdIcon;
    // {"Icons": [...], "RewindForAdIcon": "..."}
    static std::shared_ptr<SuppliesAssets> FromJson(const nlohmann::json& json, std::string_view file);
};

class StreamerCompetitionAssets : public IconsByIdAsset<shell::ERaceCompetitionPlaceAssetPos> {
public:
    StreamerCompetitionAssets() : IconsByIdAsset("StreamerCompetitionAssets", "ERaceCompetitionPlaceAssetPos") {}
    using IconsByIdAsset::GetIcon;
    // Empty for a negative index or one beyond the array.
    const std::string& GetIcon(int index) const { return Icons.LookupOrEmpty(index); }
    // {"Icons": [...]}
    static std::shared_ptr<StreamerCompetitionAssets> FromJson(const nlohmann::json& json, std::string_view file);
};

class StuffsAssets {
public:
    const std::string& GetStuffIcon(shell::EStuffId id) const;
    const std::string& GetStuffTypeIcon(shell::EStuffType type) const;
    shell::SpriteArray StuffIcons;
    shell::SpriteArray StuffTypeIcons;
    // {"StuffIcons": [...], "StuffTypeIcons": [...]}
    static std::shared_ptr<StuffsAssets> FromJson(const nlohmann::json& json, std::string_view file);
};

struct AreaAssets {
    std::string PreviewUnlocked;
    std::string PreviewLocked;
    std::string FullPic;
};

class AreasAssets {
public:
    const std::string& GetPreview(int area, bool isUnlocked) const;
    const std::string& GetFullPic(int area) const;
    std::vector<AreaAssets> Areas;
    // {"Areas": [{"PreviewUnlocked": "...", "PreviewLocked": "...", "FullPic": "..."}, ...]}
    static std::shared_ptr<AreasAssets> FromJson(const nlohmann::json& json, std::string_view file);

private:
    const AreaAssets* Find(int area) const;
};

}  // namespace tapcast::features
