/*
 * Decides whether an offer reminder is due and queues it for the end of the refresh cooldown.
 */
#include "game/root/notifications/NotificationSchedulerAdMultiRv.h"

#include "game/root/notifications/NotificationTimes.h"

namespace tapcast::root {

// The cheap enabled flag is tested first, so a disabled kind calls none of the reads. A cooldown
// of zero means there is no later moment to announce.
bool NotificationSchedulerAdMultiRv::IsActive() {
    return _common.IsEnabled && _reads.IsOfferConfigured() && _reads.RefreshCooldown() > 0 &&
           !_reads.IsNoAdsFullPurchased();
}

void NotificationSchedulerAdMultiRv::QueueNotifications(std::vector<modules::Notification>& notifications) {
    notifications.emplace_back(_common.Id, _common.Priority, NotificationTexts::Resolve(_text),
                               NotificationTimes::FromNow(_reads.RefreshCooldown()));
}

}  // namespace tapcast::root
