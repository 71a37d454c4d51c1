/*
 * Plays keyframed clips over frame time. ClipPlayer::Play picks the clip and start time; Advance
 * then moves the time on, writes the tracks through the sinks bound in AnimationOutputs, and
 * reports the events and ends it passed. The player holds a bare pointer to the clip, so the
 * clip's owner has to keep it alive while it is set.
 */
#include "platform/scene/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace tapcast::platform::scene {

namespace {

// Frame deltas in floats do not add up exactly: five frames of 0.1 s reach an end at 0.5 s.
constexpr float kTimeSlack = 1e-5f;

// The moment an event or end counts as reached, a hair early but not below 0: an end at 0.5 is due
// from 0.49999.
float Due(float time) { return std::max(0.0f, time - kTimeSlack); }

}  // namespace

// Needs the keys in time order. Keys (0, 0) and (2, 10) give 2.5 at time 0.5. Of two keys at one
// time, the first gives the value at that time and the last starts the segment after it.
float ClipTrack::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

void AnimationOutputs::BindProperty(std::string property, std::function<void(float)> sink) {
    // Binding again replaces the sink, so a property has at most one.
    UnbindProperty(property);
    bindings_.emplace_back(std::move(property), std::move(sink));
}

void AnimationOutputs::UnbindProperty(std::string_view property) {
    std::erase_if(bindings_, [&](const auto& b) { return b.first == property; });
}

void AnimationOutputs::ApplyTracks(const AnimationClipData& clip, float clipTime) const {
    for (const ClipTrack& track : clip.tracks)
        for (const auto& [property, sink] : bindings_)
            if (property == track.property) sink(track.Evaluate(clipTime));
}

void ClipPlayer::Play(const AnimationClipData* clip, float normalizedTime) {
    clip_ = clip;
    time_ = clip != nullptr ? normalizedTime * clip->duration : 0;
    playing_ = clip != nullptr;
    passes_ = clip != nullptr && clip->loop ? static_cast<int>(std::floor(normalizedTime)) : 0;
    started_ = false;
    endReported_ = false;
}

float ClipPlayer::NormalizedTime() const {
    if (clip_ == nullptr) return 0;
    if (clip_->duration <= 0) return started_ ? 1.0f : 0.0f;
    return time_ / clip_->duration;
}

float ClipPlayer::ClipTime() const {
    if (clip_ == nullptr || clip_->duration <= 0) return 0;
    if (clip_->loop) return std::fmod(time_, clip_->duration);
    return std::min(time_, clip_->duration);
}

// The window is open at `from` and closed at `to`, so steps that meet at an event report it once.
// `includeFrom` closes the left side too, for an event right at the start of a clip or pass.
void ClipPlayer::EmitEvents(float from, float to, bool includeFrom, AnimationOutputs& outputs, int layer) {
    for (const ClipEvent& e : clip_->events) {
        const float due = Due(e.time);
        const bool after = includeFrom ? due >= from : due > from;
        if (after && due <= to) outputs.Events().Invoke(AnimationEvent{clip_->name, e.name, layer, false});
    }
}

void ClipPlayer::Advance(float delta, AnimationOutputs& outputs, int layer) {
    if (!playing_ || clip_ == nullptr) return;
    // Kept: an event listener may play another clip on this player.
    const AnimationClipData* clip = clip_;
    const bool first = !started_;
    started_ = true;
    const float duration = clip->duration;
    const float before = time_;
    time_ += delta;
    // The pose first: the events of this step (an end event above all) see the values the
    // clip reached, as a listener that copies them expects.
    outputs.ApplyTracks(*clip, ClipTime());
    // A clip of no duration reports the events due at 0 and its end once, on its first advance.
    if (duration <= 0) {
        if (!endReported_) {
            endReported_ = true;
            EmitEvents(0, 0, true, outputs, layer);
            if (clip_ == clip) outputs.Events().Invoke(AnimationEvent{clip->name, {}, layer, true});
            if (clip_ == clip && stopAtEnd_) playing_ = false;
        }
        return;
    }
    if (clip->loop) {
        // Each pass through the end is one end; events on the way in time order.
        float from = before;
        bool includeFrom = first;
        // One round per pass touched: a 1 s loop at 0.9 advanced by 1.3 reports 0.9 to 1 and an
        // end, the whole second pass and an end, then 0 to 0.2 of the third.
        while (clip_ == clip) {
            const float passStart = static_cast<float>(passes_) * duration;
            const float passEnd = passStart + duration;
            // An end is taken slightly early, so the time may still lie just before the new pass;
            // that counts as its start.
            const float fromInPass = std::max(0.0f, from - passStart);
            if (time_ < Due(passEnd)) {
                EmitEvents(fromInPass, std::max(0.0f, time_ - passStart), includeFrom, outputs, layer);
                break;
            }
            EmitEvents(fromInPass, duration, includeFrom, outputs, layer);
            if (clip_ != clip) break;
            // Counted before the report, because a listener's Play sets the count afresh and it
            // must not be raised afterwards.
            ++passes_;
            outputs.Events().Invoke(AnimationEvent{clip->name, {}, layer, true});
            from = passEnd;
            includeFrom = true;
        }
    } else {
        if (before < duration || first) EmitEvents(before, std::min(time_, duration), first, outputs, layer);
        if (clip_ == clip && time_ >= Due(duration) && !endReported_) {
            // Set before the report, so that a Play by the listener can clear it for the new run.
            endReported_ = true;
            outputs.Events().Invoke(AnimationEvent{clip->name, {}, layer, true});
            if (clip_ == clip && stopAtEnd_) playing_ = false;
        }
    }
}

}  // namespace tapcast::platform::scene
