/*
 * Queues one relocation reminder, timed to the end of the remaining wait.
 */
#include "game/root/notifications/NotificationSchedulerAreaRelocate.h"

#include "game/root/notifications/NotificationTimes.h"
#include "platform/text/Numbers.h"

namespace tapcast::root {

void NotificationSchedulerAreaRelocate::QueueNotifications(std::vector<modules::Notification>& notifications) {
    // The area goes into the id, so with a format such as "area_{0}" area 3 gives "area_3" and
    // different areas get different ids.
    notifications.emplace_back(NotificationTexts::Format(_common.Id, platform::Numbers::ToString(_reads.Area())),
                               _common.Priority, NotificationTexts::Resolve(_text),
                               NotificationTimes::FromNow(static_cast<double>(_reads.PostponedRelocateTimer().count())));
}

}  // namespace tapcast::root
