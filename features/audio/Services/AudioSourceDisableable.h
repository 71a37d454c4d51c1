#pragma once
// One sound of the game on its audio source. The source's enabled flag is the sound switch:
// every request on a disabled source is silent.

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace tapcast::features {

class AudioSourceDisableable final : public platform::scene::Component {
public:
    platform::AudioSource* Source() const { return _source; }
    void SetSource(platform::AudioSource& source) { _source = &source; }

    bool IsSourceEnabled() const;
    void SetSourceEnabled(bool enabled);
    float Volume() const;
    void SetVolume(float volume);

    void Play();
    void PlayDelayed(double seconds);
    void Stop();

private:
    platform::AudioSource* _source = nullptr;
};

}  // namespace tapcast::features
