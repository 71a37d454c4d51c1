#pragma once
// Handles to the tween engine's animations. A handle is a small value (engine, slot,
// generation): copying it shares the animation, and once the animation is killed every copy
// reads as inactive and every control on it does nothing, so a widget may keep a handle to a
// one-off tween and kill it later without asking whether it still runs. Handles must not be
// used after their engine is destroyed.
//
// A tween or sequence plays from the first engine step after it is made unless it is paused
// first (that is "created paused"). Start values are read when it first plays and kept:
// Restart returns to them, it does not read them again.
//
// Position is measured on the animation's own clock: Position() inside the current loop,
// Elapsed() over all loops so far; a delay comes before position 0 and is not part of either.
//
// Controls:
//   Play / Pause            resume or hold in the current direction (Play does nothing once complete);
//   PlayForward/Backward    go on towards the end / the start from where it stands; backward
//                           play pauses at the start and calls OnRewind;
//   Restart                 back to the start values and play forward (the delay again unless told);
//   Rewind                  back to the start values, paused (OnRewind when it moved);
//   Complete                to the end of the last loop (of the current loop when the loops are
//                           infinite), running the callbacks on the way, then OnComplete;
//   Kill(false)             stops here: no callback, OnComplete never runs;
//   Goto(t[, play])         to t on its clock without callbacks; with play it then plays forward.
//
// A tween inside a sequence belongs to it: controlling it alone throws std::logic_error.

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace tapcast::platform {

class TweenEngine;

enum class LoopType : std::uint8_t {
    Restart,      // every loop from the start values to the end values
    Yoyo,         // forward, then back, then forward ...
    Incremental,  // every loop goes on from where the last one ended
};

enum class RotateMode : std::uint8_t {
    Shortest,  // to the given angle by the shorter way round (at most half a turn)
    Absolute,  // from the current angle to the given number of degrees, however far
    Relative,  // by the given number of degrees from the current angle
};

inline constexpr int kInfiniteLoops = -1;

class Tween {
public:
    Tween() = default;  // no animation: controls do nothing, queries read inactive

    // Options. Timing options (delay, loops, speed) throw std::logic_error on a tween inside
    // a sequence, whose place in it was fixed when it joined.
    Tween& SetEase(Ease ease, double overshoot = kDefaultOvershoot);
    Tween& SetDelay(double seconds);
    // loops: 1 plays once, n > 1 n times, kInfiniteLoops without end; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Off: the animation stays alive at its end after completing, ready to be replayed.
    Tween& SetAutoKill(bool autoKill);
    // The end value is added to the start value when the tween starts.
    Tween& SetRelative(bool relative = true);
    // The duration given at creation is read as units per second; the real duration follows
    // from the distance once the start value is known. Not for tweens inside sequences.
    Tween& SetSpeedBased(bool speedBased = true);
    // Accepted for the callers that ask for it; slots are always pooled.
    Tween& SetRecyclable(bool recyclable = true) {
        (void)recyclable;
        return *this;
    }
    Tween& OnStart(std::function<void()> call);     // once, when it first plays forward
    Tween& OnComplete(std::function<void()> call);  // when it reaches the end of its last loop
    Tween& OnRewind(std::function<void()> call);    // when it comes back to its start

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackward();
    void Restart(bool includeDelay = true);
    void Rewind();
    void Complete();
    void Kill(bool complete = false);
    void Goto(double seconds, bool andPlay = false);
    void GotoAndPlay(double seconds) { Goto(seconds, true); }

    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsAtStart() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    bool IsInSequence() const;
    double Position() const;
    double Elapsed() const;
    // One loop, or all loops (infinite for endless ones). A speed-based tween reads 0 until it starts.
    double Duration(bool includeLoops = false) const;
    std::int64_t CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    Tween(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
        : engine_(engine), index_(index), generation_(generation) {}

    TweenEngine* engine_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;

    friend class TweenEngine;
};

// A timeline of tweens, nested sequences and callbacks, played as one animation. It can be
// built until it first plays; after that every building call throws std::logic_error.
//
// Placement: Append puts an item at the current end; Join at the start of the tween or
// sequence added last (0 for the first); Insert at an absolute time. A tween's own delay
// shifts it further.
// A callback fires whenever the playhead reaches or crosses it, in either direction; a
// callback at 0 fires when the sequence starts, and again at the start of every loop.
// The sequence's own ease (linear unless set) bends its clock, within its length, not its
// tweens. Incremental loops of a sequence move each tween directly in it on by that tween's
// whole change per loop (a nested sequence inside loops as it was built).
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(double at, std::function<void()> call);

private:
    using Tween::Tween;
    friend class TweenEngine;
};

}  // namespace tapcast::platform
