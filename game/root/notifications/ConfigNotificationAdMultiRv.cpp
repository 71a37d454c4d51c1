/*
 * Creates the schedulers of the two ad notifications. Both take their game state through the same
 * set of three callbacks from ReadsOf, so they differ only in the scheduler class, and the state
 * is queried when a callback is called, not when the scheduler is made.
 */
#include "game/root/notifications/ConfigNotificationAdMultiRv.h"

#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "game/root/notifications/NotificationSchedulerAdMultiRv.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

root::AdMultiRvReads ConfigNotificationAdMultiRv::ReadsOf(shell::ConfigsContext& configs,
                                                          shell::ServicesContext& services) {
    using shell::ServiceBase;
    // The callbacks are matched by position, so their order must follow the members of
    // AdMultiRvReads. The first captures the AdOffers pointer by value and gives false when it or
    // its AdMultiRv part is null; a later reassignment of configs.AdOffers is not seen. The other
    // two keep a lazy handle and call the service on each use; they are mutable because the handle
    // is used through a non-const call.
    return {
        [adOffers = configs.AdOffers] { return adOffers != nullptr && adOffers->AdMultiRv != nullptr; },
        [offer = ServiceBase::Lazy<AdMultiRvService>(services)]() mutable { return offer.Inst().RefreshCooldown(); },
        [noAds = ServiceBase::Lazy<NoAdsFullService>(services)]() mutable { return noAds.Inst().IsPurchased(); },
    };
}

// The models context is left unnamed because the scheduler needs only configs and services.
std::unique_ptr<root::INotificationScheduler> ConfigNotificationAdAvailable::CreateScheduler(
    shell::ConfigsContext& configs, shell::ModelsContext&, shell::ServicesContext& services) const {
    return std::make_unique<root::NotificationSchedulerAdAvailable>(CommonFields(), NotificationText(), ReadsOf(configs, services));
}

// Shares ReadsOf with the class above, so a change to those callbacks affects both notifications.
std::unique_ptr<root::INotificationScheduler> ConfigNotificationAdRefreshed::CreateScheduler(
    shell::ConfigsContext& configs, shell::ModelsContext&, shell::ServicesContext& services) const {
    return std::make_unique<root::NotificationSchedulerAdRefreshed>(CommonFields(), NotificationText(), ReadsOf(configs, services));
}

}  // namespace tapcast::features
