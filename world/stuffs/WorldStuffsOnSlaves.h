#pragma once
// The part of the stuffs holder that shows equipment carried by side characters. One object
// per side character record, whatever item it carries; its shows and hides always animate.

#include <memory>
#include <string>

#include "game/shell/types/WorldStuffDesc.h"
#include "platform/scene/SceneObject.h"
#include "world/assets/WorldAssets.h"
#include "world/scene/WorldSceneInstances.h"
#include "world/scene/WorldSlave.h"
#include "world/stuffs/WorldSwitchTracks.h"

namespace tapcast::world {

class WorldStuffsOnSlaves {
public:
    class Instance final : public InstanceBase {
    public:
        Instance(int area, const WorldSlaveAsset& asset) : InstanceBase(area, asset.Ref), SlaveAsset(&asset) {}
        const WorldSlaveAsset* const SlaveAsset;
        WorldSlave* Slave() const { return static_cast<WorldSlave*>(GetObj()); }
        std::string DebugStr() const override;
    };

    WorldStuffsOnSlaves(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root);

    void StartLoadingArea(int area);
    bool TryLoadPended() { return _instances.TryLoadPended(); }
    void StartReleasingExcept(int area) { _instances.StartReleasingExcept(area); }
    bool TryReleasePended() { return _instances.TryReleasePended(); }
    // Destroys every object and releases every template now.
    void Clear() { _instances.Clear(); }
    void Show(const shell::WorldStuffDesc& desc);
    void Hide(const shell::WorldStuffDesc& desc);
    void SetRenderersEnabled(bool isEnabled);

    const WorldSceneInstances<Instance>& Instances() const { return _instances; }

private:
    std::shared_ptr<const WorldAssets> _worldAssets;
    platform::scene::Ref<platform::scene::SceneObject> _root;
    WorldSceneInstances<Instance> _instances;
    WorldSwitchTracks _tracks;
};

}  // namespace tapcast::world
