/*
 * Paces the clicks of a hold: the start fixes the interval and clicks at once, then Update clicks
 * whenever the due time is reached.
 */
#include "features/audio/Services/AudioTapHold.h"

#include <limits>

#include "platform/frame/FrameHost.h"

namespace tapcast::features {

void AudioTapHold::Turn(bool on) {
    if (_audio != nullptr) _audio->SetEnabled(on);
}

void AudioTapHold::OnHoldStarted() {
    // The interval is computed at the first hold and kept, so later emission changes are not
    // followed; a rate of 8 gives 0.125.
    if (_deltaTime == 0) {
        const float rate = _ps != nullptr ? _ps->EmissionRate() : 0.f;
        // No emission: the start click only.
        _deltaTime = rate > 0 ? 1.0 / rate : std::numeric_limits<double>::infinity();
    }
    _isHolding = true;
    _audioNextTime = platform::FrameHost::Require().Time() + _deltaTime;
    PlaySound();
}

void AudioTapHold::PlaySound() {
    if (_audio == nullptr || !_audio->Enabled() || _isFireboostActive) return;
    const int index = _cycle.Next(static_cast<int>(_clips.size()));
    if (index >= 0) _audio->PlayOneShot(_clips[static_cast<std::size_t>(index)]);
}

void AudioTapHold::Update() {
    if (!_isHolding) return;
    const double now = platform::FrameHost::Require().Time();
    if (now < _audioNextTime) return;
    // Counted from now, so a long frame gives one click, not a burst.
    _audioNextTime = now + _deltaTime;
    PlaySound();
}

}  // namespace tapcast::features
