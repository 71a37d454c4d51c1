#pragma once
// The part of the stuffs holder that shows each area's backdrop and the boxes that follow the
// tripod's tier.

#include <memory>
#include <string>

#include "game/shell/types/WorldStuffDesc.h"
#include "platform/scene/SceneObject.h"
#include "world/assets/WorldAssets.h"
#include "world/scene/WorldSceneInstances.h"

namespace tapcast::world {

class WorldStuffsOnSceneOthers {
public:
    class Instance final : public InstanceBase {
    public:
        Instance(int area, const WorldSceneOtherAsset& asset) : InstanceBase(area, asset.Ref), Asset(&asset) {}
        const WorldSceneOtherAsset* const Asset;
        std::string DebugStr() const override;
    };

    WorldStuffsOnSceneOthers(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root);

    void StartLoadingArea(int area);
    bool TryLoadPended() { return _instances.TryLoadPended(); }
    void StartReleasingExcept(int area) { _instances.StartReleasingExcept(area); }
    bool TryReleasePended() { return _instances.TryReleasePended(); }
    // Destroys every object and releases every template now.
    void Clear() { _instances.Clear(); }
    // Boxes of the desc's area follow a tripod desc; other descs change nothing.
    void OnStuffShown(const shell::WorldStuffDesc& desc);
    // Throws std::out_of_range for a relation outside the enum.
    static bool ShouldBeShown(const shell::WorldStuffDesc& desc, const WorldSceneOtherAsset& record);
    void ShowAreaBack(int area);
    void HideAllExcept(int area);
    void SetRendererEnabled(shell::EWorldSceneOtherId id, bool isEnabled);

    const WorldSceneInstances<Instance>& Instances() const { return _instances; }

private:
    std::shared_ptr<const WorldAssets> _worldAssets;
    platform::scene::Ref<platform::scene::SceneObject> _root;
    WorldSceneInstances<Instance> _instances;
};

}  // namespace tapcast::world
