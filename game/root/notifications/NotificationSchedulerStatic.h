#pragma once

#include "game/root/notifications/ConfigNotificationStatic.h"
#include "game/root/notifications/INotificationScheduler.h"

namespace tapcast::root {

class NotificationSchedulerStatic final : public INotificationScheduler {
public:
    // The config outlives the scheduler (configs live for the run).
    explicit NotificationSchedulerStatic(const features::ConfigNotificationStatic& config) : _config(&config) {}

    bool IsActive() override { return _config->IsEnabled(); }
    // One: the text, now + the configured hours.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

private:
    const features::ConfigNotificationStatic* _config;
};

}  // namespace tapcast::root
