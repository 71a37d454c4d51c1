#pragma once
// What the notification manager needs of a device's local notifications.

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/Clock.h"

namespace tapcast::modules {

class INotificationAgent {
public:
    virtual ~INotificationAgent() = default;

    virtual void Init() = 0;
    virtual void ScheduleNotif(std::string_view id, std::string_view text, platform::LocalTime fireTime) = 0;
    virtual void CancelAllNotifs() = 0;
    // The id carried by the notification whose tap opened the app; nothing otherwise.
    virtual std::optional<std::string> GetLastPressedNotifId() = 0;
    virtual bool IsPermissionRequestDone() = 0;
    virtual void RequestPermission() = 0;
};

}  // namespace tapcast::modules
