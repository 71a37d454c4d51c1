#pragma once
// A particle system as state: while emitting it makes particles at its emission rate (per
// second of scaled time), each living its start lifetime. A non-looping one stops emitting
// after its duration. IsPlaying is true from Play until Stop, or, for a system that ran out
// its duration, until its last particle died; IsAlive while it plays or particles live.
// Stop lets live particles finish unless asked to clear them. With children, the call goes
// to the systems below it too.

#include <vector>

#include "platform/scene/AnimatedComponent.h"

namespace tapcast::platform::scene {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem final : public Cloneable<ParticleSystem, AnimatedComponent> {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float StartLifetime() const { return lifetime_; }
    void SetStartLifetime(float seconds) { lifetime_ = seconds; }
    float EmissionRate() const { return rate_; }
    void SetEmissionRate(float perSecond) { rate_ = perSecond; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count < 0 ? 0 : count; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsStopped() const { return !playing_ && ParticleCount() == 0; }
    bool IsAlive() const { return playing_ || ParticleCount() > 0; }
    int ParticleCount() const { return static_cast<int>(deaths_.size() - head_); }
    // Seconds since the last Play.
    float Time() const { return time_; }

    void Advance(float deltaTime) override;

private:
    void OnEnable() override;
    template <class Call>
    void ForSystems(bool withChildren, Call&& call);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void ClearSelf();

    float duration_ = 5;
    bool loop_ = true;
    float lifetime_ = 1;
    float rate_ = 10;
    int maxParticles_ = 1000;
    bool playOnAwake_ = true;
    bool awakePlayed_ = false;

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    double clock_ = 0;
    double toEmit_ = 0;
    // Death times in order; the live ones are from head_ on.
    std::vector<double> deaths_;
    std::size_t head_ = 0;
};

}  // namespace tapcast::platform::scene
