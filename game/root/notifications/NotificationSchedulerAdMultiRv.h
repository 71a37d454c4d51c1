#pragma once

#include <functional>

#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/INotificationScheduler.h"
#include "game/root/notifications/NotificationTexts.h"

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
    NotificationSchedulerAdMultiRv(features::ConfigNotificationBase::Common common, LocalizedText text, AdMultiRvReads reads)
        : _common(std::move(common)), _text(std::move(text)), _reads(std::move(reads)) {}

private:
    features::ConfigNotificationBase::Common _common;
    LocalizedText _text;
    AdMultiRvReads _reads;
};

class NotificationSchedulerAdAvailable final : public NotificationSchedulerAdMultiRv {
public:
    NotificationSchedulerAdAvailable(features::ConfigNotificationBase::Common common, LocalizedText text, AdMultiRvReads reads)
        : NotificationSchedulerAdMultiRv(std::move(common), std::move(text), std::move(reads)) {}
};

class NotificationSchedulerAdRefreshed final : public NotificationSchedulerAdMultiRv {
public:
    NotificationSchedulerAdRefreshed(features::ConfigNotificationBase::Common common, LocalizedText text, AdMultiRvReads reads)
        : NotificationSchedulerAdMultiRv(std::move(common), std::move(text), std::move(reads)) {}
};

}  // namespace tapcast::root
