#include "game/root/notifications/NotificationSchedulerStatic.h"

#include "game/root/notifications/NotificationTimes.h"

namespace tapcast::root {

void NotificationSchedulerStatic::QueueNotifications(std::vector<modules::Notification>& notifications) {
    notifications.emplace_back(_config->ID(), _config->Priority(), NotificationTexts::Resolve(_config->NotificationText()),
                               NotificationTimes::FromNow(_config->Hours() * 3600.0));
}

}  // namespace tapcast::root
