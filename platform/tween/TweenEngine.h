#pragma once
// The tween engine: makes tweens and sequences, keeps them in pooled slots and steps them
// once per frame from the frame host's Animation hook, by the scaled frame delta.
//
// Frame rules (deterministic under simulated time):
//   - an animation made or played before the Animation phase of a frame moves by that
//     frame's whole delta; one made during the phase (by a callback) first moves next frame;
//   - top-level animations step in creation order; inside a sequence, items are written in
//     timeline order (later starts win on a shared target), in reverse when going backward;
//   - callbacks run inside the step; they may make, control and kill any animation, their
//     own too (the step of an animation changed by its own callback stops there);
//   - a tween whose target test fails is killed at its next step without writing; inside a
//     sequence such a tween is only skipped, the sequence plays on.
// Once the pool is warm nothing is allocated per frame or per control call; building
// allocates only when the pool or a sequence's item list grows, or when a callback or a
// binding captures more than std::function keeps in place (two pointers' worth).
//
// An exception escaping a callback goes to the exception handler when one is set, else to
// the attached frame host's exception report; the other animations still step. With neither
// it propagates out of Step.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/frame/FrameHost.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"

namespace tapcast::platform {

class TweenEngine {
public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;
    ~TweenEngine();

    // A process-wide current engine, as the frame host has: the first engine made becomes
    // current; it stops being current when destroyed.
    static TweenEngine* Current();
    // Throws std::logic_error when there is no current engine.
    static TweenEngine& Require();
    void MakeCurrent();

    // Steps every frame of `host` at its Animation phase by host.DeltaTime(). One host at a
    // time; detach (or destroy the engine) before the host goes.
    void Attach(FrameHost& host);
    void Detach();
    void Step(double deltaSeconds);

    // A tween of `property` from its value at the start to `end` over `duration` seconds.
    // A one-number end for a vector property means every component (a uniform scale).
    // Throws std::logic_error for an unbound property, a size mismatch or a bad duration.
    Tween To(TweenProperty property, TweenValue end, double duration);
    // A tween of an angle in degrees (about the view axis, say).
    Tween Rotate(TweenProperty angle, float degrees, double duration, RotateMode mode = RotateMode::Shortest);
    Sequence NewSequence();

    // Kills every animation that writes to `target`: its tweens, and the sequences holding one.
    // With `complete` each is completed first. Returns how many were killed.
    std::size_t KillAll(const void* target, bool complete = false);
    void KillAll();

    // Top-level animations alive / playing now.
    std::size_t ActiveCount() const { return CountTop(false); }
    std::size_t PlayingCount() const { return CountTop(true); }
    // Grows the pool to `slots` tweens and sequences in all (nested ones take a slot too).
    void Reserve(std::size_t slots);
    std::size_t Capacity() const { return blocks_.size() * kBlockSize; }

    void SetExceptionHandler(ExceptionHandler handler) { exceptionHandler_ = std::move(handler); }

private:
    friend class Tween;
    friend class Sequence;

    static constexpr std::uint32_t kNoSlot = 0xffffffffu;
    static constexpr std::size_t kBlockSize = 64;

    struct Item {
        double at = 0;      // start on the sequence's clock
        double length = 0;  // whole run of the item, all its loops
        double local = 0;   // where the item stands on its own clock
        std::uint32_t slot = kNoSlot;  // kNoSlot: a callback
        bool entered = false;          // the playhead is at or past `at`
        std::function<void()> call;
    };

    struct Slot {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
        std::uint64_t version = 0;  // moved by every control, so a step knows it was overtaken
        bool used = false;
        bool dead = false;
        bool nested = false;
        bool sequence = false;
        bool playing = true;  // beside the flags each step reads of every live animation

        double duration = 0;  // one loop
        double speed = 0;     // speed-based: units per second
        double delay = 0;
        double delayElapsed = 0;
        bool delayDone = true;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = kDefaultEase;
        double overshoot = kDefaultOvershoot;
        bool autoKill = true;

        std::int64_t cycle = 0;
        double u = 0;        // time inside the current loop
        bool before = true;  // not yet played (tells the two ends of a zero-length one apart)
        bool backwards = false;
        bool complete = false;
        bool startFired = false;
        bool locked = false;  // has played: its timing and items are fixed

        TweenProperty property;
        TweenValue to;
        TweenValue from;
        TweenValue end;
        bool captured = false;
        bool relative = false;
        bool speedBased = false;
        bool shortest = false;

