#pragma once
// The part of the stuffs holder that shows each area's backdrop and the boxes that follow the
// tripod's tier.

#include <memory>
#include <string>

#include "game/shell/types/WorldStuffDesc.h"
#include "platform/scene/SceneObject.h"
#include "world/assets/WorldAssets.h"
#include "world/stuffs/WorldLoadingPart.h"

namespace tapcast::world {

class WorldStuffsOnSceneOthersInstance final : public InstanceBase {
public:
    WorldStuffsOnSceneOthersInstance(int area, const WorldSceneOtherAsset& asset) : InstanceBase(area, asset.Ref), Asset(&asset) {}
    const WorldSceneOtherAsset* const Asset;
    std::string DebugStr() const override;
};

class WorldStuffsOnSceneOthers : public WorldLoadingPart<WorldStuffsOnSceneOthersInstance> {
public:
    using Instance = WorldStuffsOnSceneOthersInstance;

    WorldStuffsOnSceneOthers(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root);

    void StartLoadingArea(int area);
    // Boxes of the desc's area follow a tripod desc; other descs change nothing.
    void OnStuffShown(const shell::WorldStuffDesc& desc);
    // Throws std::out_of_range for a relation outside the enum.
    static bool ShouldBeShown(const shell::WorldStuffDesc& desc, const WorldSceneOtherAsset& record);
    void ShowAreaBack(int area);
    void HideAllExcept(int area);
    void SetRendererEnabled(shell::EWorldSceneOtherId id, bool isEnabled);

private:
};

}  // namespace tapcast::world
