#pragma once

#include <functional>
#include <map>

#include "features/stuffs/Services/StuffDelayedUpgradeData.h"
#include "game/root/notifications/ConfigNotificationStuffUpgrade.h"
#include "game/root/notifications/INotificationScheduler.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::root {

using PendingStuffUpgrades = std::map<shell::EStuffId, features::StuffDelayedUpgradeData>;

// What the upgrade reminders read of the equipment, asked at every pause.
struct StuffUpgradeReads {
    std::function<bool()> IsDelayedUpgradesFeatureEnabled;
    // Refills the map with the running postponed upgrades, in id order.
    std::function<void(PendingStuffUpgrades&)> GetPendingStuffUpgrades;
};

class NotificationSchedulerStuffUpgrade final : public INotificationScheduler {
public:
    NotificationSchedulerStuffUpgrade(const features::ConfigNotificationStuffUpgrade& config, StuffUpgradeReads reads)
        : _config(&config), _reads(std::move(reads)) {}

    bool IsActive() override { return _config->IsEnabled() && _reads.IsDelayedUpgradesFeatureEnabled(); }
    // One per running upgrade: the id formatted with the item's number, the text naming the
    // item, now + the upgrade's time still to wait.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

private:
    const features::ConfigNotificationStuffUpgrade* _config;
    StuffUpgradeReads _reads;
    PendingStuffUpgrades _pending;  // reused at every pause
};

}  // namespace tapcast::root
