/*
 * Reads the machine's clocks and keeps one process-wide clock pointer that decides which clock
 * callers get; while it is null, reads go to the system clock.
 */
#include "platform/time/Clock.h"

#include <ctime>

namespace tapcast::platform {

namespace {
std::atomic<IClock*> g_current{nullptr};
}

UtcTime SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::UtcOffset(UtcTime at) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // When the conversion fails the offset is 0, so local time reads as UTC.
    if (::localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

MonotonicTime SystemClock::MonotonicNow() const { return std::chrono::steady_clock::now(); }

SystemClock& SystemClock::Instance() {
    static SystemClock clock;
    return clock;
}

IClock& Clock::Current() {
    IClock* clock = g_current.load(std::memory_order_acquire);
    return clock != nullptr ? *clock : SystemClock::Instance();
}

// Stores the pointer without owning it: the clock must outlive its time as the current one.
void Clock::Set(IClock* clock) { g_current.store(clock, std::memory_order_release); }

}  // namespace tapcast::platform
