#pragma once
// The looping background music and its fades: a target volume reached at a fixed fraction
// of the full volume per second of scaled time.

#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"

namespace tapcast::features {

class AudioBackgroundMusic final : public platform::scene::Behaviour {
public:
    void SetSource(platform::AudioSource& source) { _source = &source; }
    platform::AudioSource* Source() const { return _source; }

    // The source's volume becomes the full volume the first time only: a fade running at a
    // later initialisation would otherwise lower it for good.
    void Init(float volumeChangeSpeed);
    void Turn(bool on);
    void TransitTo(float volume);
    void TransitVolumeToMax() { TransitTo(_maxVolume); }
    void TransitVolumeTo(float percentOfMaxVolume) { TransitTo(_maxVolume * percentOfMaxVolume); }

    float MaxVolume() const { return _maxVolume; }
    float TransitVolume() const { return _transitVolume; }
    bool IsTransition() const { return _isTransition; }

    void Update() override;

private:
    platform::AudioSource* _source = nullptr;
    float _volumeChangeSpeed = 0;
    float _maxVolume = 1;
    float _transitVolume = 0;
    bool _isTransition = false;
    bool _isMaxVolumeTaken = false;
};

}  // namespace tapcast::features
