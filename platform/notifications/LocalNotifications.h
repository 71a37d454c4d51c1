#pragma once
// The device's local-notification service, standing in for the phone's. It keeps the
// channels, the notifications handed to it and the posting permission in one JSON file in
// the data folder ("notifications.json"), written through at every change, so a person can
// read what the game left on the "device" and a later launch finds it there.
//
// Nothing fires here: a notification whose fire time has passed counts as shown. Whether the
// app was opened by tapping a notification is a launch fact, never guessed from the clock:
// the executable passes `--opened-by-notification ID` to SetOpenedByNotification, and a test
// calls it the same way. It is not written to the file, so it holds for one launch.
//
// The permission request is answered by a script (what the player taps, after how many
// frames); by default the player allows it one frame after the request.
//
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notifications/PlatformNotification.h"

namespace tapcast::platform {

class LocalNotifications;

// A running permission request: the platform asks the player and the status leaves
// RequestPending when the player has answered.
class NotificationPermissionRequest {
public:
    explicit NotificationPermissionRequest(LocalNotifications& service) : _service(&service) {}
    NotificationPermissionStatus Status() const;

private:
    LocalNotifications* _service;
};

class LocalNotifications {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";

    // The service kept in `file`; the file is read on first use.
    explicit LocalNotifications(std::filesystem::path file);
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // The device's service, in the data folder as it is at the first call.
    static LocalNotifications& Instance();

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // Registers the channel, or updates the one with its id.
    void RegisterChannel(const NotificationChannel& channel);
    std::optional<NotificationChannel> GetChannel(std::string_view id) const;
    const std::vector<NotificationChannel>& Channels() const;

    // Schedules the notification on the channel for its fire time and returns its id. Refused
    // with an error on the console, and -1, before Initialize, on a channel not registered
    // and for a fire time before 1970 (none was set).
    int SendNotification(const PlatformNotification& notification, std::string_view channelId);
    // Removes every notification of the app, scheduled or shown.
    void CancelAllNotifications();
    int CancelAllCount() const { return _cancelAllCount; }

    // In the order they were sent.
    const std::vector<ScheduledNotification>& Notifications() const;
    // Those whose fire time has passed by `now` (device-local).
    std::vector<ScheduledNotification> Shown(LocalTime now) const;

    // The launch flag: the app was started by a tap on the notification carrying `intentData`.
    void SetOpenedByNotification(std::string intentData);
    // The intent data of the notification whose tap opened the app; nothing when it was
    // started another way.
    std::optional<std::string> GetLastNotificationIntent() const { return _openedBy; }

    NotificationPermissionStatus PermissionStatus() const;
    // Asks the player, unless the answer is already final (allowed, denied without asking
    // again, blocked): then the request ends at once with that status.
    NotificationPermissionRequest RequestPermission();
    // How many requests the app made.
    int PermissionRequestCount() const { return _permissionRequestCount; }
    // Script: the player's answer to the next requests, given `afterFrames` frames after the
    // request; a negative count never answers.
    void SetPermissionAnswer(NotificationPermissionStatus answer, int afterFrames);
    // Sets the status as the device's settings would (a platform that allows without asking,
    // notifications blocked for the app).
    void SetPermissionStatus(NotificationPermissionStatus status);

    const std::filesystem::path& FilePath() const { return _file; }

private:
    void EnsureLoaded() const;
    void WriteThrough() const;
    std::string Encode() const;

    std::filesystem::path _file;
    mutable bool _loaded = false;
    bool _isInitialized = false;
    mutable std::vector<NotificationChannel> _channels;
    mutable std::vector<ScheduledNotification> _notifications;
    mutable int _nextId = 1;
    mutable NotificationPermissionStatus _permission = NotificationPermissionStatus::NotRequested;
    int _cancelAllCount = 0;
    int _permissionRequestCount = 0;
    std::optional<std::string> _openedBy;

    NotificationPermissionStatus _scriptedAnswer = NotificationPermissionStatus::Allowed;
    int _scriptedAfterFrames = 1;
    // The request being asked: answered at that frame count (never when negative).
    mutable std::optional<std::int64_t> _pendingDueFrame;
    mutable NotificationPermissionStatus _pendingAnswer = NotificationPermissionStatus::Allowed;
};

}  // namespace tapcast::platform
