/*
 * Plays an intro and a loop as one piece of music, steered by the sounding flag. Starting sets the
 * flag and plays if the loop source is enabled; stopping only clears it, and Update then fades the
 * loop and stops both sources.
 */
#include "features/audio/Services/AudioFireboost.h"

#include "platform/frame/FrameHost.h"

namespace tapcast::features {

void AudioFireboost::Init(float volumeChangeSpeed) {
    _volumeChangeSpeed = volumeChangeSpeed;
    if (!_isMaxVolumeTaken && _audioIntro != nullptr) {
        _boostMaxVolume = _audioIntro->Volume();
        _isMaxVolumeTaken = true;
    }
}

void AudioFireboost::Turn(bool on) {
    if (_audioIntro == nullptr || _audioLoop == nullptr) return;
    _audioIntro->SetEnabled(on);
    _audioLoop->SetEnabled(on);
    // A boost begun while the music was off has only set the flag, so it is heard from here,
    // starting with the intro.
    if (on && _isSounding) StartSound();
}

void AudioFireboost::FireboostStart() {
    if (_isSounding) return;
    _isSounding = true;
    if (_audioLoop != nullptr && _audioLoop->Enabled()) StartSound();
}

void AudioFireboost::StartSound() {
    // The previous fade left the loop at a lower volume, down to 0.
    _audioLoop->SetVolume(_boostMaxVolume);
    _audioIntro->Play();
    const double introLength = _audioIntro->Clip() ? _audioIntro->Clip()->Length : 0.0;
    // A 4 s intro delays the loop by 3.7 s.
    _audioLoop->PlayDelayed(introLength - kLoopLeadSecs);
}

void AudioFireboost::Update() {
    if (_isSounding || _audioLoop == nullptr || _audioLoop->Volume() <= 0) return;
    const float volume = _audioLoop->Volume() - _volumeChangeSpeed * _boostMaxVolume *
                                                   static_cast<float>(platform::FrameHost::Require().DeltaTime());
    if (volume > 0) {
        _audioLoop->SetVolume(volume);
        return;
    }
    _audioLoop->SetVolume(0);
    _audioIntro->Stop();
    _audioLoop->Stop();
}

}  // namespace tapcast::features
