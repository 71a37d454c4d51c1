/*
 * Keeps the playback state of a source and the record of its requests; time moves only in Advance.
 * A play request is recorded first, which also decides whether it is refused, and only an accepted
 * one changes the playback: it starts the clip at once or waits until Advance has used up the
 * delay. A source is never both playing and scheduled. One-shots leave an entry in the record and
 * nothing else.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::platform {

namespace {

std::uint64_t CurrentFrame() {
    const FrameHost* host = FrameHost::Current();
    return host != nullptr ? host->FrameCount() : 0;
}

const std::string& ClipIdOf(const AudioClipRef& clip) {
    // A static empty string lets a null clip yield a reference that outlives the call.
    static const std::string none;
    return clip ? clip->Id : none;
}

}  // namespace

// A copy takes the settings, not the playback or the record.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_), playOnAwake_(other.playOnAwake_) {}

void AudioSource::SetPlayOnAwake(bool on) {
    playOnAwake_ = on;
    // A clip already playing is not restarted, but a waiting delayed play is replaced by an
    // immediate one.
    if (on && IsActiveAndEnabled() && !playing_) Play();
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

// A full record drops its older half at once, which keeps the cost of a call flat and reuses
// the record's storage.
AudioSourceCall& AudioSource::NextCall() {
    // With a limit of 512, the 513th request drops the oldest 256 and leaves 257 entries.
    if (calls_.size() >= kRecordedCallsMax)
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kRecordedCallsMax / 2));
    AudioSourceCall& call = calls_.emplace_back();
    call = AudioSourceCall{};
    return call;
}

// The result points into calls_, so it is good only until the next request is recorded.
AudioSourceCall& AudioSource::Record(AudioSourceCallKind kind, const std::string& clipId, float volume) {
    AudioSourceCall& call = NextCall();
    call.Kind = kind;
    call.ClipId = clipId;
    call.Volume = volume;
    call.Frame = CurrentFrame();
    if (!IsActiveAndEnabled()) {
        call.Refused = true;
        Console::LogWarning("Can not play a disabled audio source");
    }
    return call;
}

void AudioSource::StartClip() {
    scheduled_ = false;
    delayLeft_ = 0;
    position_ = 0;
    // Without a clip the source ends up idle and the start is not counted.
    playing_ = clip_ != nullptr;
    if (playing_) ++starts_;
}

void AudioSource::Play() {
    if (Record(AudioSourceCallKind::Play, ClipIdOf(clip_), volume_).Refused) return;
    StartClip();
}

void AudioSource::PlayDelayed(double seconds) {
    AudioSourceCall& call = Record(AudioSourceCallKind::PlayDelayed, ClipIdOf(clip_), volume_);
    // Set before the refusal is looked at, so a refused request keeps its delay in the record too.
    call.Delay = seconds;
    if (call.Refused) return;
    if (seconds <= 0) {
        StartClip();
        return;
    }
    // Waiting silences a clip that was still playing.
    playing_ = false;
    scheduled_ = true;
    delayLeft_ = seconds;
}

void AudioSource::Stop() {
    // Bypasses Record, so stopping a disabled source is neither refused nor warned about.
    NextCall() = {AudioSourceCallKind::Stop, ClipIdOf(clip_), volume_, 0, CurrentFrame(), false};
    playing_ = false;
    scheduled_ = false;
    position_ = 0;
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    Record(AudioSourceCallKind::PlayOneShot, ClipIdOf(clip), volume_ * volumeScale);
}

std::vector<std::string> AudioSource::OneShotClipIds() const {
    std::vector<std::string> ids;
    for (const AudioSourceCall& call : calls_)
        if (call.Kind == AudioSourceCallKind::PlayOneShot && !call.Refused) ids.push_back(call.ClipId);
    return ids;
}

void AudioSource::Advance(float deltaTime) {
    double left = deltaTime;
    if (scheduled_) {
        if (left < delayLeft_) {
            delayLeft_ -= left;
            return;
        }
        // The rest of the step counts towards the clip: with 0.25 s of delay left, a step of 0.75
        // s starts it and puts it at 0.5 s.
        left -= delayLeft_;
        StartClip();
    }
    if (!playing_ || clip_ == nullptr) return;
    position_ += left;
    if (position_ < clip_->Length) return;
    // A clip of zero length must not reach the loop below, which would never end. Wrapping keeps
    // the overshoot: 2.5 s into a 2 s clip becomes 0.5 s.
    if (loop_ && clip_->Length > 0) {
        while (position_ >= clip_->Length) position_ -= clip_->Length;
    } else {
        playing_ = false;
        position_ = 0;
    }
}

// Drops a waiting play as well and records no Stop. Nothing resumes on enabling; play on awake
// starts the clip from the beginning.
void AudioSource::OnDisable() {
    playing_ = false;
    scheduled_ = false;
    position_ = 0;
}

}  // namespace tapcast::platform
