/*
 * Advances a skeleton's tracks, turns them into a pose and records it as the mesh, and gives a
 * renderer the bounds of the skeleton beside it.
 */
#include "platform/skeleton/SkeletonPlayer.h"

#include "platform/scene/SceneObject.h"

namespace tapcast::platform::skeleton {

SkeletonPlayer::SkeletonPlayer() : tracks_(std::make_unique<SkeletonTracks>()) {}

SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other)
    : Cloneable(other),
      data_(other.data_),
      tracks_(std::make_unique<SkeletonTracks>(other.data_)),
      slots_(other.data_),
      timeScale_(other.timeScale_),
      offscreen_(other.offscreen_) {}

SkeletonPlayer::~SkeletonPlayer() = default;

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonAsset> data) {
    data_ = std::move(data);
    // timeScale_, offscreen_ and both counters survive new data.
    tracks_ = std::make_unique<SkeletonTracks>(data_);
    slots_ = SkeletonSlotSet(data_);
    applied_.tracks.clear();
    mesh_.tracks.clear();
}

void SkeletonPlayer::Update(float delta) {
    ++updates_;
    tracks_->Update(delta);
}

void SkeletonPlayer::Apply() { tracks_->Apply(applied_); }

void SkeletonPlayer::RebuildMesh() {
    mesh_.CopyFrom(applied_);
    ++rebuilds_;
}

void SkeletonPlayer::Advance(float deltaTime) {
    // Scaling happens only here, so a direct Update takes its delta as given; at scale 0.5, 0.02 s
    // becomes 0.01.
    Update(deltaTime * timeScale_);
    Apply();
    RebuildMesh();
}

scene::Rect SkeletonMeshRenderer::Bounds() const {
    // bounds_ also serves while the player has no data.
    if (const auto* player = GetComponent<SkeletonPlayer>(); player != nullptr && player->Data()) return player->Data()->Bounds();
    return bounds_;
}

}  // namespace tapcast::platform::skeleton
