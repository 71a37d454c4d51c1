/*
 * Builds the upgrade reminders' scheduler, joining a feature switch from the configuration with
 * the pending upgrades from the equipment service.
 */
#include "game/root/notifications/ConfigNotificationStuffUpgrade.h"

#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Services/StuffsService.h"
#include "game/root/notifications/NotificationSchedulerStuffUpgrade.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

std::unique_ptr<root::INotificationScheduler> ConfigNotificationStuffUpgrade::CreateScheduler(
    shell::ConfigsContext& configs, shell::ModelsContext&, shell::ServicesContext& services) const {
    // The switch is read at each call rather than once here, and a missing equipment configuration
    // counts as switched off. The second callback fills the map its caller owns, so the scheduler
    // can reuse one map.
    return std::make_unique<root::NotificationSchedulerStuffUpgrade>(
        CommonFields(), _notificationText, _stuffLocalizationStringFormat,
        root::StuffUpgradeReads{
            [stuffs = configs.Stuffs] { return stuffs != nullptr && stuffs->IsDelayedUpgradesFeatureEnabled; },
            [service = shell::ServiceBase::Lazy<StuffsService>(services)](root::PendingStuffUpgrades& pending) mutable {
                service.Inst().GetPendingStuffUpgrades(pending);
            },
        });
}

}  // namespace tapcast::features
