/*
 * Builds the scheduler of the relocation reminder and hands it three callbacks onto the area
 * service, so the scheduler itself never depends on that service's type.
 */
#include "game/root/notifications/ConfigNotificationAreaRelocate.h"

#include "features/area/Services/AreaService.h"
#include "game/root/notifications/NotificationSchedulerAreaRelocate.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

std::unique_ptr<root::INotificationScheduler> ConfigNotificationAreaRelocate::CreateScheduler(
    shell::ConfigsContext&, shell::ModelsContext&, shell::ServicesContext& services) const {
    // Each callback below captures its own copy of this handle, so none refers to the local after
    // the function returns; mutable lets Inst() be called on that copy.
    shell::ServiceBase::Lazy<AreaService> area(services);
    return std::make_unique<root::NotificationSchedulerAreaRelocate>(
        CommonFields(), _notificationText,
        root::AreaRelocateReads{
                   [area]() mutable { return area.Inst().IsPostponedRelocate(); },
                   [area]() mutable { return area.Inst().Area(); },
                   [area]() mutable { return area.Inst().PostponedRelocateTimer(); },
               });
}

}  // namespace tapcast::features
