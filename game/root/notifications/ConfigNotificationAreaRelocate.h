/*
 * Holds the localised text of the relocation reminder beside the common fields, and makes a
 * scheduler that works on copies of them.
 */
#pragma once
// The reminder that a postponed relocation to the next area has finished waiting.

#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/NotificationTexts.h"

namespace tapcast::features {

class ConfigNotificationAreaRelocate final : public ConfigNotificationBase {
public:
    // Both arguments are taken by value and moved on, so a caller may pass temporaries or give up
    // its own copies.
    ConfigNotificationAreaRelocate(Common common, root::LocalizedText notificationText)
        : ConfigNotificationBase(std::move(common)), _notificationText(std::move(notificationText)) {}

    const root::LocalizedText& NotificationText() const { return _notificationText; }

    // Uses the services context only; the configs and models go unread.
    std::unique_ptr<root::INotificationScheduler> CreateScheduler(shell::ConfigsContext& configs,
                                                                  shell::ModelsContext& models,
                                                                  shell::ServicesContext& services) const override;

private:
    root::LocalizedText _notificationText;
};

}  // namespace tapcast::features
