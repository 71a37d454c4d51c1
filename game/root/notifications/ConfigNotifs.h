#pragma once
// Local notifications of an A/B mode: the permission request's timing, the allowed hours of
// the day, the spacing of notifications and the configured kinds, in order.

#include <memory>
#include <string>
#include <vector>

#include "game/root/notifications/ConfigNotificationBase.h"

namespace tapcast::features {

class ConfigNotifs {
public:
    float SecsBeforeGiftWithRequest = 0;  // seconds of play before the gift and the permission request
    float SecsAfterGiftWithRequest = 0;   // seconds from taking the gift to the permission request
    int HourMin = 0;                      // first allowed hour of the day, 0-23
    int HourMax = 0;                      // last allowed hour, 0-23; 0 or not above HourMin: no upper bound
    int NotificationsInterval = 30;       // minutes between a kept notification and the next
    int MinimalAllowedScheduleTime = 10;  // minutes from now before which nothing fires
    std::vector<std::shared_ptr<const ConfigNotificationBase>> Notifications;

    // The first field that cannot work ("HourMin 24"), empty when all can.
    std::string Invalid() const;
};

}  // namespace tapcast::features
