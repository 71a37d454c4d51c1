#pragma once
// An audio source of the scene as recorded state: its clip, volume, loop flag and enabled
// flag, whether its clip is playing and where, and an ordered record of every request
// (play, delayed play, stop, one-shot) with the volume at that moment, for tests to read.
// The record keeps the latest kRecordedCallsMax requests, so a long session does not grow it.
//
// Time runs with the scene's animation phase (scaled delta): a delayed play starts when its
// delay has run out, a clip that does not loop stops at its end. Play requests on a source
// that is not active and enabled are refused with a console warning, as the engine does;
// disabling the source stops whatever it plays. A source set to play on awake starts its clip
// each time it becomes active and enabled (the background music), as a scene source does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/AnimatedComponent.h"

namespace tapcast::platform {

enum class AudioSourceCallKind { Play, PlayDelayed, Stop, PlayOneShot };

struct AudioSourceCall {
    AudioSourceCallKind Kind = AudioSourceCallKind::Play;
    std::string ClipId;          // the main clip, or the one-shot's clip
    float Volume = 0;            // the source's volume at the call (times the one-shot's scale)
    double Delay = 0;            // PlayDelayed only
    std::uint64_t Frame = 0;     // the host's frame count at the call
    bool Refused = false;        // the source was not active and enabled

    bool operator==(const AudioSourceCall&) const = default;
};

class AudioSource final : public scene::Cloneable<AudioSource, scene::AnimatedComponent> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const AudioClipRef& Clip() const { return clip_; }
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
    // Clamped to [0, 1].
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool PlayOnAwake() const { return playOnAwake_; }
    // Also plays at once when the source is active and enabled already.
    void SetPlayOnAwake(bool on);

    void Play();
    void PlayDelayed(double seconds);
    void Stop();
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);

    // The main clip is sounding (a delayed play counts from its start on).
    bool IsPlaying() const { return playing_; }
    // A delayed play is waiting for its start.
    bool IsScheduled() const { return scheduled_; }
    // Seconds into the main clip.
    double PlaybackTime() const { return position_; }
    // How many times the main clip started, delayed starts included.
    int StartCount() const { return starts_; }

    static constexpr std::size_t kRecordedCallsMax = 512;

    // The latest requests, oldest first (at most kRecordedCallsMax).
    const std::vector<AudioSourceCall>& Calls() const { return calls_; }
    // The clip ids of the one-shots, in order.
    std::vector<std::string> OneShotClipIds() const;
    void ClearCalls() { calls_.clear(); }

    void Advance(float deltaTime) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    AudioSourceCall& Record(AudioSourceCallKind kind, const std::string& clipId, float volume);
    AudioSourceCall& NextCall();
    void StartClip();

    AudioClipRef clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;

    bool playing_ = false;
    bool scheduled_ = false;
    double delayLeft_ = 0;
    double position_ = 0;
    int starts_ = 0;
    std::vector<AudioSourceCall> calls_;
};

}  // namespace tapcast::platform
