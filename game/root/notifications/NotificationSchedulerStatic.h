/*
 * Proposes one unchanging reminder whenever its kind is enabled. It reads no game state, so the
 * enabled flag alone decides IsActive, and the delay counts from the moment QueueNotifications is
 * called.
 */
#pragma once

#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/INotificationScheduler.h"
#include "game/root/notifications/NotificationTexts.h"

namespace tapcast::root {

class NotificationSchedulerStatic final : public INotificationScheduler {
public:
    NotificationSchedulerStatic(features::ConfigNotificationBase::Common common, int hours, LocalizedText text)
        : _common(std::move(common)), _hours(hours), _text(std::move(text)) {}

    bool IsActive() override { return _common.IsEnabled; }
    // One: the text, now + the configured hours.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

private:
    features::ConfigNotificationBase::Common _common;
    int _hours;
    // Kept in its unresolved form; QueueNotifications resolves it.
    LocalizedText _text;
};

}  // namespace tapcast::root
