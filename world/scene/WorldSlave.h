#pragma once
// A side character of the area: a scene object whose main renderer is its skeleton's mesh.
// It loops idle and action animations on track 0 for its whole life (from its first Start;
// paused while inactive, as its skeleton does not advance then) and wears equipment as
// skeletal attachments: showing or hiding an item is a short routine over frames around a
// switch animation on the item's own track.
//
// Loop: `_idleAnimRepeatCounts` idles, then one action drawn from a bag of the action names
// (each once per cycle), and so on. With no action names the action's turn plays the idle;
// with no idle name either nothing is set, with one warning. Names the skeleton does not have
// are left out at Init, each with a warning.
//
// Show: the item and its highlight go on at once; the switch animation is set once on its
// track unless the track holds an entry already; the routine ends when that entry completes
// (or leaves its track). Hide: the highlight goes on, the switch animation replaces what its
// track held, and once a frame's step finds 30 % of it played (at once for one of no length,
// or when the entry left its track) the item and the highlight come off. Deactivating the
// object ends a running routine where it stands; called while inactive, a show puts the
// items on and a hide takes them off at once, with no animation.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Renderer.h"
#include "platform/scene/Routine.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "world/assets/WorldSpineMapAsset.h"
#include "world/scene/WorldSceneObject.h"

namespace tapcast::world {

class WorldSlave final : public platform::scene::Cloneable<WorldSlave, WorldSceneObject> {
public:
    static constexpr int kLoopTrack = 0;
    static constexpr float kHideItemsAt = 0.3f;

    WorldSlave() = default;
    // The scene values; the copy finds its own skeleton at its Init.
    WorldSlave(const WorldSlave& other);

    void Init() override;
    void PlayStuffShow(const std::string& spineItem, const std::string& spineHighlightItem, int spineAnimTrack,
                       const std::string& spineAnimName);
    void PlayStuffHide(const std::string& spineItem, const std::string& spineHighlightItem, int spineAnimTrack,
                       const std::string& spineAnimName);
    // Throws the spine map's error for a key it does not list, and the skeleton's for a slot
    // or attachment it does not have.
    void SetSpineItem(const std::string& spineItem, bool isOn);
    // The loop's completion handler; the entry is not read.
    void OnAnimComplete(const platform::skeleton::SkeletonEntry& entry);
    // Moves the main renderer to the "Default" sorting layer and back, instead of switching it.
    void SetRendererEnabled(bool isEnabled) override;

    // Scene values.
    std::shared_ptr<const WorldSpineMapAsset> _spineMap;
    std::string _idleAnimName;
    int _idleAnimRepeatCounts = 0;
    std::vector<std::string> _actionAnimsNames;
    // Animated by the show and hide clips ("AnimatorIsRendererOn", 0.5 or more is on).
    bool AnimatorIsRendererOn = true;

    platform::skeleton::SkeletonPlayer* SkAnim() const { return _skAnim.Get(); }
    bool IsLoopStarted() const { return _loopStarted; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::scene::Routine ShowSequence(int track, std::string anim);
    platform::scene::Routine HideSequence(std::string spineItem, std::string highlight, int track, std::string anim);
    platform::skeleton::SkeletonPlayer& RequireSkeleton() const;
    void DropUnknownLoopNames();

    platform::scene::Ref<platform::skeleton::SkeletonPlayer> _skAnim;
    int _passedIdlesCount = 0;
    std::vector<std::string> _actionAnimsNamesPool;
    int _cachedRendererSortingLayerId = -1;
    bool _loopStarted = false;
    bool _rendererFlagBound = false;
    bool _warnedNothingToPlay = false;
};

}  // namespace tapcast::world
