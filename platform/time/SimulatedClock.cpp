/*
 * Keeps time in three atomic 64-bit counters: wall time and monotonic time in nanoseconds, and the
 * local offset in seconds. Reads convert a counter to the unit the caller expects. Advancing adds
 * to both time counters, while setting the wall time or the offset touches that counter alone.
 */
#include "platform/time/SimulatedClock.h"

#include <cmath>

namespace tapcast::platform {

namespace {
std::int64_t ToNanos(UtcTime t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
}  // namespace

UtcTime SimulatedClock::DefaultStart() {
    using namespace std::chrono;
    return sys_days{year{2025} / January / 1};
}

SimulatedClock::SimulatedClock(UtcTime start, std::chrono::seconds utcOffset)
    : utcNanos_(ToNanos(start)), offsetSeconds_(utcOffset.count()) {}

UtcTime SimulatedClock::UtcNow() const {
    // The cast drops whatever is finer than the system clock's tick; the counter itself keeps full
    // nanoseconds, so small steps still add up.
    return UtcTime{std::chrono::duration_cast<UtcTime::duration>(
        std::chrono::nanoseconds{utcNanos_.load(std::memory_order_acquire)})};
}

std::chrono::seconds SimulatedClock::UtcOffset(UtcTime) const {
    return std::chrono::seconds{offsetSeconds_.load(std::memory_order_acquire)};
}

MonotonicTime SimulatedClock::MonotonicNow() const {
    return MonotonicTime{std::chrono::duration_cast<MonotonicTime::duration>(
        std::chrono::nanoseconds{monotonicNanos_.load(std::memory_order_acquire)})};
}

void SimulatedClock::Advance(std::chrono::nanoseconds by) {
    utcNanos_.fetch_add(by.count(), std::memory_order_acq_rel);
    monotonicNanos_.fetch_add(by.count(), std::memory_order_acq_rel);
}

void SimulatedClock::AdvanceSeconds(double seconds) {
    // Rounds to the nearest nanosecond: 1.0 / 60 advances by 16666667 ns.
    Advance(std::chrono::nanoseconds{std::llround(seconds * 1e9)});
}

void SimulatedClock::SetUtc(UtcTime now) { utcNanos_.store(ToNanos(now), std::memory_order_release); }

void SimulatedClock::SetUtcOffset(std::chrono::seconds offset) {
    offsetSeconds_.store(offset.count(), std::memory_order_release);
}

}  // namespace tapcast::platform
