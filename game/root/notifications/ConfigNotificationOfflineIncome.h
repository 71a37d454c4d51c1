#pragma once
// The reminder that offline income is waiting: one notification a set number of hours after
// the pause, quoting the money those hours bring. One of five text variants.

#include <string>

#include "game/root/notifications/ConfigNotificationBase.h"

namespace tapcast::features {

class ConfigNotificationOfflineIncome final : public ConfigNotificationBase {
public:
    // `notificationTextFormat`: a key format with "{0}" for the variant; its text may hold
    // "{VAL}" for the money.
    ConfigNotificationOfflineIncome(Common common, int hours, std::string notificationTextFormat)
        : ConfigNotificationBase(std::move(common)), _hours(hours), _notificationTextFormat(std::move(notificationTextFormat)) {}

    int Hours() const { return _hours; }
    const std::string& NotificationTextFormat() const { return _notificationTextFormat; }

    std::unique_ptr<root::INotificationScheduler> CreateScheduler(shell::ConfigsContext& configs,
                                                                  shell::ModelsContext& models,
                                                                  shell::ServicesContext& services) const override;

private:
    int _hours;
    std::string _notificationTextFormat;
};

}  // namespace tapcast::features
