#pragma once
// What the local-notification service of the device is given: channels and notifications,
// with the fields a phone's notification service knows and its defaults.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/Clock.h"

namespace tapcast::platform {

enum class NotificationImportance { None, Min, Low, Default, High };
enum class LockScreenVisibility { Secret, Private, Public };
enum class NotificationStyle { None, BigText };

// The platform's answer to "may this app post notifications".
enum class NotificationPermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlocked,
};

std::string_view NotificationPermissionStatusName(NotificationPermissionStatus status);

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Group;  // empty: none
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = false;
    LockScreenVisibility Visibility = LockScreenVisibility::Public;  // on the lock screen

    bool operator==(const NotificationChannel&) const = default;
};

// Colour components from 0 to 1: red, green, blue, alpha.
using NotificationColor = std::array<float, 4>;

struct PlatformNotification {
    std::string Title;  // empty: none
    std::string Text;
    std::string SmallIcon;  // drawable names packed with the app
    std::string LargeIcon;
    LocalTime FireTime{};   // device-local
    NotificationStyle Style = NotificationStyle::None;
    bool ShouldAutoCancel = false;  // a tap dismisses it
    std::string IntentData;         // handed back when its tap opens the app
    std::optional<NotificationColor> Color;
    // Platform defaults the game leaves alone.
    std::optional<std::chrono::seconds> RepeatInterval;
    std::string Group;
    int Number = -1;  // badge number; -1: none
    bool ShowTimestamp = false;

    bool operator==(const PlatformNotification&) const = default;
};

// One notification the service holds: scheduled, or shown once its fire time passed.
struct ScheduledNotification {
    int Id = 0;  // given by the service
    std::string ChannelId;
    PlatformNotification Notification;

    bool operator==(const ScheduledNotification&) const = default;
};

}  // namespace tapcast::platform
