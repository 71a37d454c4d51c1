/*
 * Pairs a localised text with a delay in hours and turns both into a scheduler. The values are set
 * once in the constructor and read through const accessors, so one configuration can be shared and
 * can make several independent schedulers.
 */
#pragma once
// A fixed reminder: one notification a set number of hours after the pause.

#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/NotificationTexts.h"

namespace tapcast::features {

class ConfigNotificationStatic final : public ConfigNotificationBase {
public:
    ConfigNotificationStatic(Common common, int hours, root::LocalizedText notificationText)
        : ConfigNotificationBase(std::move(common)), _hours(hours), _notificationText(std::move(notificationText)) {}

    int Hours() const { return _hours; }
    const root::LocalizedText& NotificationText() const { return _notificationText; }

    std::unique_ptr<root::INotificationScheduler> CreateScheduler(shell::ConfigsContext& configs,
                                                                  shell::ModelsContext& models,
                                                                  shell::ServicesContext& services) const override;

private:
    // Whole hours; the scheduler turns them into seconds, so 24 becomes 86400.
    int _hours;
    root::LocalizedText _notificationText;
};

}  // namespace tapcast::features
