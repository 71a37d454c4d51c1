/*
 * Gives callers the handle side of the tween engine. Options and queries look up the slot behind
 * the handle and read or write it directly; a handle whose animation is gone finds no slot, so
 * options change nothing and queries return false or 0. Controls and sequence building are passed
 * to the engine, which repeats the lookup and refuses tweens that belong to a sequence. Options
 * that would change the length or start of a nested tween are refused here, since its sequence
 * worked out its placement from them when it joined.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/tween/TweenEngine.h"

namespace tapcast::platform {
namespace {

const char* const kNestedTiming = "A tween inside a sequence keeps the timing it joined with.";

}  // namespace

// ---- options ----------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease, double overshoot) {
    if (auto* s = TweenEngine::SlotOf(*this)) {
        s->ease = ease;
        s->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (auto* s = TweenEngine::SlotOf(*this)) {
        if (s->nested) throw std::logic_error(kNestedTiming);
        // A negative, infinite or NaN delay counts as no delay.
        s->delay = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
        // Before the start the count begins again with the new delay. Once the animation has
        // started, the new value is just stored, and applies when a restart or rewind brings the
        // delay back.
        if (!s->locked) {
            s->delayElapsed = 0;
            s->delayDone = s->delay <= 0;
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* s = TweenEngine::SlotOf(*this)) {
        if (s->nested) throw std::logic_error(kNestedTiming);
        // Any negative count means endless, and 0 is raised to 1, so the engine can divide the
        // cases by sign alone.
        s->loops = loops < 0 ? kInfiniteLoops : std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* s = TweenEngine::SlotOf(*this)) s->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* s = TweenEngine::SlotOf(*this)) {
        s->relative = relative;
        // Relative and shortest are two ways to work out the end value; a tween uses one of them,
        // so choosing relative drops the other.
        if (relative) s->shortest = false;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    auto* s = TweenEngine::SlotOf(*this);
    // Setting the same value twice must stop here: a second pass would move the duration, by then
    // 0, into the speed.
    if (s == nullptr || s->sequence || s->speedBased == speedBased) return *this;
    if (s->nested) throw std::logic_error(kNestedTiming);
    if (s->captured) return *this;  // its duration is already known
    s->speedBased = speedBased;
    if (speedBased) {
        // The number given as duration becomes the speed, and the duration stays 0 until the
        // engine captures the start value: 200 units at speed 100 then take 2 s.
        s->speed = s->duration;
        s->duration = 0;
    } else {
        s->duration = s->speed;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    // Replaces the callback set before; an animation holds one of each kind.
    if (auto* s = TweenEngine::SlotOf(*this)) s->onStart = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (auto* s = TweenEngine::SlotOf(*this)) s->onComplete = std::move(call);
    return *this;
}

Tween& Tween::OnRewind(std::function<void()> call) {
    if (auto* s = TweenEngine::SlotOf(*this)) s->onRewind = std::move(call);
    return *this;
}

// ---- controls ---------------------------------------------------------------------------

void Tween::Play() {
    // The engine checks the handle itself, so a stale handle does nothing there, while a tween
    // inside a sequence makes it throw.
    if (engine_ != nullptr) engine_->Play(*this);
}
void Tween::Pause() {
    if (engine_ != nullptr) engine_->Pause(*this);
}
void Tween::PlayForward() {
    if (engine_ != nullptr) engine_->PlayForward(*this);
}
void Tween::PlayBackward() {
    if (engine_ != nullptr) engine_->PlayBackward(*this);
}
void Tween::Restart(bool includeDelay) {
    if (engine_ != nullptr) engine_->Restart(*this, includeDelay);
}
void Tween::Rewind() {
    if (engine_ != nullptr) engine_->Rewind(*this);
}
void Tween::Complete() {
    if (engine_ != nullptr) engine_->Complete(*this);
}
void Tween::Kill(bool complete) {
    if (engine_ != nullptr) engine_->Kill(*this, complete);
}
void Tween::Goto(double seconds, bool andPlay) {
    if (engine_ != nullptr) engine_->Goto(*this, seconds, andPlay);
}

// ---- queries ----------------------------------------------------------------------------

bool Tween::IsActive() const { return TweenEngine::SlotOf(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const auto* s = TweenEngine::SlotOf(*this);
    // A nested tween reads as not playing even while its sequence moves it.
    return s != nullptr && !s->nested && s->playing;
}

bool Tween::IsAtStart() const {
    const auto* s = TweenEngine::SlotOf(*this);
    // A slot was found, so engine_ cannot be null here.
    return s != nullptr && engine_->AtStart(*s);
}

bool Tween::IsComplete() const {
    const auto* s = TweenEngine::SlotOf(*this);
    return s != nullptr && s->complete;
}

bool Tween::IsBackwards() const {
    const auto* s = TweenEngine::SlotOf(*this);
    return s != nullptr && s->backwards;
}

bool Tween::IsInSequence() const {
    const auto* s = TweenEngine::SlotOf(*this);
    return s != nullptr && s->nested;
}

double Tween::Position() const {
    const auto* s = TweenEngine::SlotOf(*this);
    return s != nullptr ? s->u : 0;
}

double Tween::Elapsed() const {
    const auto* s = TweenEngine::SlotOf(*this);
    // In loop 2 (counted from 0) of a 0.5 s animation, 0.1 s in, this is 2 * 0.5 + 0.1 = 1.1.
    return s != nullptr ? static_cast<double>(s->cycle) * s->duration + s->u : 0;
}

double Tween::Duration(bool includeLoops) const {
    const auto* s = TweenEngine::SlotOf(*this);
    if (s == nullptr) return 0;
    if (!includeLoops) return s->duration;
    // Endless loops of zero length still add up to 0, not infinity.
    if (s->loops < 0) return s->duration > 0 ? std::numeric_limits<double>::infinity() : 0;
    return s->duration * s->loops;
}

std::int64_t Tween::CompletedLoops() const {
    const auto* s = TweenEngine::SlotOf(*this);
    if (s == nullptr) return 0;
    // At its end an animation stands in its last loop, not past it: three loops finish with cycle
    // 2, so the full count is returned instead.
    return s->complete && s->loops > 0 ? s->loops : s->cycle;
}

// ---- sequences --------------------------------------------------------------------------

Sequence& Sequence::Append(const Tween& tween) {
    auto* s = TweenEngine::SlotOf(*this);
    // The slot is looked up first because the current duration is the place where the new item
    // goes.
    if (s != nullptr) engine_->AddItem(*this, s->duration, &tween, nullptr, false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // The 0 is a placeholder: with join set, the engine takes the start of the item added last.
    if (engine_ != nullptr) engine_->AddItem(*this, 0, &tween, nullptr, true);
    return *this;
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
    if (engine_ != nullptr) engine_->AddItem(*this, at, &tween, nullptr, false);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (engine_ != nullptr) engine_->AppendInterval(*this, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    auto* s = TweenEngine::SlotOf(*this);
    if (s != nullptr) engine_->AddItem(*this, s->duration, nullptr, std::move(call), false);
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> call) {
    if (engine_ != nullptr) engine_->AddItem(*this, at, nullptr, std::move(call), false);
    return *this;
}

}  // namespace tapcast::platform
