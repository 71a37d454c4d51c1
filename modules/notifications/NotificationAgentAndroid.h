#pragma once
// The agent over the device's local-notification service: one channel, "common", and every
// notification sent on it with the game's icons, big-text style and a grey accent.

#include <string_view>

#include "modules/notifications/INotificationAgent.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace tapcast::modules {

class NotificationAgentAndroid final : public INotificationAgent {
public:
    static constexpr std::string_view CHANNEL_ID = "common";

    // The device's service unless one is given.
    NotificationAgentAndroid();
    explicit NotificationAgentAndroid(platform::LocalNotifications& service);
    // Ends a permission wait still running.
    ~NotificationAgentAndroid() override;
    NotificationAgentAndroid(const NotificationAgentAndroid&) = delete;
    NotificationAgentAndroid& operator=(const NotificationAgentAndroid&) = delete;

    void Init() override;
    void ScheduleNotif(std::string_view id, std::string_view text, platform::LocalTime fireTime) override;
    void CancelAllNotifs() override;
    std::optional<std::string> GetLastPressedNotifId() override;
    bool IsPermissionRequestDone() override;
    // Nothing while a request is under way; otherwise the platform asks the player and a
    // routine waits frame by frame for the answer (which is not looked at).
    void RequestPermission() override;

    bool IsRequesting() const { return _isRequesting; }

    static platform::NotificationChannel Channel();

private:
    platform::Task<> RequestRoutine(platform::CancellationToken token);

    platform::LocalNotifications* _service;
    bool _isRequesting = false;
    platform::CancellationSource _lifetime;
};

}  // namespace tapcast::modules
