#pragma once
// The part of the stuffs holder that shows equipment as objects placed in the scene.

#include <memory>
#include <string>

#include "game/shell/types/WorldStuffDesc.h"
#include "platform/scene/SceneObject.h"
#include "world/assets/WorldAssets.h"
#include "world/scene/WorldSceneInstances.h"

namespace tapcast::world {

class WorldStuffsOnScene {
public:
    class Instance final : public InstanceBase {
    public:
        Instance(shell::WorldStuffDesc desc, const WorldSceneStuffAsset& asset)
            : InstanceBase(desc.Area, asset.Ref), Desc(desc), Asset(&asset) {}
        const shell::WorldStuffDesc Desc;
        const WorldSceneStuffAsset* const Asset;
        std::string DebugStr() const override { return Desc.ToString(); }
    };

    WorldStuffsOnScene(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root);

    void StartLoadingArea(int area);
    bool TryLoadPended() { return _instances.TryLoadPended(); }
    void StartReleasingExcept(int area) { _instances.StartReleasingExcept(area); }
    bool TryReleasePended() { return _instances.TryReleasePended(); }
    // Destroys every object and releases every template now.
    void Clear() { _instances.Clear(); }
    void Show(const shell::WorldStuffDesc& desc, bool withAnim);
    void Hide(const shell::WorldStuffDesc& desc, bool withAnim);
    void SetRendererEnabled(const shell::WorldStuffDesc& desc, bool isEnabled);

    const WorldSceneInstances<Instance>& Instances() const { return _instances; }

private:
    std::shared_ptr<const WorldAssets> _worldAssets;
    platform::scene::Ref<platform::scene::SceneObject> _root;
    WorldSceneInstances<Instance> _instances;
};

}  // namespace tapcast::world
