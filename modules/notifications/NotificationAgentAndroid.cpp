/*
 * Turns schedule, cancel and permission calls into calls on the device's notification service.
 * Init makes the service and its channel ready; ScheduleNotif then sends each notification to that
 * channel with its id as intent data, which GetLastPressedNotifId reads back after a tap. A
 * permission request runs as a detached routine tied to _lifetime, and _isRequesting keeps a
 * second one from starting beside it.
 */
#include "modules/notifications/NotificationAgentAndroid.h"

#include <string>

#include "platform/tasks/Waits.h"

namespace tapcast::modules {

namespace {

constexpr platform::NotificationColor kColor{0.65f, 0.65f, 0.65f, 1.0f};

}  // namespace

NotificationAgentAndroid::NotificationAgentAndroid() : NotificationAgentAndroid(platform::LocalNotifications::Instance()) {}

NotificationAgentAndroid::NotificationAgentAndroid(platform::LocalNotifications& service) : _service(&service) {}

// RequestRoutine runs detached and writes _isRequesting after its wait, so the wait has to be
// cancelled before the members go.
NotificationAgentAndroid::~NotificationAgentAndroid() { _lifetime.Cancel(); }

platform::NotificationChannel NotificationAgentAndroid::Channel() {
    platform::NotificationChannel channel;
    channel.Id = std::string(CHANNEL_ID);
    channel.Name = "Tobrin's messages";
    channel.Description = "Stay in touch with Tobrin!";
    channel.Importance = platform::NotificationImportance::Default;
    channel.CanBypassDnd = false;
    channel.CanShowBadge = false;
    channel.EnableLights = true;
    channel.EnableVibration = true;
    channel.Visibility = platform::LockScreenVisibility::Private;
    return channel;
}

void NotificationAgentAndroid::Init() {
    _service->Initialize();
    // ScheduleNotif sends to this channel by CHANNEL_ID, and Android drops a notification whose
    // channel does not exist, so Init must come before the first ScheduleNotif.
    _service->RegisterChannel(Channel());
}

void NotificationAgentAndroid::ScheduleNotif(std::string_view id, std::string_view text, platform::LocalTime fireTime) {
    platform::PlatformNotification notification;
    notification.Text = std::string(text);
    notification.SmallIcon = "game_small";
    notification.LargeIcon = "game_large";
    notification.FireTime = fireTime;
    notification.Style = platform::NotificationStyle::BigText;
    notification.ShouldAutoCancel = true;
    notification.IntentData = std::string(id);
    notification.Color = kColor;
    _service->SendNotification(notification, CHANNEL_ID);
}

void NotificationAgentAndroid::CancelAllNotifs() { _service->CancelAllNotifications(); }

std::optional<std::string> NotificationAgentAndroid::GetLastPressedNotifId() { return _service->GetLastNotificationIntent(); }

bool NotificationAgentAndroid::IsPermissionRequestDone() {
    // Done means asked, not granted: a request still pending gives true as well.
    return _service->PermissionStatus() != platform::NotificationPermissionStatus::NotRequested;
}

void NotificationAgentAndroid::RequestPermission() {
    if (_isRequesting) return;
    RequestRoutine(_lifetime.Token()).Forget();
}

platform::Task<> NotificationAgentAndroid::RequestRoutine(platform::CancellationToken token) {
    _isRequesting = true;
    const platform::NotificationPermissionRequest request = _service->RequestPermission();
    // Cancelled when the agent goes: the routine then ends here without touching it.
    co_await platform::WaitUntil(
        [request] { return request.Status() != platform::NotificationPermissionStatus::RequestPending; },
        std::move(token));
    // Reached whatever the player answered, so a refusal does not block a later request.
    _isRequesting = false;
}

}  // namespace tapcast::modules
