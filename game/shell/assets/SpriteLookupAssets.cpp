/*
 * Builds the sprite lookup assets from parsed JSON and answers the lookups of stuffs and areas.
 * Each FromJson fills a new asset and returns it only when every check has passed, so a caller
 * never receives a half-filled one. Icon arrays are measured against their id enums at this point,
 * which is what lets a later lookup by an enum member find its sprite. Areas are numbered by a
 * plain int, so their list only has to be non-empty and the number is checked at each lookup.
 */
#include "game/shell/assets/SpriteLookupAssets.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::features {

namespace {

// Ids count from 0 without gaps, so the array needs one sprite per member.
template <class E>
std::size_t CountOf() {
    // ESimpleRewardItemType runs from 0 to 30, so its array needs 31 ids. A new enum member raises
    // the minimum, and the JSON must grow with it. With a gap, say members 0 and 5 only, the count
    // would be 2 and a lookup of 5 would miss.
    return plix::EnumEntries<E>().size();
}

// Nothing here ties TId to the enum that TAsset is indexed by; the caller must pass the matching
// one, or the wrong length is checked.
template <class TAsset, class TId>
std::shared_ptr<TAsset> ReadIcons(const nlohmann::json& json, std::string_view file) {
    auto asset = std::make_shared<TAsset>();
    asset->Icons = shell::SpriteArray::Read(json, "Icons", CountOf<TId>(), file);
    return asset;
}

std::string ReadAreaField(const nlohmann::json& area, std::string_view field, std::size_t index, std::string_view file) {
    try {
        return shell::SpriteArray::ReadSprite(area, field, file);
    } catch (const std::runtime_error&) {
        // ReadSprite would name only the member, so its error is replaced by one with the
        // position, such as "Areas[2].FullPic". A missing member, a non-string and an entry that
        // is no object all end in this message.
        throw std::runtime_error(fmt::format("{}: field \"Areas[{}].{}\": a sprite id (string) is expected", file, index, field));
    }
}

}  // namespace

std::shared_ptr<AdSkipTicketAssets> AdSkipTicketAssets::FromJson(const nlohmann::json& json, std::string_view file) {
    return ReadIcons<AdSkipTicketAssets, shell::EAdSkipTicketId>(json, file);
}

std::shared_ptr<RewardsDisplaysAsset> RewardsDisplaysAsset::FromJson(const nlohmann::json& json, std::string_view file) {
    return ReadIcons<RewardsDisplaysAsset, shell::ERewardDisplayId>(json, file);
}

std::shared_ptr<RewardsIconAsset> RewardsIconAsset::FromJson(const nlohmann::json& json, std::string_view file) {
    return ReadIcons<RewardsIconAsset, shell::ESimpleRewardItemType>(json, file);
}

std::shared_ptr<TasksAssets> TasksAssets::FromJson(const nlohmann::json& json, std::string_view file) {
    return ReadIcons<TasksAssets, shell::ETaskType>(json, file);
}

std::shared_ptr<UpgradesAssets> UpgradesAssets::FromJson(const nlohmann::json& json, std::string_view file) {
    return ReadIcons<UpgradesAssets, shell::EUpgradeId>(json, file);
}

std::shared_ptr<SuppliesAssets> SuppliesAssets::FromJson(const nlohmann::json& json, std::string_view file) {
    auto asset = ReadIcons<SuppliesAssets, shell::ESupplyId>(json, file);
    // Required like the array: a file with complete icons but without this member still throws.
    asset->RewindForAdIcon = shell::SpriteArray::ReadSprite(json, "RewindForAdIcon", file);
    return asset;
}

std::shared_ptr<StreamerCompetitionAssets> StreamerCompetitionAssets::FromJson(const nlohmann::json& json,
                                                                               std::string_view file) {
    // Three ids are the minimum, for Place_1 to Place_3; further ones are kept and can be reached
    // through GetIcon(int).
    return ReadIcons<StreamerCompetitionAssets, shell::ERaceCompetitionPlaceAssetPos>(json, file);
}

const std::string& StuffsAssets::GetStuffIcon(shell::EStuffId id) const {
    return StuffIcons.Lookup(static_cast<std::int64_t>(id), "StuffsAssets", "EStuffId");
}

const std::string& StuffsAssets::GetStuffTypeIcon(shell::EStuffType type) const {
    return StuffTypeIcons.Lookup(static_cast<std::int64_t>(type), "StuffsAssets", "EStuffType");
}

std::shared_ptr<StuffsAssets> StuffsAssets::FromJson(const nlohmann::json& json, std::string_view file) {
    auto asset = std::make_shared<StuffsAssets>();
    asset->StuffIcons = shell::SpriteArray::Read(json, "StuffIcons", CountOf<shell::EStuffId>(), file);
    asset->StuffTypeIcons = shell::SpriteArray::Read(json, "StuffTypeIcons", CountOf<shell::EStuffType>(), file);
    return asset;
}

// The pointer leads into Areas, so it must not be kept across a change to that vector. A miss is
// logged here, and callers only have to deal with null.
const AreaAssets* AreasAssets::Find(int area) const {
    if (area >= 0 && static_cast<std::size_t>(area) < Areas.size()) return &Areas[static_cast<std::size_t>(area)];
    plix::PlixLogger::Err(plix::ELogTag::Mixed, "{0}: no sprite for {1} {2} (it holds {3})", "AreasAssets", "area", area,
                          Areas.size());
    return nullptr;
}

const std::string& AreasAssets::GetPreview(int area, bool isUnlocked) const {
    static const std::string none;
    const AreaAssets* a = Find(area);
    if (a == nullptr) return none;
    return isUnlocked ? a->PreviewUnlocked : a->PreviewLocked;
}

const std::string& AreasAssets::GetFullPic(int area) const {
    static const std::string none;
    const AreaAssets* a = Find(area);
    return a != nullptr ? a->FullPic : none;
}

std::shared_ptr<AreasAssets> AreasAssets::FromJson(const nlohmann::json& json, std::string_view file) {
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: an object is expected", file));
    const auto it = json.find("Areas");
    if (it == json.end() || !it->is_array() || it->empty())
        throw std::runtime_error(fmt::format("{}: field \"Areas\": a non-empty array of areas is expected", file));
    auto asset = std::make_shared<AreasAssets>();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& area = (*it)[i];
        // The values must follow the member order of AreaAssets; all three are strings, so a
        // swapped pair would compile and show the wrong picture.
        asset->Areas.push_back({ReadAreaField(area, "PreviewUnlocked", i, file), ReadAreaField(area, "PreviewLocked", i, file),
                                ReadAreaField(area, "FullPic", i, file)});
    }
    return asset;
}

}  // namespace tapcast::features
