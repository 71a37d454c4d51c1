/*
 * Plays the next clip of the cycle on a single source, checking the enabled flag before the cycle
 * is advanced, so muted requests use up no clip.
 */
#include "features/audio/Services/AudioStuffSwitch.h"

namespace tapcast::features {

void AudioStuffSwitch::Turn(bool on) {
    if (_audioSingle != nullptr) _audioSingle->SetEnabled(on);
}

void AudioStuffSwitch::PlaySingleSwitch() {
    if (_audioSingle == nullptr || !_audioSingle->Enabled()) return;
    const int index = _cycle.Next(static_cast<int>(_clips.size()));
    if (index >= 0) _audioSingle->PlayOneShot(_clips[static_cast<std::size_t>(index)]);
}

}  // namespace tapcast::features
