/*
 * Pairs an equipment desc with its asset record and its scene object, and leaves loading and
 * instance storage to the base part. Callers can preload with StartLoadingArea, but Show does not
 * depend on it, because it loads on demand.
 */
#pragma once
// The part of the stuffs holder that shows equipment as objects placed in the scene.

#include <memory>
#include <string>

#include "game/shell/types/WorldStuffDesc.h"
#include "platform/scene/SceneObject.h"
#include "world/assets/WorldAssets.h"
#include "world/stuffs/WorldLoadingPart.h"

namespace tapcast::world {

class WorldStuffsOnSceneInstance final : public InstanceBase {
public:
    WorldStuffsOnSceneInstance(shell::WorldStuffDesc desc, const WorldSceneStuffAsset& asset)
        : InstanceBase(desc.Area, asset.Ref), Desc(desc), Asset(&asset) {}
    const shell::WorldStuffDesc Desc;
    // Not owned: the record handed to the constructor must outlive this instance.
    const WorldSceneStuffAsset* const Asset;
    std::string DebugStr() const override { return Desc.ToString(); }
};

class WorldStuffsOnScene : public WorldLoadingPart<WorldStuffsOnSceneInstance> {
public:
    using Instance = WorldStuffsOnSceneInstance;

    WorldStuffsOnScene(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root);

    void StartLoadingArea(int area);
    void Show(const shell::WorldStuffDesc& desc, bool withAnim);
    void Hide(const shell::WorldStuffDesc& desc, bool withAnim);
    void SetRendererEnabled(const shell::WorldStuffDesc& desc, bool isEnabled);

private:
};

}  // namespace tapcast::world
