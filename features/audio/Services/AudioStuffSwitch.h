#pragma once
// The equipment-switch sound: one of its clips at random, each heard once per cycle, played
// as an overlapping one-shot.

#include <vector>

#include "features/audio/Services/AudioClipsCycle.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace tapcast::features {

class AudioStuffSwitch final : public platform::scene::Component {
public:
    void Setup(std::vector<platform::AudioClipRef> clips, platform::AudioSource& audioSingle) {
        _clips = std::move(clips);
        _audioSingle = &audioSingle;
    }
    platform::AudioSource* Source() const { return _audioSingle; }
    const std::vector<int>& ClipsIndexes() const { return _cycle.Remaining(); }

    void Turn(bool on);
    // Silent on a disabled source, which also keeps the cycle where it was.
    void PlaySingleSwitch();

private:
    std::vector<platform::AudioClipRef> _clips;
    platform::AudioSource* _audioSingle = nullptr;
    AudioClipsCycle _cycle;
};

}  // namespace tapcast::features
