#pragma once
// The part of the stuffs holder that shows equipment carried by side characters. One object
// per side character record, whatever item it carries; its shows and hides always animate.

#include <memory>
#include <string>

#include "game/shell/types/WorldStuffDesc.h"
#include "platform/scene/SceneObject.h"
#include "world/assets/WorldAssets.h"
#include "world/stuffs/WorldLoadingPart.h"
#include "world/scene/WorldSlave.h"
#include "world/stuffs/WorldSwitchTracks.h"

namespace tapcast::world {

class WorldStuffsOnSlavesInstance final : public InstanceBase {
public:
    WorldStuffsOnSlavesInstance(int area, const WorldSlaveAsset& asset) : InstanceBase(area, asset.Ref), SlaveAsset(&asset) {}
    const WorldSlaveAsset* const SlaveAsset;
    WorldSlave* Slave() const { return static_cast<WorldSlave*>(GetObj()); }
    std::string DebugStr() const override;
};

class WorldStuffsOnSlaves : public WorldLoadingPart<WorldStuffsOnSlavesInstance> {
public:
    using Instance = WorldStuffsOnSlavesInstance;

    WorldStuffsOnSlaves(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root);

    void StartLoadingArea(int area);
    void Show(const shell::WorldStuffDesc& desc);
    void Hide(const shell::WorldStuffDesc& desc);
    void SetRenderersEnabled(bool isEnabled);

private:
    WorldSwitchTracks _tracks;
};

}  // namespace tapcast::world
