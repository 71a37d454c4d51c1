/*
 * Models particles as nothing but death times on the system's own clock. Advance moves that clock,
 * retires the dead, emits new particles and then settles the playing and emitting flags. Play,
 * Stop and Clear change the same state between frames, on this system alone or on those found from
 * its owner down.
 */
#include "platform/scene/ParticleSystem.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace tapcast::platform::scene {

// Copies the settings only: the copy has no particles, is not playing and can still play on its
// own first enable.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other),
      duration_(other.duration_),
      loop_(other.loop_),
      lifetime_(other.lifetime_),
      rate_(other.rate_),
      maxParticles_(other.maxParticles_),
      playOnAwake_(other.playOnAwake_) {}

template <class Call>
void ParticleSystem::ForSystems(bool withChildren, Call&& call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    Owner().ForEachComponentInChildren<ParticleSystem>(true, [&](ParticleSystem& p) { call(p); });
}

void ParticleSystem::Play(bool withChildren) { ForSystems(withChildren, [](ParticleSystem& p) { p.PlaySelf(); }); }

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSystems(withChildren, [&](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) { ForSystems(withChildren, [](ParticleSystem& p) { p.ClearSelf(); }); }

void ParticleSystem::PlaySelf() {
    if (playing_ && emitting_) return;
    if (!playing_) {
        time_ = 0;
        toEmit_ = 0;
    }
    playing_ = true;
    emitting_ = true;
    // Room for the whole limit up front means the pushes in Advance need not reallocate while the
    // limit stays the same.
    if (deaths_.capacity() < static_cast<std::size_t>(maxParticles_)) deaths_.reserve(static_cast<std::size_t>(maxParticles_));
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ClearSelf();
}

void ParticleSystem::ClearSelf() {
    deaths_.clear();
    head_ = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_ && !awakePlayed_) {
        // Set once, so disabling and enabling the component again does not restart it.
        awakePlayed_ = true;
        PlaySelf();
    }
}

void ParticleSystem::Advance(float deltaTime) {
    clock_ += deltaTime;
    while (head_ < deaths_.size() && deaths_[head_] <= clock_ + 1e-9) ++head_;
    // With no particle left alive, the dead entries can go at once and the capacity stays.
    if (head_ == deaths_.size()) {
        deaths_.clear();
        head_ = 0;
    }
    if (emitting_) {
        time_ += deltaTime;
        toEmit_ += static_cast<double>(rate_) * deltaTime;
        // Slack: 6 frames of 1/60 s at 10 per second make the one particle they stand for.
        const auto count = static_cast<long>(std::floor(toEmit_ + 1e-9));
        // The fraction carries over: at 10 per second, a frame of 0.25 s owes 2.5, makes 2 and
        // keeps 0.5 for the next.
        toEmit_ -= static_cast<double>(count);
        for (long i = 0; i < count; ++i) {
            // Particles over the limit are dropped, not postponed, since their count has already
            // left toEmit_.
            if (ParticleCount() >= maxParticles_) break;
            // The list is full but starts with dead entries; removing them makes room without
            // growing the storage.
            if (head_ > 0 && deaths_.size() == deaths_.capacity()) {
                deaths_.erase(deaths_.begin(), deaths_.begin() + static_cast<std::ptrdiff_t>(head_));
                head_ = 0;
            }
            deaths_.push_back(clock_ + lifetime_);
        }
        if (!loop_ && time_ + 1e-6f >= duration_) emitting_ = false;
    } else if (playing_ && !loop_) {
        time_ += deltaTime;
    }
    // A system that ran out its duration stops with its last particle.
    if (playing_ && !emitting_ && ParticleCount() == 0) playing_ = false;
}

}  // namespace tapcast::platform::scene
