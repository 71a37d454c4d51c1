#pragma once
// The skeleton component of a UI element (a character drawn in a popup): a skeleton's data,
// its slots and its animation tracks, as SkeletonPlayer holds them for the world. In the
// frame's animation phase, while active and enabled, it advances its tracks by the scaled
// delta, applies them and rebuilds its mesh; a popup's canvas being off does not stop it.
//
//   graphic.SetSkeletonData(data);             // re-initialised: tracks cleared, slots empty
//   graphic.ClearTracks(); graphic.SetToSetupPose(); graphic.Update(0); graphic.RebuildMesh();
//   SkeletonEntry e = graphic.SetAnimation(0, "idle", true);   // replaces what played
//   graphic.SetAttachment("hair", "hair_a0_t1"); graphic.RebuildMesh();
//
// The stand-in draws no mesh: the element's own picture stands for it, and a rebuild records
// the applied pose and the slots and counts itself. Without data it holds no slots, plays
// nothing and refuses attachments (std::out_of_range, as an unknown slot).

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/AnimatedComponent.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "platform/skeleton/SkeletonSlotSet.h"
#include "platform/skeleton/SkeletonTracks.h"

namespace tapcast::platform::skeleton {

class SkeletonGraphic final : public scene::Cloneable<SkeletonGraphic, scene::AnimatedComponent> {
public:
    SkeletonGraphic();
    // The same data; tracks, slots and pose of its own, fresh.
    SkeletonGraphic(const SkeletonGraphic& other);
    ~SkeletonGraphic() override;

    // Assigning (also the same data again) re-initialises the skeleton.
    void SetSkeletonData(std::shared_ptr<const SkeletonAsset> data);
    const std::shared_ptr<const SkeletonAsset>& SkeletonData() const { return data_; }
    // Tracks cleared (their handles read as replaced), every slot empty, no pose.
    void Initialize();

    SkeletonTracks& Tracks() { return *tracks_; }
    const SkeletonTracks& Tracks() const { return *tracks_; }
    SkeletonSlotSet& Slots() { return slots_; }
    const SkeletonSlotSet& Slots() const { return slots_; }

    // Throws std::out_of_range for an animation the data does not hold.
    SkeletonEntry SetAnimation(int track, std::string_view name, bool loop) { return tracks_->SetAnimation(track, name, loop); }
    SkeletonEntry GetCurrent(int track) const { return tracks_->GetCurrent(track); }
    void ClearTracks() { tracks_->ClearTracks(); }
    // The pose of no animation: what the skeleton shows before any plays.
    void SetToSetupPose() { applied_.tracks.clear(); }
    // Throws std::out_of_range naming the slot and the attachment when either is unknown.
    void SetAttachment(std::string_view slot, std::string_view attachment) { slots_.SetAttachment(slot, attachment); }

    // Advances the tracks by `delta` seconds (0 allowed), whether or not the component is on.
    void Update(float delta);
    void Apply() { tracks_->Apply(applied_); }
    // The mesh shows the applied pose and the slots as they are now.
    void RebuildMesh();

    const SkeletonPose& AppliedPose() const { return applied_; }
    const SkeletonPose& MeshPose() const { return mesh_; }
    // The slots as the last rebuild showed them.
    const std::vector<SkeletonSlotView>& MeshSlots() const { return meshSlots_; }
    int RebuildCount() const { return rebuilds_; }

    void Advance(float deltaTime) override;

private:
    std::shared_ptr<const SkeletonAsset> data_;
    std::unique_ptr<SkeletonTracks> tracks_;
    SkeletonSlotSet slots_;
    SkeletonPose applied_;
    SkeletonPose mesh_;
    std::vector<SkeletonSlotView> meshSlots_;
    int rebuilds_ = 0;
};

}  // namespace tapcast::platform::skeleton
