/*
 * Keeps a list of shared, read-only clips, looked up by name, and hands the chosen one to the
 * player that Advance drives.
 */
#include "platform/scene/ClipAnimation.h"

namespace tapcast::platform::scene {

// Copies only the clip list and the settings. The player, the play records, the outputs and
// autoPlayed_ start afresh, so a copy still plays automatically when it is first enabled itself.
ClipAnimation::ClipAnimation(const ClipAnimation& other)
    : Cloneable(other), clips_(other.clips_), defaultClip_(other.defaultClip_), playAutomatically_(other.playAutomatically_) {}

void ClipAnimation::AddClip(AnimationClipData clip) { AddClip(std::make_shared<const AnimationClipData>(std::move(clip))); }

void ClipAnimation::AddClip(std::shared_ptr<const AnimationClipData> shared) {
    if (!shared) return;
    for (auto& c : clips_) {
        if (c->name == shared->name) {
            // A playing copy of the old one keeps playing the old data.
            c = std::move(shared);
            return;
        }
    }
    clips_.push_back(std::move(shared));
}

const AnimationClipData* ClipAnimation::GetClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c.get();
    return nullptr;
}

bool ClipAnimation::Play() { return !defaultClip_.empty() && Play(defaultClip_); }

bool ClipAnimation::Play(std::string_view name) {
    const AnimationClipData* clip = GetClip(name);
    if (clip == nullptr) return false;
    player_.Play(clip);
    lastPlayed_ = clip->name;
    ++playCount_;
    return true;
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    return player_.IsPlaying() && player_.Clip() != nullptr && player_.Clip()->name == name;
}

void ClipAnimation::OnEnable() {
    if (playAutomatically_ && !autoPlayed_) {
        // Never cleared, so enabling the component again does not restart the clip. It is spent
        // even when there is no default clip to play.
        autoPlayed_ = true;
        Play();
    }
}

}  // namespace tapcast::platform::scene
