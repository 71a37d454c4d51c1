#pragma once
// What one area can show: scene objects, backdrop and boxes, items on the main character,
// side characters and the variant votes.

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/shell/types/WorldStuffDesc.h"
#include "world/assets/WorldAssetRecords.h"

namespace tapcast::world {

class WorldAreaAsset {
public:
    std::vector<WorldSceneStuffAsset> _sceneStuffs;
    std::vector<WorldSceneOtherAsset> _sceneOthers;
    std::vector<WorldPersonStuffAsset> _personStuffs;
    std::vector<WorldSlaveAsset> _slaves;
    std::vector<WorldStuffCondition> _conditions;

    // First record whose Id, Tier and Variant equal the desc's (its Area is not looked at).
    const WorldSceneStuffAsset* FindSceneStuff(const shell::WorldStuffDesc& desc) const;
    const WorldPersonStuffAsset* FindPersonStuff(const shell::WorldStuffDesc& desc) const;
    // The first side character (in order) carrying a matching item, with that item.
    std::pair<const WorldSlaveAsset*, const WorldSlaveStuffAsset*> FindSlaveStuff(const shell::WorldStuffDesc& desc) const;
    const WorldSceneOtherAsset* FindOther(shell::EWorldSceneOtherId id, int index) const;

    std::span<const WorldSceneStuffAsset> EnumerateAllSceneStuffs() const { return _sceneStuffs; }
    std::span<const WorldSlaveAsset> EnumerateSlaves() const { return _slaves; }
    std::span<const WorldSceneOtherAsset> EnumerateOthers() const { return _sceneOthers; }
    // Conditions for the desc's item and tier, whatever variant they vote for.
    std::vector<const WorldStuffCondition*> EnumerateConditionsForDepended(const shell::WorldStuffDesc& desc) const;
};

}  // namespace tapcast::world
