#pragma once
// What the three loading parts of the stuffs holder share: the world assets, the holder's
// object as the parent of what they make, and their scene instances by area.

#include <functional>
#include <memory>
#include <utility>

#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "world/assets/WorldAssets.h"
#include "world/scene/WorldSceneInstances.h"

namespace tapcast::world {

template <class TInstance>
class WorldLoadingPart {
public:
    using MakeObject = std::function<WorldSceneObject&(const platform::ObjectTemplate&, platform::scene::SceneObject&)>;

    bool TryLoadPended() { return _instances.TryLoadPended(); }
    void StartReleasingExcept(int area) { _instances.StartReleasingExcept(area); }
    bool TryReleasePended() { return _instances.TryReleasePended(); }
    // Destroys every object and releases every template now.
    void Clear() { _instances.Clear(); }
    const WorldSceneInstances<TInstance>& Instances() const { return _instances; }

protected:
    WorldLoadingPart(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root, MakeObject make)
        : _worldAssets(std::move(worldAssets)),
          _root(root),
          _instances([this, make = std::move(make)](TInstance& i) -> WorldSceneObject& {
              return make(*i.AssetRef.template Asset<platform::ObjectTemplate>(), *_root);
          }) {}

    // The area's instances still releasing come back; then every record of the area
    // without a loading or loaded instance of the same identity starts loading.
    template <class Records, class Same, class Make>
    void StartLoadingRecords(int area, const Records& records, Same&& same, Make&& make) {
        _instances.MoveReleasingToLoading(area);
        for (const auto& record : records) {
            if (_instances.IsLoadingOrLoaded(same(record))) continue;
            _instances.StartLoading(make(record));
        }
    }

    std::shared_ptr<const WorldAssets> _worldAssets;
    platform::scene::Ref<platform::scene::SceneObject> _root;
    WorldSceneInstances<TInstance> _instances;
};

}  // namespace tapcast::world
