/*
 * Runs tweens and sequences from a pool of slots, moved once a frame by Step, which the host's
 * animation hook calls. An animation goes from Update through Begin, which reads its start value,
 * to Seek, which crosses loop boundaries, and RenderLoop, which writes a tween's value or brings a
 * sequence's items to the right time; nested items come back through Seek. Callbacks run in the
 * midst of this and may control or kill the animation, so a guard made from the slot's version is
 * checked after them. Killed slots keep their contents until Flush returns them to the pool.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tapcast::platform {
namespace {

TweenEngine* g_current = nullptr;

// Frame deltas such as 1/60 s do not add up exactly to round durations; times this close to a
// boundary count as on it, so a 1 s tween ends on the 60th frame, not the 61st.
constexpr double kTimeEpsilon = 1e-9;

bool IsInfinite(int loops) { return loops < 0; }

// Runs a slot's callback without letting the callback destroy the function it runs in (it may
// set a new callback on its own animation); a callback set meanwhile wins.
void Fire(std::function<void()>& slotCall) {
    if (!slotCall) return;
    // The function is moved to a local so that assigning a new callback to the slot cannot destroy
    // the one now running.
    std::function<void()> call = std::move(slotCall);
    slotCall = nullptr;
    struct Restore {
        std::function<void()>& slot;
        std::function<void()>& call;
        // A destructor does this so the callback is put back even when the call throws.
        ~Restore() {
            if (!slot) slot = std::move(call);
        }
    } restore{slotCall, call};
    call();
}

// The whole change a nested tween makes over its run, in units of (end - start): what one loop
// of an incremental sequence adds to it.
double NetLoops(int loops, LoopType type) {
    switch (type) {
        case LoopType::Restart:
            return 1;
        case LoopType::Yoyo:
            // A yoyo with an even number of loops ends where it began: 2 loops change nothing, 3
            // loops change it once.
            return (loops % 2 == 1) ? 1 : 0;
        case LoopType::Incremental:
            return loops;
    }
    return 1;
}

}  // namespace

TweenEngine::TweenEngine() {
    // The first engine becomes the current one; a later one takes over through MakeCurrent.
    if (g_current == nullptr) g_current = this;
}

TweenEngine::~TweenEngine() {
    // The host's hook captures this engine, so it has to go before the engine does.
    Detach();
    if (g_current == this) g_current = nullptr;
}

TweenEngine* TweenEngine::Current() { return g_current; }

TweenEngine& TweenEngine::Require() {
    if (g_current == nullptr) throw std::logic_error("There is no tween engine.");
    return *g_current;
}

void TweenEngine::MakeCurrent() { g_current = this; }

void TweenEngine::Attach(FrameHost& host) {
    // Leaves the earlier host first, so one engine is not stepped by two hooks.
    Detach();
    host_ = &host;
    hook_ = host.AddHook(FrameHook::Animation, [this] { Step(host_->DeltaTime()); });
}

void TweenEngine::Detach() {
    if (host_ == nullptr) return;
    host_->RemoveHook(hook_);
    host_ = nullptr;
    hook_ = 0;
}

// ---- pool -------------------------------------------------------------------------------

void TweenEngine::Grow() {
    // Read before the block is added: the old capacity is the index of the new block's first slot.
    const auto base = static_cast<std::uint32_t>(Capacity());
    // Slots live in blocks of their own, so growing moves the pointers to the blocks and not the
    // slots; a Slot& held across a callback that makes tweens stays valid.
    blocks_.push_back(std::make_unique<Slot[]>(kBlockSize));
    const std::size_t capacity = Capacity();
    // Every list can hold every slot, so no frame ever grows one.
    free_.reserve(capacity);
    live_.reserve(capacity);
    pendingFree_.reserve(capacity);
    stepping_.resize(capacity, 0);
    Slot* block = blocks_.back().get();
    // Filled from the back because Allocate takes from the back: the block's lowest index is
    // handed out first.
    for (std::size_t i = kBlockSize; i-- > 0;) {
        block[i].index = base + static_cast<std::uint32_t>(i);
        free_.push_back(base + static_cast<std::uint32_t>(i));
    }
}

void TweenEngine::Reserve(std::size_t slots) {
    while (Capacity() < slots) Grow();
}

TweenEngine::Slot& TweenEngine::Allocate(bool sequence) {
    if (free_.empty()) Grow();
    const std::uint32_t index = free_.back();
    free_.pop_back();
    Slot& s = At(index);
    s.used = true;
    s.sequence = sequence;
    // A sequence's clock runs straight unless told otherwise: its items carry their own eases.
    s.ease = sequence ? Ease::Linear : kDefaultEase;
    NoteStepping(s);
    live_.push_back(index);
    return s;
}

// Resets a slot for reuse and so lets go of its property and callbacks. The index and the
// generation survive the reset; a generation starting over could make an old handle match the
// slot's next animation.
void TweenEngine::Free(Slot& s) {
    const std::uint32_t index = s.index;
    const std::uint32_t generation = s.generation;
    std::vector<Item> items = std::move(s.items);
    items.clear();  // keeps the storage for the slot's next sequence
    s = Slot{};
    s.index = index;
    s.generation = generation;
    s.items = std::move(items);
    NoteStepping(s);
    free_.push_back(index);
}

// One byte per slot tells Step whether to look at the slot at all. It mirrors dead, nested and
// playing, so code that changes one of these must call this afterwards.
void TweenEngine::NoteStepping(const Slot& s) { stepping_[s.index] = !s.dead && !s.nested && s.playing ? 1 : 0; }

// Ends an animation and, through its items, whatever is nested in it. Raising the generation makes
// every handle to it inactive at once, and raising the version tells a seek in progress to stop.
// The contents stay in place because callers up the stack may still be using them.
void TweenEngine::KillSlot(Slot& s) {
    if (s.dead) return;
    s.dead = true;
    ++s.generation;
    ++s.version;
    s.playing = false;
    NoteStepping(s);
    for (const Item& item : s.items) {
        if (item.slot != kNoSlot) KillSlot(At(item.slot));
    }
    pendingFree_.push_back(s.index);
    liveDirty_ = true;
}

// The live list is cleaned before slots are freed. Freeing clears the dead mark, so in the other
// order the index would stay in the list and appear twice once the slot is used again. Nested
// slots leave the list too, as their sequence reaches them through its items.
void TweenEngine::Flush() {
    if (liveDirty_) {
        std::erase_if(live_, [this](std::uint32_t i) {
            const Slot& s = At(i);
            return s.dead || s.nested;
        });
        liveDirty_ = false;
    }
    for (std::uint32_t index : pendingFree_) Free(At(index));
    pendingFree_.clear();
}

TweenEngine::Slot* TweenEngine::Find(const Tween& h) {
    if (h.engine_ != this || h.index_ >= Capacity()) return nullptr;
    Slot& s = At(h.index_);
    // The generation tells this animation from an earlier one that used the same slot.
    if (!s.used || s.dead || s.generation != h.generation_) return nullptr;
    return &s;
}

const TweenEngine::Slot* TweenEngine::Find(const Tween& h) const {
    return const_cast<TweenEngine*>(this)->Find(h);
}

TweenEngine::Slot* TweenEngine::SlotOf(const Tween& h) {
    return h.engine_ != nullptr ? h.engine_->Find(h) : nullptr;
}

// Lookup for the controls: null for a handle with no live animation, which makes the control do
// nothing, and an exception for a nested tween.
TweenEngine::Slot* TweenEngine::Top(const Tween& h) {
    Slot* s = Find(h);
    if (s != nullptr && s->nested) throw std::logic_error("A tween inside a sequence is controlled by its sequence.");
    return s;
}

// ---- making -----------------------------------------------------------------------------

Tween TweenEngine::To(TweenProperty property, TweenValue end, double duration) {
    // The arguments are checked before a slot is taken, so a rejected call leaves the pool as it
    // was.
    if (!property.IsBound()) throw std::logic_error("A tween needs a property to animate.");
    // A single number fills every component: 1.1 on a three-part scale becomes (1.1, 1.1, 1.1).
    if (end.size == 1 && property.Size() > 1) end = TweenValue::Splat(end[0], property.Size());
    if (end.size != property.Size()) throw std::logic_error("The end value does not fit the tweened property.");
    if (!std::isfinite(duration) || duration < 0)
        throw std::logic_error("A tween's duration must be a finite number of seconds, 0 or more.");
    Busy busy(*this);
    Slot& s = Allocate(false);
    s.property = std::move(property);
    // The wanted end is kept apart from the real one, which Capture works out once the start value
    // is known.
    s.to = end;
    s.duration = duration;
    return Tween(this, s.index, s.generation);
}

Tween TweenEngine::Rotate(TweenProperty angle, float degrees, double duration, RotateMode mode) {
    Tween tween = To(std::move(angle), TweenValue(degrees), duration);
    Slot& s = At(tween.index_);
    // Absolute sets neither flag, so the angle given is used as it is.
    s.shortest = mode == RotateMode::Shortest;
    s.relative = mode == RotateMode::Relative;
    return tween;
}

Sequence TweenEngine::NewSequence() {
    Busy busy(*this);
    Slot& s = Allocate(true);
    return Sequence(this, s.index, s.generation);
}

// Places a tween or a callback on a sequence's timeline. Take a 1 s tween appended first, then a
// 0.5 s tween with a 0.2 s delay: the second has at = 1, its item starts at 1.2, and the sequence
// becomes 1.7 s long. A tween joined next starts at 1, since lastStart leaves the delay out.
void TweenEngine::AddItem(const Sequence& h, double at, const Tween* tween, std::function<void()> call, bool join) {
    Busy busy(*this);
    Slot* seq = Top(h);
    if (seq == nullptr) return;
    if (seq->locked) throw std::logic_error("A sequence cannot change once it has started.");
    if (join) at = seq->lastStart;
    if (!std::isfinite(at) || at < 0) throw std::logic_error("A sequence item needs a time of 0 or more.");
    Item item;
    item.at = at;
    if (tween != nullptr) {
        // The checks on the tween come before the first change to it, so a refused tween goes on
        // as it was.
        Slot* child = Find(*tween);
        if (child == nullptr) throw std::logic_error("Only a live tween can join a sequence.");
        if (child == seq) throw std::logic_error("A sequence cannot hold itself.");
        if (child->nested || child->locked)
            throw std::logic_error("A tween that has started or belongs to a sequence cannot join another.");
        // The item needs a finite length, which endless loops cannot give and a speed-based tween
        // does not know yet.
        if (IsInfinite(child->loops)) throw std::logic_error("A tween with infinite loops cannot join a sequence.");
        if (child->speedBased) throw std::logic_error("A speed-based tween cannot join a sequence.");
        child->nested = true;
        child->playing = false;
        NoteStepping(*child);
        // The delay becomes part of the item's start time below, so the tween must not wait for it
        // a second time.
        child->delayDone = true;
        child->locked = child->sequence;  // a nested sequence keeps the length it joined with
        item.at += child->delay;
        item.length = child->duration * child->loops;
        item.slot = child->index;
        // Callbacks leave lastStart alone, so a Join after a callback still lines up with the last
        // tween or sequence.
        seq->lastStart = at;
        liveDirty_ = true;
    } else {
        item.call = std::move(call);
    }
    // Timeline order; an item placed where others start goes after them.
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), item.at,
                                [](double t, const Item& other) { return t < other.at; });
    // Has to come before the insert, which moves from the item. Inserting within the present
    // length does not lengthen the sequence.
    seq->duration = std::max(seq->duration, item.at + item.length);
    seq->items.insert(pos, std::move(item));
}

void TweenEngine::AppendInterval(const Sequence& h, double seconds) {
    Slot* seq = Top(h);
    if (seq == nullptr) return;
    if (seq->locked) throw std::logic_error("A sequence cannot change once it has started.");
    if (!std::isfinite(seconds) || seconds < 0) throw std::logic_error("A sequence interval must be 0 seconds or more.");
    // No item is stored: the longer duration alone moves the next Append back and holds the end.
    seq->duration += seconds;
}

// ---- stepping ---------------------------------------------------------------------------

void TweenEngine::Step(double dt) {
    // Negative and NaN steps count as 0. A step of 0 still updates the animations, so a
    // zero-length tween can finish in it.
    if (!(dt > 0)) dt = 0;
    Busy busy(*this);
    const std::size_t count = live_.size();  // made during this step: first moved next step
    for (std::size_t i = 0; i < count; ++i) {
        if (stepping_[live_[i]] == 0) continue;
        Slot& s = At(live_[i]);
        // Checked again on the slot itself, the authority for what the byte above mirrors.
        if (s.dead || s.nested || !s.playing) continue;
        try {
            Update(s, dt);
        } catch (...) {
            // Reported per animation, so that when the report returns, one failing callback does
            // not keep the rest from moving.
            Report(std::current_exception());
        }
    }
}

// The engine's own handler comes first, then the host; with neither, the exception goes on to the
// caller of Step.
void TweenEngine::Report(std::exception_ptr error) {
    if (exceptionHandler_) exceptionHandler_(error);
    else if (host_ != nullptr) host_->ReportException(error, "tween");
    else std::rethrow_exception(error);
}

// Moves one top-level animation by dt. Forward it uses up the delay, begins, seeks and finishes at
// the end; backward it seeks towards the start and pauses there. After a false result from Begin
// or Seek it must not touch the animation further, as a callback has changed or killed it.
void TweenEngine::Update(Slot& s, double dt) {
    const Guard guard{&s, s.version};
    if (!s.sequence && !s.property.IsAlive()) {
        KillSlot(s);
        return;
    }
    if (!s.backwards) {
        if (!s.delayDone) {
            s.delayElapsed += dt;
            if (s.delayElapsed < s.delay - kTimeEpsilon) return;
            // Time left over from the delay goes into the tween: with a 0.1 s delay and 0.06 s
            // frames, the second frame moves it by 0.02 s.
            dt = std::max(0.0, s.delayElapsed - s.delay);
            s.delayDone = true;
        }
        // Must come before Advanced, because a speed-based tween has no duration until it is
        // captured.
        if (!Begin(s, guard)) return;
        if (!Seek(s, Advanced(s, dt), true, false, 0, true, guard)) return;
        s.before = false;
        if (AtEnd(s)) Finish(s, guard);
        return;
    }
    if (AtStart(s)) {
        s.playing = false;
        NoteStepping(s);
        return;
    }
    const Place to = Retreated(s, dt);
    if (!Seek(s, to, false, false, 0, false, guard)) return;
    // Exact comparison works because Retreated returns plain zeros once the start is reached.
    if (to.cycle == 0 && to.u == 0) {
        s.before = true;
        s.playing = false;
        NoteStepping(s);
        Fire(s.onRewind);
    }
}

// Reads the start values if needed and fires onStart once. startFired is not cleared by a restart,
// so replaying does not fire it again.
bool TweenEngine::Begin(Slot& s, const Guard& guard) {
    if (!s.sequence && !s.captured && !Capture(s)) {
        KillSlot(s);
        return false;
    }
    s.locked = true;
    if (!s.startFired) {
        s.startFired = true;
        Fire(s.onStart);
        if (guard.Overtaken()) return false;
    }
    return true;
}

void TweenEngine::Finish(Slot& s, const Guard& guard) {
    s.complete = true;
    // Stopped before the callback runs, so a Restart inside onComplete is not undone afterwards.
    s.playing = false;
    NoteStepping(s);
    Fire(s.onComplete);
    if (guard.Overtaken()) return;  // restarted or killed by its own callback
    if (s.autoKill) KillSlot(s);
}

// Reads the start value and fixes the end value and, for speed-based tweens, the duration. Returns
// false when the target is gone.
bool TweenEngine::Capture(Slot& s) {
    if (!s.property.IsAlive()) return false;
    s.from = s.property.Get();
    s.end = s.to;
    for (int i = 0; i < s.to.size; ++i) {
        if (s.relative) {
            s.end[i] = s.from[i] + s.to[i];
        } else if (s.shortest) {
            // From 350 to 10 the difference is -340, which becomes +20, so the end is 370 and the
            // angle does not run back through 180.
            float turn = std::fmod(s.to[i] - s.from[i], 360.0f);
            if (turn > 180) turn -= 360;
            else if (turn < -180) turn += 360;
            s.end[i] = s.from[i] + turn;
        }
    }
    if (s.speedBased) {
        double distance = 0;
        for (int i = 0; i < s.to.size; ++i) {
            const double d = static_cast<double>(s.end[i]) - s.from[i];
            distance += d * d;
        }
        // Straight-line distance over the components: a move by (3, 4) is 5 units and takes 0.5 s
        // at speed 10. A speed of 0 or less gives duration 0.
        distance = std::sqrt(distance);
        s.duration = s.speed > 0 ? distance / s.speed : 0;
    }
    s.captured = true;
    return true;
}

TweenEngine::Place TweenEngine::EndPlace(const Slot& s) const {
    if (IsInfinite(s.loops)) return {s.cycle, s.duration};
    // The end is the full length of the last loop, not the start of one more, which would show the
    // start value.
    return {s.loops - 1, s.duration};
}

TweenEngine::Place TweenEngine::Advanced(const Slot& s, double dt) const {
    const double d = s.duration;
    if (d <= 0) {
        if (!IsInfinite(s.loops)) return EndPlace(s);
        return {s.before ? s.cycle : s.cycle + 1, 0};  // an endless zero-length one: a loop a step
    }
    const double r = s.u + dt;
    if (r < d - kTimeEpsilon) return {s.cycle, r};
    // With d = 1, u = 0.75 and dt = 0.5, r is 1.25 and whole is 1: one loop on, at 0.25. When that
    // was the last loop, the place becomes its end instead.
    const double whole = std::floor((r + kTimeEpsilon) / d);
    Place p{s.cycle + static_cast<std::int64_t>(whole), std::clamp(r - whole * d, 0.0, d)};
    if (p.u < kTimeEpsilon) p.u = 0;
    if (!IsInfinite(s.loops) && p.cycle >= s.loops) p = EndPlace(s);
    return p;
}

// The backward counterpart of Advanced. Landing on a loop boundary gives that loop's start; the
// next step crosses into the loop before.
TweenEngine::Place TweenEngine::Retreated(const Slot& s, double dt) const {
    const double d = s.duration;
    if (d <= 0) return {0, 0};
    const double r = s.u - dt;
    if (r > kTimeEpsilon) return {s.cycle, r};
    if (r >= -kTimeEpsilon) return {s.cycle, 0};
    // With d = 1, u = 0.25 in loop 2 and dt = 0.5, r is -0.25 and whole is 1: loop 1, at 0.75.
    const double whole = std::ceil((-r - kTimeEpsilon) / d);
    Place p{s.cycle - static_cast<std::int64_t>(whole), std::clamp(r + whole * d, 0.0, d)};
    if (p.cycle < 0) p = {0, 0};
    return p;
}

// Turns time over all loops into a loop and a time in it. For three loops of 0.5 s, 1.2 gives loop
// 2 at 0.2, 1.0 gives loop 2 at 0, and 1.5 or more gives the end of loop 2. Zero length has one
// time for both ends, so the caller says which is meant.
TweenEngine::Place TweenEngine::PlaceOf(const Slot& s, double elapsed, bool atEndIfZero) const {
    const double d = s.duration;
    if (d <= 0) return atEndIfZero ? (IsInfinite(s.loops) ? Place{0, 0} : EndPlace(s)) : Place{0, 0};
    if (!IsInfinite(s.loops) && elapsed >= d * s.loops) return EndPlace(s);
    const double whole = std::floor(elapsed / d);
    return {static_cast<std::int64_t>(whole), std::clamp(elapsed - whole * d, 0.0, d)};
}

bool TweenEngine::AtStart(const Slot& s) const {
    // With zero length, start and end share the same cycle and u for a single loop; before tells
    // which side it stands on.
    return s.cycle == 0 && s.u == 0 && (s.duration > 0 || s.before);
}

bool TweenEngine::AtEnd(const Slot& s) const {
    if (IsInfinite(s.loops)) return false;
    return s.cycle >= s.loops - 1 && s.u >= s.duration && !(s.duration <= 0 && s.before);
}

// Moves `s` to `to`, through every loop boundary on the way (a sequence's callbacks fire in
// each loop crossed); silently, it jumps straight to the target loop.
bool TweenEngine::Seek(Slot& s, Place to, bool forward, bool silent, std::int64_t outerLoop, bool atEndIfZero,
                       const Guard& guard) {
    const double d = s.duration;
    // A yoyo turns round at the boundary and goes on from where it is, so its items need no jump
    // back.
    const bool restarts = s.loopType != LoopType::Yoyo;
    // A plain tween's value follows from the target place alone, so it skips this walk; a sequence
    // has items to bring along.
    if (s.sequence && s.cycle != to.cycle) {
        if (silent) {
            // Puts every item where the target loop begins in this direction, then goes on.
            s.cycle = to.cycle;
            s.u = forward ? 0 : d;
            if (!RenderLoop(s, to.cycle, s.u, !forward, true, outerLoop, !forward, guard)) return false;
        } else {
            std::int64_t k = s.cycle;
            // From loop 0 to loop 2: loop 0 is played to its end and the items are reset, loop 1
            // likewise, and the last render below goes into loop 2.
            while (forward ? k < to.cycle : k > to.cycle) {
                if (!RenderLoop(s, k, forward ? d : 0, forward, false, outerLoop, forward, guard)) return false;
                k += forward ? 1 : -1;
                s.cycle = k;
                s.u = forward ? 0 : d;
                // A restart jumps back: the items return to the loop's start without callbacks.
                if (restarts && !RenderLoop(s, k, s.u, !forward, true, outerLoop, !forward, guard)) return false;
            }
        }
    }
    // Stored before rendering, so a callback in the final render reads the new position and a
    // control called from it starts from there.
    s.cycle = to.cycle;
    s.u = to.u;
    return RenderLoop(s, to.cycle, to.u, forward, silent, outerLoop, atEndIfZero, guard);
}

bool TweenEngine::RenderLoop(Slot& s, std::int64_t cycle, double u, bool forward, bool silent,
                             std::int64_t outerLoop, bool atEndIfZero, const Guard& guard) {
    if (!s.sequence) {
        // A nested tween does not go through Begin; its start value is read here, when its
        // sequence first reaches it.
        if (!s.captured && !Capture(s)) return true;  // target gone: nothing to write
        WriteTween(s, cycle, u, atEndIfZero, outerLoop);
        return true;
    }
    const double d = s.duration;
    double p = d > 0 ? u / d : (atEndIfZero ? 1 : 0);
    bool timelineForward = forward;
    // Odd yoyo loops run mirrored: with d = 2 and a linear ease, u = 0.5 is timeline time 1.5, and
    // playing forward moves the timeline backward.
    if (s.loopType == LoopType::Yoyo && (cycle & 1) != 0) {
        p = 1 - p;
        timelineForward = !forward;
    }
    // Back eases can leave [0, 1], but the timeline has nothing outside its length, so the time is
    // held within it.
    const double t = d > 0 ? std::clamp(d * EaseValue(s.ease, p, s.overshoot), 0.0, d) : 0;
    const std::int64_t loop = s.loopType == LoopType::Incremental ? cycle : 0;
    return RenderTimeline(s, t, timelineForward, silent, loop, guard);
}

// Writes start + (end - start) * steps. From 10 to 30, halfway through loop 2 of an incremental
// linear tween, steps is 2.5 and the value is 60.
void TweenEngine::WriteTween(Slot& s, std::int64_t cycle, double u, bool atEndIfZero, std::int64_t outerLoop) {
    if (!s.property.IsAlive()) return;
    const double d = s.duration;
    double p = d > 0 ? u / d : (atEndIfZero ? 1 : 0);
    if (s.loopType == LoopType::Yoyo && (cycle & 1) != 0) p = 1 - p;
    double steps = EaseValue(s.ease, p, s.overshoot);
    if (s.loopType == LoopType::Incremental) steps += static_cast<double>(cycle);
    // The loops of an enclosing incremental sequence shift the value further by the tween's net
    // change over its own run.
    if (outerLoop != 0) steps += static_cast<double>(outerLoop) * NetLoops(s.loops, s.loopType);
    TweenValue value = s.from;
    for (int i = 0; i < s.to.size; ++i) {
        const double delta = static_cast<double>(s.end[i]) - s.from[i];
        value[i] = static_cast<float>(s.from[i] + delta * steps);
    }
    s.property.Set(value);
}

// Brings every item of `seq` to sequence time `t`. An item is inside once the playhead
// reaches its start going forward, and outside again once it is back at its start going
// backward; callbacks fire on each change, tweens move only when their own time changes.
bool TweenEngine::RenderTimeline(Slot& seq, double t, bool forward, bool silent, std::int64_t loop,
                                 const Guard& guard) {
    // The count holds during the loop because a started sequence is locked and takes no new items.
    const std::size_t n = seq.items.size();
    for (std::size_t j = 0; j < n; ++j) {
        // Going backward, later items are undone first, so when two tweens share a property the
        // earlier one writes last.
        Item& item = seq.items[forward ? j : n - 1 - j];
        const bool inside = forward ? t >= item.at - kTimeEpsilon : t > item.at + kTimeEpsilon;
        if (item.slot == kNoSlot) {
            if (inside == item.entered) continue;
            item.entered = inside;
            if (!silent && item.call) {
                item.call();
                if (guard.Overtaken()) return false;
            }
            continue;
        }
        Slot& child = At(item.slot);
        if (!inside) {
            // Items the playhead has not reached are left alone, so their start values are not
            // read too early.
            if (!item.entered) continue;
            if (!SeekItem(item, child, 0, false, false, silent, loop, guard)) return false;
            continue;
        }
        double local = std::clamp(t - item.at, 0.0, item.length);
        // Snapped to the exact length, because SeekItem tests for the end by comparing with it.
        if (item.length - local < kTimeEpsilon) local = item.length;
        // A finished item is not written again on later frames, which leaves the property free for
        // a later tween in the sequence.
        if (item.entered && item.local == local) continue;
        if (!SeekItem(item, child, local, true, forward, silent, loop, guard)) return false;
    }
    return true;
}

// Moves one nested animation to its local time and does for it what Begin and Finish do for a
// top-level one. The guard is that of the outermost animation, since nested ones cannot be
// controlled alone.
bool TweenEngine::SeekItem(Item& item, Slot& child, double local, bool entering, bool forward, bool silent,
                           std::int64_t outerLoop, const Guard& guard) {
    // Copied first: the fields are updated before callbacks run, and the rewind test below needs
    // the old values.
    const bool wasEntered = item.entered;
    const double wasLocal = item.local;
    // The direction comes from the tween's own time; the timeline's direction decides when that
    // time has not changed, as with zero length.
    const bool ahead = local > wasLocal || (local == wasLocal && forward);
    item.entered = entering;
    item.local = local;
    child.locked = true;
    if (ahead && !silent && !child.startFired) {
        child.startFired = true;
        Fire(child.onStart);
        if (guard.Overtaken()) return false;
    }
    if (!Seek(child, PlaceOf(child, local, entering), ahead, silent, outerLoop, entering, guard)) return false;
    child.before = !entering;
    const bool atEnd = entering && local >= item.length;
    // Cleared on leaving the end, so onComplete can fire again in the sequence's next loop.
    if (!atEnd) child.complete = false;
    // A silent move records whether the end was reached but calls nothing, so onComplete does not
    // follow later for an end already jumped to.
    if (silent) {
        child.complete = atEnd;
        return true;
    }
    if (atEnd && !child.complete) {
        child.complete = true;
        Fire(child.onComplete);
        if (guard.Overtaken()) return false;
    } else if (!entering && wasEntered && (wasLocal > 0 || item.length <= 0)) {
        Fire(child.onRewind);
        if (guard.Overtaken()) return false;
    }
    return true;
}

// ---- controls ---------------------------------------------------------------------------

void TweenEngine::Play(const Tween& h) {
    Slot* s = Top(h);
    if (s == nullptr || s->complete || s->playing) return;
    s->playing = true;
    NoteStepping(*s);
    // The controls raise the version so that a seek whose callback called them stops instead of
    // carrying on with an outdated target.
    ++s->version;
}

void TweenEngine::Pause(const Tween& h) {
    Slot* s = Top(h);
    if (s == nullptr || !s->playing) return;
    s->playing = false;
    NoteStepping(*s);
    ++s->version;
}

void TweenEngine::PlayForward(const Tween& h) {
    Slot* s = Top(h);
    if (s == nullptr || s->complete) return;
    s->backwards = false;
    s->playing = true;
    NoteStepping(*s);
    ++s->version;
}

void TweenEngine::PlayBackward(const Tween& h) {
    Slot* s = Top(h);
    if (s == nullptr) return;
    s->backwards = true;
    s->complete = false;
    // Already at the start there is nowhere to go: it stays paused, and onRewind does not fire.
    s->playing = !AtStart(*s);
    NoteStepping(*s);
    ++s->version;
}

void TweenEngine::SeekSilently(Slot& s, Place to, bool atEndIfZero) {
    const double now = static_cast<double>(s.cycle) * s.duration + s.u;
    const double target = static_cast<double>(to.cycle) * s.duration + to.u;
    // Direction is judged on the clock over all loops, so an earlier loop counts as backward even
    // at a later time within it.
    const bool forward = target > now || (target == now && atEndIfZero);
    const Guard guard{&s, s.version};
    Seek(s, to, forward, true, 0, atEndIfZero, guard);
}

// Returns to the start values, ready to play forward; false when it stood there already.
bool TweenEngine::BackToStart(Slot& s, bool play, bool includeDelay) {
    // Raised before the seek, whose own guard takes the new version; a seek further up the stack
    // sees the change and ends.
    ++s.version;
    // Worked out before the seek moves the place. An animation that has not started has written
    // nothing, so it is not sought back, which would read its start value early.
    const bool moved = s.locked && !AtStart(s);
    if (s.locked) SeekSilently(s, {0, 0}, false);
    s.before = true;
    s.complete = false;
    s.backwards = false;
    s.playing = play;
    NoteStepping(s);
    s.delayElapsed = 0;
    s.delayDone = !includeDelay || s.delay <= 0;
    return moved;
}

void TweenEngine::Restart(const Tween& h, bool includeDelay) {
    Busy busy(*this);
    if (Slot* s = Top(h)) BackToStart(*s, true, includeDelay);
}

void TweenEngine::Rewind(const Tween& h) {
    Busy busy(*this);
    Slot* s = Top(h);
    if (s != nullptr && BackToStart(*s, false, true)) Fire(s->onRewind);
}

void TweenEngine::Complete(const Tween& h) {
    Busy busy(*this);
    Slot* s = Top(h);
    if (s != nullptr) CompleteSlot(*s);
}

// Skips the remaining delay and seeks to the end with callbacks on, so a tween not yet started
// still captures its values and fires onStart. An endless animation completes at the end of its
// current loop.
void TweenEngine::CompleteSlot(Slot& s) {
    if (s.complete) return;
    ++s.version;
    const Guard guard{&s, s.version};
    s.delayDone = true;
    if (!Begin(s, guard)) return;
    if (!Seek(s, EndPlace(s), true, false, 0, true, guard)) return;
    s.before = false;
    Finish(s, guard);
}

void TweenEngine::Kill(const Tween& h, bool complete) {
    Busy busy(*this);
    Slot* s = Top(h);
    if (s == nullptr) return;
    if (complete) {
        CompleteSlot(*s);
        // Completing may already have killed it through autoKill; the raised generation then makes
        // the lookup return null.
        s = Find(h);
        if (s == nullptr) return;
    }
    KillSlot(*s);
}

void TweenEngine::Goto(const Tween& h, double seconds, bool andPlay) {
    Busy busy(*this);
    Slot* s = Top(h);
    if (s == nullptr) return;
    ++s->version;
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    s->delayDone = true;
    // Captures without Begin, so onStart is not called here and waits for the first step forward.
    if (!s->sequence && !s->captured && !Capture(*s)) {
        KillSlot(*s);
        return;
    }
    s->locked = true;
    // Time 0 counts as standing before the start, which matters for zero-length animations.
    const bool past = seconds > 0;
    SeekSilently(*s, PlaceOf(*s, seconds, past), past);
    s->before = !past;
    // Cleared even when the jump lands on the end, so playing on from there finishes again and
    // calls onComplete.
    s->complete = false;
    if (andPlay) {
        s->playing = true;
        NoteStepping(*s);
        s->backwards = false;
    }
}

std::size_t TweenEngine::KillAll(const void* target, bool complete) {
    Busy busy(*this);
    std::size_t killed = 0;
    // Completing runs callbacks that may add tweens to the list; the fixed count leaves those out,
    // and the index stays usable when the list grows.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& s = At(live_[i]);
        // A sequence is killed whole when one tween in it, at whatever depth, animates the target;
        // it counts once.
        if (s.dead || s.nested || !Animates(s, target)) continue;
        if (complete) CompleteSlot(s);
        if (!s.dead) KillSlot(s);
        ++killed;
    }
    return killed;
}

void TweenEngine::KillAll() {
    Busy busy(*this);
    for (std::uint32_t index : live_) {
        Slot& s = At(index);
        // Nested slots still on the list are skipped, as killing their sequence kills them.
        if (!s.nested) KillSlot(s);
    }
}

bool TweenEngine::Animates(const Slot& s, const void* target) const {
    // A plain tween is matched by the address of its target; an empty sequence matches nothing.
    if (!s.sequence) return s.property.Target() == target;
    return std::any_of(s.items.begin(), s.items.end(), [&](const Item& item) {
        return item.slot != kNoSlot && Animates(At(item.slot), target);
    });
}

std::size_t TweenEngine::CountTop(bool playingOnly) const {
    return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [this, playingOnly](std::uint32_t i) {
        const Slot& s = At(i);
        // The list may still hold dead and nested slots until the next Flush, so they are left out
        // here.
        return !s.dead && !s.nested && (s.playing || !playingOnly);
    }));
}

}  // namespace tapcast::platform
