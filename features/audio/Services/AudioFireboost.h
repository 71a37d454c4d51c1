#pragma once
// The fireboost music: an intro, then a loop started 0.3 s before the intro ends; when the
// boost stops, the loop fades out at a fixed fraction of its full volume per second.

#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"

namespace tapcast::features {

class AudioFireboost final : public platform::scene::Behaviour {
public:
    static constexpr double kLoopLeadSecs = 0.3;

    void SetSources(platform::AudioSource& intro, platform::AudioSource& loop) {
        _audioIntro = &intro;
        _audioLoop = &loop;
    }
    platform::AudioSource* Intro() const { return _audioIntro; }
    platform::AudioSource* LoopSource() const { return _audioLoop; }

    // The intro's volume becomes the full boost volume the first time only.
    void Init(float volumeChangeSpeed);
    void Turn(bool on);
    void FireboostStart();
    void FireboostStop() { _isSounding = false; }

    bool IsSounding() const { return _isSounding; }
    float BoostMaxVolume() const { return _boostMaxVolume; }

    void Update() override;

private:
    void StartSound();

    platform::AudioSource* _audioIntro = nullptr;
    platform::AudioSource* _audioLoop = nullptr;
    float _volumeChangeSpeed = 0;
    bool _isSounding = false;
    float _boostMaxVolume = 1;
    bool _isMaxVolumeTaken = false;
};

}  // namespace tapcast::features
