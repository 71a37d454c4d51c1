/*
 * Builds the offline-income scheduler from the configured hours and key format, the game model and
 * one callback into the offline-income service.
 */
#include "game/root/notifications/ConfigNotificationOfflineIncome.h"

#include "features/offline-income/Services/OfflineIncomeService.h"
#include "game/root/notifications/NotificationSchedulerOfflineIncome.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

std::unique_ptr<root::INotificationScheduler> ConfigNotificationOfflineIncome::CreateScheduler(
    shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext& services) const {
    // The scheduler keeps a pointer to the game model, not a copy, so the model must outlive it;
    // value() also requires that the model is already present.
    return std::make_unique<root::NotificationSchedulerOfflineIncome>(
        CommonFields(), _hours, _notificationTextFormat, models.Game.value(),
        root::OfflineIncomeReads{[offline = shell::ServiceBase::Lazy<OfflineIncomeService>(services)](float secs) mutable {
            return offline.Inst().GetMoneyRewardForSecs(secs);
        }});
}

}  // namespace tapcast::features
