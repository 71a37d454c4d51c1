/*
 * Holds the assets of all areas and the character's pose table, and reads both from JSON. FromJson
 * builds everything in one pass through ReadArea, deriving the animation names on the way.
 * Afterwards each look-up by area goes through GetArea, which checks the number, and passes on to
 * that area's own search. Pointers and spans returned point into this object, so they must not
 * outlive it.
 */
#include "world/assets/WorldAssets.h"

#include <stdexcept>

#include <fmt/format.h>

#include "world/assets/WorldJsonReader.h"

namespace tapcast::world {

using shell::EStuffId;
using shell::EWorldSceneOtherId;

const WorldAreaAsset& WorldAssets::GetArea(int area) const {
    // The sign is tested before the cast below, where a negative area would turn into a huge
    // index. An unknown area throws, while an unknown item within a known area gives null.
    if (area < 0 || area >= AreasCount()) throw std::out_of_range(fmt::format("no world assets for area {}", area));
    return _assetsByArea[static_cast<std::size_t>(area)];
}

const WorldSceneStuffAsset* WorldAssets::FindSceneStuff(const shell::WorldStuffDesc& desc) const {
    // The desc's Area is used up here; the area's own search compares only the other fields.
    return GetArea(desc.Area).FindSceneStuff(desc);
}

std::span<const WorldSceneStuffAsset> WorldAssets::EnumerateAllSceneStuffs(int area) const {
    return GetArea(area).EnumerateAllSceneStuffs();
}

const WorldPersonStuffAsset* WorldAssets::FindPersonStuff(const shell::WorldStuffDesc& desc) const {
    return GetArea(desc.Area).FindPersonStuff(desc);
}

std::pair<const WorldSlaveAsset*, const WorldSlaveStuffAsset*> WorldAssets::FindSlaveStuff(
    const shell::WorldStuffDesc& desc) const {
    return GetArea(desc.Area).FindSlaveStuff(desc);
}

std::span<const WorldSlaveAsset> WorldAssets::EnumerateSlaves(int area) const {
    return GetArea(area).EnumerateSlaves();
}

const WorldSceneOtherAsset* WorldAssets::FindOther(int area, EWorldSceneOtherId id, int index) const {
    return GetArea(area).FindOther(id, index);
}

std::span<const WorldSceneOtherAsset> WorldAssets::EnumerateOthers(int area) const {
    return GetArea(area).EnumerateOthers();
}

std::vector<const WorldStuffCondition*> WorldAssets::EnumerateConditionsForDepended(
    const shell::WorldStuffDesc& desc) const {
    return GetArea(desc.Area).EnumerateConditionsForDepended(desc);
}

bool WorldAssets::GetIsFreePos(int area, int tripodTier) const {
    // The first entry for the pair wins. A pair without an entry throws, so a gap in the table is
    // not mistaken for a pose that is not free.
    for (const PersonPoseItem& item : _personPoseMap)
        if (item.Area == area && item.TripodTier == tripodTier) return item.IsFreePos;
    throw std::out_of_range(fmt::format("no free pos item for area {0}, tripodTier {1}", area, tripodTier));
}

// Rewrites the area and tier of each pose entry from its position in the table and leaves
// IsFreePos alone. The entries therefore have to be sorted by area and then by tier, with exactly
// tiersPerArea entries for every area before the last.
void WorldAssets::RenumberPoseMap(int tiersPerArea) {
    // Zero would divide by zero below, and a negative count would become a huge divisor.
    if (tiersPerArea <= 0) throw std::invalid_argument("tiers per area must be positive");
    const auto tiers = static_cast<std::size_t>(tiersPerArea);
    for (std::size_t k = 0; k < _personPoseMap.size(); ++k) {
        // With 3 tiers per area, entry 7 becomes area 7 / 3 = 2, tier 7 % 3 = 1.
        _personPoseMap[k].Area = static_cast<int32_t>(k / tiers);
        _personPoseMap[k].TripodTier = static_cast<int32_t>(k % tiers);
    }
}

namespace {

using detail::JsonAt;

// Reads one area, keeping each array in its JSON order, which decides between duplicates later on.
WorldAreaAsset ReadArea(const JsonAt& at) {
    WorldAreaAsset area;
    at.ForEach("_sceneStuffs", [&](const JsonAt& r) {
        // The values are matched to the record's fields by position, so reordering the struct's
        // fields means reordering them here as well. The same goes for the other braced records
        // below.
        area._sceneStuffs.push_back({r.Enum<EStuffId>("Id"), r.Int("Tier"), r.Int("Variant"), r.String("Ref")});
    }, true);
    at.ForEach("_sceneOthers", [&](const JsonAt& r) {
        WorldSceneOtherAsset other;
        other.Id = r.Enum<EWorldSceneOtherId>("Id");
        other.Index = r.Int("Index");
        other.Ref = r.String("Ref");
        // A backdrop has no predicate; its predicate fields keep their defaults and are not asked
        // for in the JSON.
        if (other.Id == EWorldSceneOtherId::Box) {
            other.PredStuffId = r.Enum<EStuffId>("PredStuffId");
            other.PredRelation = r.Enum<ESceneOtherRelation>("PredRelation");
            other.PredStuffTier = r.Int("PredStuffTier");
        }
        area._sceneOthers.push_back(std::move(other));
    }, true);
    at.ForEach("_personStuffs", [&](const JsonAt& r) {
        // The two empty values at the end are the animation names, filled in next from the short
        // name.
        WorldPersonStuffAsset stuff{r.Enum<EStuffId>("Id"), r.Int("Tier"), r.Int("Variant"), r.String("SpineItem"),
                                    r.String("SpineAnimShortName"), r.String("SwitchGoName"), {}, {}};
        stuff.AppearAnimName = SwitchAnimName(stuff.SpineAnimShortName, "_appear");
        stuff.DisappearAnimName = SwitchAnimName(stuff.SpineAnimShortName, "_disappear");
        area._personStuffs.push_back(std::move(stuff));
    }, true);
    at.ForEach("_slaves", [&](const JsonAt& r) {
        WorldSlaveAsset slave;
        slave.Id = r.String("Id");
        slave.Ref = r.String("Ref");
        r.ForEach("Stuffs", [&](const JsonAt& s) {
            WorldSlaveStuffAsset stuff{s.Enum<EStuffId>("Id"), s.Int("Tier"), s.Int("Variant"), s.String("SpineItem"),
                                       s.String("SpineItemHighlightA"), s.String("SpineItemHighlightB"),
                                       s.String("SpineAnimShortName"), {}, {}};
            stuff.AppearAnimName = SwitchAnimName(stuff.SpineAnimShortName, "_appear");
            // A side character's item has a "_switch" animation where the main character's has
            // "_disappear".
            stuff.SwitchAnimName = SwitchAnimName(stuff.SpineAnimShortName, "_switch");
            slave.Stuffs.push_back(std::move(stuff));
        }, true);
        area._slaves.push_back(std::move(slave));
    }, true);
    at.ForEach("_conditions", [&](const JsonAt& r) {
        area._conditions.push_back({r.Enum<EStuffId>("DependedId"), r.Int("DependedTier"),
                                    r.Int("DependedPreferedVariant"), r.Enum<EStuffId>("PredicateId"),
                                    r.Enum<EStuffConditionRelation>("PredicateRelation"), r.Int("PredicateTier")});
    }, true);
    return area;
}

}  // namespace

WorldAssets WorldAssets::FromJson(const nlohmann::json& json, std::string_view where) {
    const JsonAt root(json, std::string(where));
    WorldAssets assets;
    // An area has no number of its own in the JSON: its place in this array is the number GetArea
    // takes, so the order must be kept.
    root.ForEach("_assetsByArea", [&](const JsonAt& at) { assets._assetsByArea.push_back(ReadArea(at)); });
    // Stored in file order, which RenumberPoseMap depends on. The area and tier read here apply
    // until it is called.
    root.ForEach("_personPoseMap", [&](const JsonAt& at) {
        assets._personPoseMap.push_back({at.Int("Area"), at.Int("TripodTier"), at.Bool("IsFreePos")});
    });
    return assets;
}

}  // namespace tapcast::world
