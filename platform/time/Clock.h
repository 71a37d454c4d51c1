#pragma once
// Wall clocks (UTC and local, with sub-second fraction) and a monotonic clock behind one
// interface. Code reads them through Clock; a simulated frame host installs its simulated
// clock there, so simulated frames move every clock the game reads.

#include <atomic>
#include <chrono>

namespace tapcast::platform {

using UtcTime = std::chrono::system_clock::time_point;
using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;
using MonotonicTime = std::chrono::steady_clock::time_point;

class IClock {
public:
    virtual ~IClock() = default;
    virtual UtcTime UtcNow() const = 0;
    // Local time minus UTC at that instant (zone and daylight saving).
    virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
    virtual MonotonicTime MonotonicNow() const = 0;

    LocalTime ToLocal(UtcTime at) const { return LocalTime{at.time_since_epoch() + UtcOffset(at)}; }
    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
};

// The machine's clocks and time zone.
class SystemClock final : public IClock {
public:
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset(UtcTime at) const override;
    MonotonicTime MonotonicNow() const override;

    static SystemClock& Instance();
};

// The process-wide clock. Safe to read from any thread.
class Clock {
public:
    static IClock& Current();
    // nullptr puts the system clock back.
    static void Set(IClock* clock);

    static UtcTime UtcNow() { return Current().UtcNow(); }
    static LocalTime LocalNow() { return Current().LocalNow(); }
    static MonotonicTime MonotonicNow() { return Current().MonotonicNow(); }
};

// Installs a clock for a scope and puts the previous one back.
class ScopedClock {
public:
    explicit ScopedClock(IClock& clock) : previous_(&Clock::Current()) { Clock::Set(&clock); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    ~ScopedClock() { Clock::Set(previous_); }

private:
    IClock* previous_;
};

}  // namespace tapcast::platform
