#include "game/root/notifications/NotificationSchedulerAdMultiRv.h"

#include <chrono>

#include "game/root/notifications/NotificationTimes.h"

namespace tapcast::root {

bool NotificationSchedulerAdMultiRv::IsActive() {
    return _config->IsEnabled() && _reads.IsOfferConfigured() && _reads.RefreshCooldown() > 0 &&
           !_reads.IsNoAdsFullPurchased();
}

void NotificationSchedulerAdMultiRv::QueueNotifications(std::vector<modules::Notification>& notifications) {
    notifications.emplace_back(_config->ID(), _config->Priority(), NotificationTexts::Resolve(_config->NotificationText()),
                               NotificationTimes::FromNow(_reads.RefreshCooldown()));
}

}  // namespace tapcast::root
