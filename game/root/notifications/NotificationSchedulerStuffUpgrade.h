#pragma once

#include <functional>
#include <string>
#include <map>

#include "features/stuffs/Services/StuffDelayedUpgradeData.h"
#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/INotificationScheduler.h"
#include "game/root/notifications/NotificationTexts.h"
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
    // `text`: a localised format with "{0}" for the item's name; `stuffKeyFormat`: the key of
    // that name, with "{0}" for the item's id name in lower case.
    NotificationSchedulerStuffUpgrade(features::ConfigNotificationBase::Common common, LocalizedText text,
                                      std::string stuffKeyFormat, StuffUpgradeReads reads)
        : _common(std::move(common)),
          _text(std::move(text)),
          _stuffKeyFormat(std::move(stuffKeyFormat)),
          _reads(std::move(reads)) {}

    bool IsActive() override { return _common.IsEnabled && _reads.IsDelayedUpgradesFeatureEnabled(); }
    // One per running upgrade: the id formatted with the item's number, the text naming the
    // item, now + the upgrade's time still to wait.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

private:
    features::ConfigNotificationBase::Common _common;
    LocalizedText _text;
    std::string _stuffKeyFormat;
    StuffUpgradeReads _reads;
    PendingStuffUpgrades _pending;  // reused at every pause
};

}  // namespace tapcast::root
