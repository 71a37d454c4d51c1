#pragma once
// An agent for builds without a local-notification service: it logs what it would do and
// keeps the permission request in the stored preferences.

#include <string_view>

#include "modules/notifications/INotificationAgent.h"
#include "platform/prefs/Preferences.h"

namespace tapcast::modules {

class NotificationAgentDummy final : public INotificationAgent {
public:
    static constexpr std::string_view REQUEST_STATUS_PREFS_KEY = "notification_dummy_request_status";

    // The game's preferences unless others are given.
    NotificationAgentDummy();
    explicit NotificationAgentDummy(platform::Preferences& prefs) : _prefs(&prefs) {}

    void Init() override {}
    void ScheduleNotif(std::string_view id, std::string_view text, platform::LocalTime fireTime) override;
    void CancelAllNotifs() override {}
    std::optional<std::string> GetLastPressedNotifId() override { return std::nullopt; }
    bool IsPermissionRequestDone() override;
    void RequestPermission() override;

private:
    platform::Preferences* _prefs;
};

}  // namespace tapcast::modules
