#pragma once
// The skeleton component: a skeleton's data, its slots and its animation tracks. In the
// frame's animation phase, while active and enabled, it advances its tracks by the scaled
// delta (times its own time scale), applies them and rebuilds its mesh; switched off it does
// none of that by itself, and its owner may do each step at once (Update(0), Apply,
// RebuildMesh) to show a new pose in the same frame.
//
// The stand-in draws no mesh: a rebuild records the applied pose and the slots, counts
// itself, and the mesh renderer on the object draws the data's bounds.
// Assigning data re-initialises it: tracks cleared (their handles read as replaced), every
// slot empty, no pose.

#include <memory>
#include <string_view>

#include "platform/scene/AnimatedComponent.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Renderer.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "platform/skeleton/SkeletonSlotSet.h"
#include "platform/skeleton/SkeletonTracks.h"

namespace tapcast::platform::skeleton {

// How the skeleton updates while its renderer is off screen (recorded; the stand-in has no
// visibility test).
enum class SkeletonOffscreenUpdate { Full, AnimationOnly, None };

class SkeletonPlayer final : public scene::Cloneable<SkeletonPlayer, scene::AnimatedComponent> {
public:
    SkeletonPlayer();
    // The same data and settings; tracks, slots and pose of its own, fresh.
    SkeletonPlayer(const SkeletonPlayer& other);
    ~SkeletonPlayer() override;

    void SetData(std::shared_ptr<const SkeletonAsset> data);
    const std::shared_ptr<const SkeletonAsset>& Data() const { return data_; }

    SkeletonTracks& Tracks() { return *tracks_; }
    const SkeletonTracks& Tracks() const { return *tracks_; }
    SkeletonSlotSet& Slots() { return slots_; }
    const SkeletonSlotSet& Slots() const { return slots_; }

    // The tracks' operations (SkeletonTracks.h).
    SkeletonEntry SetAnimation(int track, std::string_view name, bool loop) { return tracks_->SetAnimation(track, name, loop); }
    SkeletonEntry AddAnimation(int track, std::string_view name, bool loop, float delay) {
        return tracks_->AddAnimation(track, name, loop, delay);
    }
    SkeletonEntry GetCurrent(int track) const { return tracks_->GetCurrent(track); }
    void ClearTrack(int track) { tracks_->ClearTrack(track); }
    void ClearTracks() { tracks_->ClearTracks(); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    SkeletonOffscreenUpdate OffscreenUpdate() const { return offscreen_; }
    void SetOffscreenUpdate(SkeletonOffscreenUpdate mode) { offscreen_ = mode; }

    // Advances the tracks by `delta` seconds (0 allowed), whether or not the component is on.
    void Update(float delta);
    // The tracks' current animations and times become the skeleton's pose.
    void Apply();
    // The mesh shows the applied pose and the slots as they are now.
    void RebuildMesh();

    const SkeletonPose& AppliedPose() const { return applied_; }
    const SkeletonPose& MeshPose() const { return mesh_; }
    int RebuildCount() const { return rebuilds_; }
    int UpdateCount() const { return updates_; }

    void Advance(float deltaTime) override;

private:
    std::shared_ptr<const SkeletonAsset> data_;
    std::unique_ptr<SkeletonTracks> tracks_;
    SkeletonSlotSet slots_;
    SkeletonPose applied_;
    SkeletonPose mesh_;
    float timeScale_ = 1;
    SkeletonOffscreenUpdate offscreen_ = SkeletonOffscreenUpdate::Full;
    int rebuilds_ = 0;
    int updates_ = 0;
};

// The renderer of a skeleton's mesh: a world renderer (sorting layer and order) whose bounds
// are those of the skeleton data on its object, or its own when there is none.
class SkeletonMeshRenderer final : public scene::Cloneable<SkeletonMeshRenderer, scene::Renderer> {
public:
    scene::Rect Bounds() const;
    void SetBounds(scene::Rect bounds) { bounds_ = bounds; }

private:
    scene::Rect bounds_{-50, 0, 100, 200};
};

}  // namespace tapcast::platform::skeleton
