#pragma once
// The main character of the area scene: the streamer, wearing the player's style items as
// skeletal attachments. Body animations, poses and timed switch animations wait for the
// skeletal runtime; worn items are put on and taken off at once.

#include <map>
#include <memory>
#include <string>

#include "game/shell/types/EStuffId.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "world/assets/WorldSpineMapAsset.h"
#include "world/scene/SkeletonSlots.h"

namespace tapcast::world {

class WorldPerson final : public platform::scene::Cloneable<WorldPerson, platform::scene::Behaviour> {
public:
    WorldPerson() = default;

    // At every initialisation of the game: every item off, the highlights found again.
    void Init();
    void PlayStuffShow(shell::EStuffId id, const std::string& spineItem, int trackIdx, const std::string& spineAnimName,
                       const std::string& switchGoName);
    void PlayStuffHide(shell::EStuffId id, const std::string& spineItem, int trackIdx, const std::string& spineAnimName,
                       const std::string& switchGoName);
    void ShowStuffWithoutAnim(const std::string& spineItem) { SetSpineItem(spineItem, true); }
    void HideStuffWithoutAnim(const std::string& spineItem) { SetSpineItem(spineItem, false); }
    // Throws the spine map's error for a key it does not list.
    void SetSpineItem(const std::string& spineItem, bool isOn);
    void HideAllSpineItemsImmediately();

    bool IsArmsFreePose = false;
    std::shared_ptr<const WorldSpineMapAsset> _spineMap;
    const SkeletonSlots& Slots() const { return _slots; }
    // Direct children named "switch_..." by name (a later one of a name replaces an earlier).
    const std::map<std::string, platform::scene::Ref<platform::scene::SceneObject>>& SwitchHighlights() const {
        return _switchGoNameToObject;
    }

private:
    void LogStuffSwitch(const char* head, shell::EStuffId id, const std::string& spineItem, int trackIdx,
                        const std::string& spineAnimName, const std::string& switchGoName) const;

    SkeletonSlots _slots;
    std::map<std::string, platform::scene::Ref<platform::scene::SceneObject>> _switchGoNameToObject;
};

}  // namespace tapcast::world
