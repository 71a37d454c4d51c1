/*
 * Queues the fixed text once, a set number of hours ahead.
 */
#include "game/root/notifications/NotificationSchedulerStatic.h"

#include "game/root/notifications/NotificationTimes.h"

namespace tapcast::root {

void NotificationSchedulerStatic::QueueNotifications(std::vector<modules::Notification>& notifications) {
    // The text is resolved at each call, not stored resolved; 2 hours give a delay of 7200
    // seconds.
    notifications.emplace_back(_common.Id, _common.Priority, NotificationTexts::Resolve(_text),
                               NotificationTimes::FromNow(_hours * 3600.0));
}

}  // namespace tapcast::root
