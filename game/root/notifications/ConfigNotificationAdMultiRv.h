#pragma once
// The two reminders of the multi-reward video offer: that an ad is available again and that
// the offer's rewards were refreshed. Both fire when the offer's refresh cooldown ends.

#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/NotificationTexts.h"

namespace tapcast::root {
struct AdMultiRvReads;
}

namespace tapcast::features {

class ConfigNotificationAdMultiRv : public ConfigNotificationBase {
public:
    const root::LocalizedText& NotificationText() const { return _notificationText; }

protected:
    ConfigNotificationAdMultiRv(Common common, root::LocalizedText notificationText)
        : ConfigNotificationBase(std::move(common)), _notificationText(std::move(notificationText)) {}

    // What both schedulers read, through the game's services.
    static root::AdMultiRvReads ReadsOf(shell::ConfigsContext& configs, shell::ServicesContext& services);

private:
    root::LocalizedText _notificationText;
};

class ConfigNotificationAdAvailable final : public ConfigNotificationAdMultiRv {
public:
    ConfigNotificationAdAvailable(Common common, root::LocalizedText notificationText)
        : ConfigNotificationAdMultiRv(std::move(common), std::move(notificationText)) {}

    std::unique_ptr<root::INotificationScheduler> CreateScheduler(shell::ConfigsContext& configs,
                                                                  shell::ModelsContext& models,
                                                                  shell::ServicesContext& services) const override;
};

class ConfigNotificationAdRefreshed final : public ConfigNotificationAdMultiRv {
public:
    ConfigNotificationAdRefreshed(Common common, root::LocalizedText notificationText)
        : ConfigNotificationAdMultiRv(std::move(common), std::move(notificationText)) {}

    std::unique_ptr<root::INotificationScheduler> CreateScheduler(shell::ConfigsContext& configs,
                                                                  shell::ModelsContext& models,
                                                                  shell::ServicesContext& services) const override;
};

}  // namespace tapcast::features
