#pragma once
// A side character of the area: a scene object that wears equipment as skeletal attachments.
// Its idle and action loop and the timed switch animations wait for the skeletal runtime;
// the item show and hide put the attachments on and take them off at once.

#include <memory>
#include <string>

#include "platform/scene/Renderer.h"
#include "world/assets/WorldSpineMapAsset.h"
#include "world/scene/SkeletonSlots.h"
#include "world/scene/WorldSceneObject.h"

namespace tapcast::world {

class WorldSlave final : public platform::scene::Cloneable<WorldSlave, WorldSceneObject> {
public:
    WorldSlave() = default;

    void PlayStuffShow(const std::string& spineItem, const std::string& spineHighlightItem, int spineAnimTrack,
                       const std::string& spineAnimName);
    void PlayStuffHide(const std::string& spineItem, const std::string& spineHighlightItem, int spineAnimTrack,
                       const std::string& spineAnimName);
    // Throws the spine map's error for a key it does not list.
    void SetSpineItem(const std::string& spineItem, bool isOn);
    // Moves the main renderer to the "Default" sorting layer and back, instead of switching it.
    void SetRendererEnabled(bool isEnabled) override;

    std::shared_ptr<const WorldSpineMapAsset> _spineMap;
    bool AnimatorIsRendererOn = true;
    const SkeletonSlots& Slots() const { return _slots; }

protected:
    void Update() override;

private:
    SkeletonSlots _slots;
    int _cachedRendererSortingLayerId = -1;
};

}  // namespace tapcast::world
