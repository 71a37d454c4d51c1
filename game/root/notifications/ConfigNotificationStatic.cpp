/*
 * Builds the fixed reminder's scheduler from configuration alone.
 */
#include "game/root/notifications/ConfigNotificationStatic.h"

#include "game/root/notifications/NotificationSchedulerStatic.h"

namespace tapcast::features {

std::unique_ptr<root::INotificationScheduler> ConfigNotificationStatic::CreateScheduler(shell::ConfigsContext&,
                                                                                        shell::ModelsContext&,
                                                                                        shell::ServicesContext&) const {
    // The scheduler gets its own copies of the fields and the text, so nothing in it refers back
    // to this configuration object.
    return std::make_unique<root::NotificationSchedulerStatic>(CommonFields(), _hours, _notificationText);
}

}  // namespace tapcast::features
