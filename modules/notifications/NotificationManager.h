#pragma once
// The one object the game talks to about local notifications. Made once at start-up; it
// cancels whatever an earlier run left scheduled, so nothing from before survives the start.
// The game schedules the prepared list at every pause and cancels all at every resume.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "modules/notifications/INotificationAgent.h"
#include "modules/notifications/Notification.h"

namespace tapcast::modules {

class NotificationManager {
public:
    // Over the device's local-notification service.
    NotificationManager();
    // Over the given agent (another device service, the dummy agent of a build without one).
    explicit NotificationManager(std::unique_ptr<INotificationAgent> agent);
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // Each in order: the notification's id, text and fire time to the agent.
    void Schedule(std::span<const Notification> notifications);
    void CancelAll();
    bool IsPermissionRequestDone();
    void RequestPermission();
    std::optional<std::string> GetLastPressedNotifId();

    INotificationAgent& Agent() { return *_agent; }

private:
    std::unique_ptr<INotificationAgent> _agent;
};

}  // namespace tapcast::modules
