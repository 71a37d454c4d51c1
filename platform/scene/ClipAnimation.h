#pragma once
// The clip-animation component: named clips (from data), one playing at a time, a default
// clip, optionally played when it is first enabled. A non-looping clip stops at its end.
// It advances only while active and enabled; its playing state is kept meanwhile.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AnimatedComponent.h"
#include "platform/scene/AnimationClip.h"

namespace tapcast::platform::scene {

class ClipAnimation final : public Cloneable<ClipAnimation, AnimatedComponent> {
public:
    ClipAnimation() = default;
    ClipAnimation(const ClipAnimation& other);

    // Replaces a clip of the same name.
    void AddClip(AnimationClipData clip);
    // The same, sharing a clip (of a template) with its other users.
    void AddClip(std::shared_ptr<const AnimationClipData> clip);
    const AnimationClipData* GetClip(std::string_view name) const;
    std::size_t ClipCount() const { return clips_.size(); }
    const std::string& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    // From the start; false (nothing changes) for an unknown clip or without a default.
    bool Play();
    bool Play(std::string_view name);
    void Stop() { player_.Stop(); }
    bool IsPlaying() const { return player_.IsPlaying(); }
    bool IsPlaying(std::string_view name) const;
    // The last clip played and how many plays there were.
    const std::string& LastPlayed() const { return lastPlayed_; }
    int PlayCount() const { return playCount_; }
    float NormalizedTime() const { return player_.NormalizedTime(); }

    UiEvent<const AnimationEvent&>& OnAnimationEvent() { return outputs_.Events(); }
    void BindProperty(std::string property, std::function<void(float)> sink) { outputs_.BindProperty(std::move(property), std::move(sink)); }

    void Advance(float deltaTime) override { player_.Advance(deltaTime, outputs_, 0); }

private:
    void OnEnable() override;

    std::vector<std::shared_ptr<const AnimationClipData>> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = false;
    bool autoPlayed_ = false;
    ClipPlayer player_{true};
    std::string lastPlayed_;
    int playCount_ = 0;
    AnimationOutputs outputs_;
};

}  // namespace tapcast::platform::scene
