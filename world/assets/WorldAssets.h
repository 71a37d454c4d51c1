#pragma once
// The world asset of an A/B mode: one area asset per area and the person's pose map. The
// look-ups forward to the area the call names (a desc by its Area); an area outside the
// table is the caller's error (std::out_of_range), a record that is not there is none.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/assets/WorldAreaAsset.h"

namespace tapcast::world {

class WorldAssets {
public:
    std::vector<WorldAreaAsset> _assetsByArea;
    std::vector<PersonPoseItem> _personPoseMap;

    int AreasCount() const { return static_cast<int>(_assetsByArea.size()); }
    // Throws std::out_of_range "no world assets for area {0}".
    const WorldAreaAsset& GetArea(int area) const;

    const WorldSceneStuffAsset* FindSceneStuff(const shell::WorldStuffDesc& desc) const;
    std::span<const WorldSceneStuffAsset> EnumerateAllSceneStuffs(int area) const;
    const WorldPersonStuffAsset* FindPersonStuff(const shell::WorldStuffDesc& desc) const;
    std::pair<const WorldSlaveAsset*, const WorldSlaveStuffAsset*> FindSlaveStuff(const shell::WorldStuffDesc& desc) const;
    std::span<const WorldSlaveAsset> EnumerateSlaves(int area) const;
    const WorldSceneOtherAsset* FindOther(int area, shell::EWorldSceneOtherId id, int index) const;
    std::span<const WorldSceneOtherAsset> EnumerateOthers(int area) const;
    std::vector<const WorldStuffCondition*> EnumerateConditionsForDepended(const shell::WorldStuffDesc& desc) const;
    // Throws std::out_of_range "no free pos item for area {0}, tripodTier {1}".
    bool GetIsFreePos(int area, int tripodTier) const;

    // Pose items renumbered from their place, one per tier of each area in order: Area =
    // k / tiersPerArea, TripodTier = k mod tiersPerArea (what the authoring tool does after
    // every edit).
    void RenumberPoseMap(int tiersPerArea);

    static constexpr std::string_view kDefaultKey = "world/WorldAssets.json";
    // Throws std::runtime_error "<where>: <member path>: <what is wrong>".
    static WorldAssets FromJson(const nlohmann::json& json, std::string_view where);
};

}  // namespace tapcast::world
