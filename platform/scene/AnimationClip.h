#pragma once
// Clip animations as data: a named clip with a duration (from the scene's or a template's
// data), looping or not, with named events at times and float tracks (keyframes, linear
// between keys, held outside them) that owners bind to properties by name. ClipPlayer plays
// one clip over frame time; the animator and the clip-animation component share it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/UiEvent.h"

namespace tapcast::platform::scene {

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct CurveKey {
    float time = 0;
    float value = 0;
};

struct ClipTrack {
    std::string property;
    std::vector<CurveKey> keys;  // by time
    float Evaluate(float time) const;
};

struct AnimationClipData {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<ClipEvent> events;
    std::vector<ClipTrack> tracks;
};

// What a playing clip reports: an event of the clip by name, or the end of a pass (each loop
// of a looping clip, the one end of another).
struct AnimationEvent {
    std::string_view source;  // the animator state's or the clip's name
    std::string_view name;    // the event's name; empty for an end
    int layer = 0;
    bool isEnd = false;
};

// The events and property bindings of an animating component.
class AnimationOutputs {
public:
    UiEvent<const AnimationEvent&>& Events() { return events_; }
    // Tracks of that property name write through `sink`.
    void BindProperty(std::string property, std::function<void(float)> sink);
    void UnbindProperty(std::string_view property);
    void ApplyTracks(const AnimationClipData& clip, float clipTime) const;

private:
    UiEvent<const AnimationEvent&> events_;
    std::vector<std::pair<std::string, std::function<void(float)>>> bindings_;
};

class ClipPlayer {
public:
    // Non-looping clips end their playing at their end (clip components) or hold there with
    // the time running on (animator states), as `stopAtEnd` says.
    explicit ClipPlayer(bool stopAtEnd) : stopAtEnd_(stopAtEnd) {}

    void Play(const AnimationClipData* clip, float normalizedTime = 0);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    const AnimationClipData* Clip() const { return clip_; }
    float Time() const { return time_; }
    // Time over duration; past 1 after the end (and for later loops). A clip of no duration
    // reads 1 once it has advanced.
    float NormalizedTime() const;

    // Moves on by `delta` seconds, writes the tracks at the new time, then reports the events
    // and ends passed through `outputs`. `layer` is only passed through.
    void Advance(float delta, AnimationOutputs& outputs, int layer);

private:
    void EmitEvents(float from, float to, bool includeFrom, AnimationOutputs& outputs, int layer);
    float ClipTime() const;

    const AnimationClipData* clip_ = nullptr;
    float time_ = 0;
    int passes_ = 0;  // ends reported of a looping clip
    bool playing_ = false;
    bool started_ = false;
    bool endReported_ = false;
    bool stopAtEnd_;
};

}  // namespace tapcast::platform::scene
