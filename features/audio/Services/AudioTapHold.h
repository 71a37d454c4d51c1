#pragma once
// The clicks of a tap-and-hold: one at the start, then one per particle of the hold effect's
// emission (clicks per second = particles per second), each a random clip of the cycle.
// Silent while a fireboost is active.

#include <vector>

#include "features/audio/Services/AudioClipsCycle.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ParticleSystem.h"

namespace tapcast::features {

class AudioTapHold final : public platform::scene::Behaviour {
public:
    void Setup(std::vector<platform::AudioClipRef> clips, platform::scene::ParticleSystem& ps,
               platform::AudioSource& audio) {
        _clips = std::move(clips);
        _ps = &ps;
        _audio = &audio;
    }
    platform::AudioSource* Source() const { return _audio; }

    void Turn(bool on);
    void OnHoldStarted();
    void OnHoldStopped() { _isHolding = false; }
    void SetFireboostActive(bool active) { _isFireboostActive = active; }
    void PlaySound();

    bool IsHolding() const { return _isHolding; }
    bool IsFireboostActive() const { return _isFireboostActive; }
    double DeltaTime() const { return _deltaTime; }

    void Update() override;

private:
    std::vector<platform::AudioClipRef> _clips;
    platform::scene::ParticleSystem* _ps = nullptr;
    platform::AudioSource* _audio = nullptr;
    double _deltaTime = 0;
    AudioClipsCycle _cycle;
    double _audioNextTime = 0;
    bool _isHolding = false;
    bool _isFireboostActive = false;
};

}  // namespace tapcast::features
