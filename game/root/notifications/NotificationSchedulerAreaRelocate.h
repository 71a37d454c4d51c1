#pragma once

#include <chrono>
#include <functional>

#include "game/root/notifications/ConfigNotificationAreaRelocate.h"
#include "game/root/notifications/INotificationScheduler.h"

namespace tapcast::root {

// What the relocation reminder reads of the areas, asked at every pause.
struct AreaRelocateReads {
    std::function<bool()> IsPostponedRelocate;
    std::function<int()> Area;  // the current area index
    std::function<std::chrono::seconds()> PostponedRelocateTimer;  // time still to wait
};

class NotificationSchedulerAreaRelocate final : public INotificationScheduler {
public:
    NotificationSchedulerAreaRelocate(const features::ConfigNotificationAreaRelocate& config, AreaRelocateReads reads)
        : _config(&config), _reads(std::move(reads)) {}

    bool IsActive() override { return _config->IsEnabled() && _reads.IsPostponedRelocate(); }
    // One: the id formatted with the current area, the text, now + the time still to wait.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

private:
    const features::ConfigNotificationAreaRelocate* _config;
    AreaRelocateReads _reads;
};

}  // namespace tapcast::root
