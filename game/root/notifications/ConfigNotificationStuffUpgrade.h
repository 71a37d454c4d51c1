#pragma once
// The reminders that postponed tier upgrades of equipment items have finished: one per item.

#include <string>

#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/NotificationTexts.h"

namespace tapcast::features {

class ConfigNotificationStuffUpgrade final : public ConfigNotificationBase {
public:
    // `notificationText`: a localised format with "{0}" for the item's name;
    // `stuffLocalizationStringFormat`: the key of that name, a format with "{0}" for the
    // item's id name in lower case.
    ConfigNotificationStuffUpgrade(Common common, root::LocalizedText notificationText,
                                   std::string stuffLocalizationStringFormat)
        : ConfigNotificationBase(std::move(common)),
          _notificationText(std::move(notificationText)),
          _stuffLocalizationStringFormat(std::move(stuffLocalizationStringFormat)) {}

    const root::LocalizedText& NotificationText() const { return _notificationText; }
    const std::string& StuffLocalizationStringFormat() const { return _stuffLocalizationStringFormat; }

    std::unique_ptr<root::INotificationScheduler> CreateScheduler(shell::ConfigsContext& configs,
                                                                  shell::ModelsContext& models,
                                                                  shell::ServicesContext& services) const override;

private:
    root::LocalizedText _notificationText;
    std::string _stuffLocalizationStringFormat;
};

}  // namespace tapcast::features
