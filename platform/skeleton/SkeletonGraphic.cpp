/*
 * Keeps a skeleton's tracks, slots and poses in step for a UI element, from assigned data to the
 * recorded mesh.
 */
#include "platform/skeleton/SkeletonGraphic.h"

namespace tapcast::platform::skeleton {

SkeletonGraphic::SkeletonGraphic() : tracks_(std::make_unique<SkeletonTracks>()) {}

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Cloneable(other), data_(other.data_), tracks_(std::make_unique<SkeletonTracks>(other.data_)), slots_(other.data_) {}

SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonAsset> data) {
    data_ = std::move(data);
    Initialize();
}

void SkeletonGraphic::Initialize() {
    // A new object replaces the old one, so references taken from Tracks() earlier no longer hold;
    // rebuilds_ keeps its count.
    tracks_ = std::make_unique<SkeletonTracks>(data_);
    slots_ = SkeletonSlotSet(data_);
    applied_.tracks.clear();
    mesh_.tracks.clear();
    meshSlots_.clear();
}

void SkeletonGraphic::Update(float delta) { tracks_->Update(delta); }

void SkeletonGraphic::RebuildMesh() {
    // A copy, so later changes to the applied pose stay out of the mesh until the next rebuild.
    mesh_.CopyFrom(applied_);
    meshSlots_.resize(slots_.Count());
    for (std::size_t i = 0; i < slots_.Count(); ++i) meshSlots_[i] = slots_.At(i);
    ++rebuilds_;
}

void SkeletonGraphic::Advance(float deltaTime) {
    Update(deltaTime);
    Apply();
    RebuildMesh();
}

}  // namespace tapcast::platform::skeleton
