#pragma once
// Clocks that move only when told: by the simulated frame host (each frame's unscaled
// delta) or by a test (time away, a changed device clock). Reads are safe from any thread.

#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/time/Clock.h"

namespace tapcast::platform {

class SimulatedClock final : public IClock {
public:
    // 2025-01-01T00:00:00Z: a fixed start keeps simulated runs reproducible.
    static UtcTime DefaultStart();

    explicit SimulatedClock(UtcTime start = DefaultStart(), std::chrono::seconds utcOffset = std::chrono::seconds{0});

    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset(UtcTime at) const override;
    MonotonicTime MonotonicNow() const override;

    // Time passes: wall and monotonic clocks move together.
    void Advance(std::chrono::nanoseconds by);
    void AdvanceSeconds(double seconds);
    // The wall clock is set (as a user changing the device clock); the monotonic clock stays.
    void SetUtc(UtcTime now);
    void SetUtcOffset(std::chrono::seconds offset);

private:
    std::atomic<std::int64_t> utcNanos_;
    std::atomic<std::int64_t> monotonicNanos_{0};
    std::atomic<std::int64_t> offsetSeconds_;
};

}  // namespace tapcast::platform
