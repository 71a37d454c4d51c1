/*
 * Fades a music source towards a requested volume. TransitTo stores the target and raises the
 * transition flag; Update then moves the source's own volume a step per frame and drops the flag
 * on arrival. Init supplies the speed, without which a fade makes no progress.
 */
#include "features/audio/Services/AudioBackgroundMusic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/frame/FrameHost.h"

namespace tapcast::features {

namespace {
// The tolerance is a millionth of the larger value; the tiny absolute floor lets two zeros pass
// the strict comparison.
bool Approximately(float a, float b) {
    const float bound = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < bound;
}
}  // namespace

void AudioBackgroundMusic::Init(float volumeChangeSpeed) {
    _volumeChangeSpeed = volumeChangeSpeed;
    if (!_isMaxVolumeTaken && _source != nullptr) {
        _maxVolume = _source->Volume();
        _isMaxVolumeTaken = true;
    }
}

void AudioBackgroundMusic::Turn(bool on) {
    if (_source != nullptr) _source->SetEnabled(on);
}

void AudioBackgroundMusic::TransitTo(float volume) {
    volume = std::clamp(volume, 0.f, 1.f);  // a source holds no other volume
    if (_source == nullptr || _source->Volume() == volume) return;
    _transitVolume = volume;
    _isTransition = true;
}

void AudioBackgroundMusic::Update() {
    if (!_isTransition || _source == nullptr) return;
    const float volume = _source->Volume();
    if (volume == _transitVolume) {
        _isTransition = false;
        return;
    }
    // With speed 0.5, full volume 0.8 and a frame of 0.1 s the step is 0.04, so a fade from full
    // to silence takes 2 s.
    const float step = _volumeChangeSpeed * _maxVolume * static_cast<float>(platform::FrameHost::Require().DeltaTime());
    // The min and max stop the last step at the target instead of passing it.
    const float next = volume < _transitVolume ? std::min(volume + step, _transitVolume)
                                               : std::max(volume - step, _transitVolume);
    if (Approximately(next, _transitVolume)) {
        _source->SetVolume(_transitVolume);
        _isTransition = false;
    } else {
        _source->SetVolume(next);
    }
}

}  // namespace tapcast::features
