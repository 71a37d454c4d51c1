/*
 * Adds seconds to a local time, limiting the count before it is converted to clock ticks.
 */
#include "game/root/notifications/NotificationTimes.h"

#include <chrono>

namespace tapcast::root {

platform::LocalTime NotificationTimes::After(platform::LocalTime from, double seconds) {
    // Written as a negation because NaN fails every comparison.
    if (!(seconds > 0)) return from;
    if (seconds > MaxSeconds) seconds = MaxSeconds;
    return from + std::chrono::duration_cast<platform::LocalTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace tapcast::root
