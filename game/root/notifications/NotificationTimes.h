#pragma once
// Fire times from the game's counts of seconds. Counts come from saves and configuration, so
// they are kept inside what a local time can hold: not above a hundred years, and anything
// not above 0 (NaN too) is now.

#include "platform/time/Clock.h"

namespace tapcast::root {

struct NotificationTimes {
    static constexpr double MaxSeconds = 100.0 * 365 * 24 * 3600;

    static platform::LocalTime After(platform::LocalTime from, double seconds);
    // After the device's local now.
    static platform::LocalTime FromNow(double seconds) { return After(platform::Clock::LocalNow(), seconds); }
};

}  // namespace tapcast::root