        std::vector<Item> items;
        double lastStart = 0;

        std::function<void()> onStart;
        std::function<void()> onComplete;
        std::function<void()> onRewind;
    };

    // Ties a step to the top-level animation it serves: any control of that animation during
    // a callback makes the step give up.
    struct Guard {
        const Slot* root;
        std::uint64_t version;
        bool Overtaken() const { return root->dead || root->version != version; }
    };

    // Defers freeing slots while engine code is on the stack.
    class Busy {
    public:
        explicit Busy(TweenEngine& engine) : engine_(engine) { ++engine_.depth_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy() {
            if (--engine_.depth_ == 0) engine_.Flush();
        }

    private:
        TweenEngine& engine_;
    };

    struct Place {
        std::int64_t cycle;
        double u;
    };

    Slot& At(std::uint32_t index) { return blocks_[index / kBlockSize][index % kBlockSize]; }
    const Slot& At(std::uint32_t index) const { return blocks_[index / kBlockSize][index % kBlockSize]; }
    Slot& Allocate(bool sequence);
    void Grow();
    void Flush();
    void Free(Slot& slot);
    void KillSlot(Slot& slot);
    // After any change of a slot's dead, nested or playing flag.
    void NoteStepping(const Slot& slot);

    // Handle lookups: null for a dead handle. Top() also refuses a tween inside a sequence.
    Slot* Find(const Tween& handle);
    const Slot* Find(const Tween& handle) const;
    Slot* Top(const Tween& handle);
    static Slot* SlotOf(const Tween& handle);  // through the handle's own engine

    // Playing.
    void Update(Slot& slot, double dt);
    bool Begin(Slot& slot, const Guard& guard);
    void Finish(Slot& slot, const Guard& guard);
    bool Capture(Slot& slot);
    Place Advanced(const Slot& slot, double dt) const;
    Place Retreated(const Slot& slot, double dt) const;
    Place PlaceOf(const Slot& slot, double elapsed, bool atEndIfZero) const;
    Place EndPlace(const Slot& slot) const;
    bool AtStart(const Slot& slot) const;
    bool AtEnd(const Slot& slot) const;
    bool Seek(Slot& slot, Place to, bool forward, bool silent, std::int64_t outerLoop, bool atEndIfZero,
              const Guard& guard);
    bool RenderLoop(Slot& slot, std::int64_t cycle, double u, bool forward, bool silent, std::int64_t outerLoop,
                    bool atEndIfZero, const Guard& guard);
    void WriteTween(Slot& slot, std::int64_t cycle, double u, bool atEndIfZero, std::int64_t outerLoop);
    bool RenderTimeline(Slot& sequence, double t, bool forward, bool silent, std::int64_t loop, const Guard& guard);
    bool SeekItem(Item& item, Slot& child, double local, bool entering, bool forward, bool silent,
                  std::int64_t outerLoop, const Guard& guard);
    bool Animates(const Slot& slot, const void* target) const;
    std::size_t CountTop(bool playingOnly) const;
    void Report(std::exception_ptr error);

    // Controls and queries behind the handles.
    void Play(const Tween& h);
    void Pause(const Tween& h);
    void PlayForward(const Tween& h);
    void PlayBackward(const Tween& h);
    void Restart(const Tween& h, bool includeDelay);
    void Rewind(const Tween& h);
    void Complete(const Tween& h);
    void Kill(const Tween& h, bool complete);
    void Goto(const Tween& h, double seconds, bool andPlay);
    void CompleteSlot(Slot& slot);
    void SeekSilently(Slot& slot, Place to, bool atEndIfZero);
    bool BackToStart(Slot& slot, bool play, bool includeDelay);
    void AddItem(const Sequence& h, double at, const Tween* tween, std::function<void()> call, bool join);
    void AppendInterval(const Sequence& h, double seconds);

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> live_;         // top-level, in creation order
    // By slot: 1 when a step plays it (not dead, not nested, playing). Most live animations
    // stand paused, and a step passes them here without reaching their slots.
    std::vector<std::uint8_t> stepping_;
    std::vector<std::uint32_t> pendingFree_;  // killed, freed when no engine code runs
    int depth_ = 0;
    bool liveDirty_ = false;

    FrameHost* host_ = nullptr;
    FrameHost::HookId hook_ = 0;
    ExceptionHandler exceptionHandler_;
};

}  // namespace tapcast::platform
