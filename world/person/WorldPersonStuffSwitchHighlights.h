#pragma once
// The flashes of highlight that the main character plays when a worn item switches: clip
// animations on child objects, kept inactive between flashes. Clothes, hair and the watch
// (one per pose) have their own, set in the scene; any other item flashes the direct child
// its record names ("switch_...").

#include <map>
#include <string>
#include <vector>

#include "game/shell/types/EStuffId.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Object.h"

namespace tapcast::platform::scene {
class SceneObject;
}

namespace tapcast::world {

class WorldPersonStuffSwitchHighlights {
public:
    using AnimRef = platform::scene::Ref<platform::scene::ClipAnimation>;

    // The scene's four.
    AnimRef _clothes;
    AnimRef _hair;
    AnimRef _watchArmsFreePose;
    AnimRef _watchArmsBusyPose;

    // Enters every direct child of `owner` whose name begins with "switch_" and has a clip
    // animation, in child order (a later child of a name replaces an earlier one).
    void Init(const platform::scene::SceneObject& owner);
    // Throws std::runtime_error "no highlight anim for ({id}, {switchGoName})" when the item
    // has none. A flash whose object is active already goes on as it is.
    void Play(shell::EStuffId id, const std::string& switchGoName, bool isFreePose);
    // Deactivates the flashes that have finished.
    void UpdatePlayingAnims();

    const std::map<std::string, AnimRef>& SwitchGoNameToAnimation() const { return _switchGoNameToAnimation; }
    std::size_t PlayingCount() const { return _playingAnims.size(); }

private:
    std::map<std::string, AnimRef> _switchGoNameToAnimation;
    std::vector<AnimRef> _playingAnims;
};

}  // namespace tapcast::world
