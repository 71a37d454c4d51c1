/*
 * Forwards sound requests to one audio source, with playback and stopping gated on the source
 * being set and enabled, while volume and the enabled flag still change on a disabled source.
 */
#include "features/audio/Services/AudioSourceDisableable.h"

namespace tapcast::features {

bool AudioSourceDisableable::IsSourceEnabled() const { return _source != nullptr && _source->Enabled(); }

void AudioSourceDisableable::SetSourceEnabled(bool enabled) {
    if (_source != nullptr) _source->SetEnabled(enabled);
}

// Without a source the volume reads as 0.
float AudioSourceDisableable::Volume() const { return _source != nullptr ? _source->Volume() : 0.f; }

void AudioSourceDisableable::SetVolume(float volume) {
    if (_source != nullptr) _source->SetVolume(volume);
}

void AudioSourceDisableable::Play() {
    if (IsSourceEnabled()) _source->Play();
}

void AudioSourceDisableable::PlayDelayed(double seconds) {
    if (IsSourceEnabled()) _source->PlayDelayed(seconds);
}

void AudioSourceDisableable::Stop() {
    if (IsSourceEnabled()) _source->Stop();
}

}  // namespace tapcast::features
