/*
 * Checks the notification settings field by field and reports the first bad one as its name and
 * value, or an empty string.
 */
#include "game/root/notifications/ConfigNotifs.h"

#include <fmt/format.h>

namespace tapcast::features {

std::string ConfigNotifs::Invalid() const {
    const auto isHour = [](int h) { return h >= 0 && h <= 23; };
    if (!isHour(HourMin)) return fmt::format("HourMin {}", HourMin);
    if (!isHour(HourMax)) return fmt::format("HourMax {}", HourMax);
    if (NotificationsInterval < 0) return fmt::format("NotificationsInterval {}", NotificationsInterval);
    if (MinimalAllowedScheduleTime < 0) return fmt::format("MinimalAllowedScheduleTime {}", MinimalAllowedScheduleTime);
    // The null test must come first because the priority is read through the pointer. Priorities 1
    // and 10 pass, 0 and 11 are reported with the kind's id; an empty list is valid.
    for (const auto& kind : Notifications) {
        if (kind == nullptr) return "Notifications: an empty entry";
        if (kind->Priority() < ConfigNotificationBase::MinPriority || kind->Priority() > ConfigNotificationBase::MaxPriority)
            return fmt::format("Notifications: priority {} of \"{}\"", kind->Priority(), kind->ID());
    }
    return {};
}

}  // namespace tapcast::features
