#pragma once

#include <functional>

#include "game/root/notifications/ConfigNotificationAdMultiRv.h"
#include "game/root/notifications/INotificationScheduler.h"

namespace tapcast::root {

// What the offer's schedulers read, asked at every pause.
struct AdMultiRvReads {
    std::function<bool()> IsOfferConfigured;     // the ad-offers configuration has the offer
    std::function<float()> RefreshCooldown;      // seconds until its rewards refresh
    std::function<bool()> IsNoAdsFullPurchased;  // the product that removes all ads is owned
};

class NotificationSchedulerAdMultiRv : public INotificationScheduler {
public:
    // Active while enabled, the offer is configured, a refresh is pending and ads are not
    // bought away.
    bool IsActive() override;
    // One: the text, now + the refresh cooldown.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

protected:
    NotificationSchedulerAdMultiRv(const features::ConfigNotificationAdMultiRv& config, AdMultiRvReads reads)
        : _config(&config), _reads(std::move(reads)) {}

private:
    const features::ConfigNotificationAdMultiRv* _config;
    AdMultiRvReads _reads;
};

class NotificationSchedulerAdAvailable final : public NotificationSchedulerAdMultiRv {
public:
    NotificationSchedulerAdAvailable(const features::ConfigNotificationAdAvailable& config, AdMultiRvReads reads)
        : NotificationSchedulerAdMultiRv(config, std::move(reads)) {}
};

class NotificationSchedulerAdRefreshed final : public NotificationSchedulerAdMultiRv {
public:
    NotificationSchedulerAdRefreshed(const features::ConfigNotificationAdRefreshed& config, AdMultiRvReads reads)
        : NotificationSchedulerAdMultiRv(config, std::move(reads)) {}
};

}  // namespace tapcast::root
