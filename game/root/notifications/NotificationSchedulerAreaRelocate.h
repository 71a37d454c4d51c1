#pragma once

#include <chrono>
#include <functional>

#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/INotificationScheduler.h"
#include "game/root/notifications/NotificationTexts.h"

namespace tapcast::root {

// What the relocation reminder reads of the areas, asked at every pause.
struct AreaRelocateReads {
    std::function<bool()> IsPostponedRelocate;
    std::function<int()> Area;  // the current area index
    std::function<std::chrono::seconds()> PostponedRelocateTimer;  // time still to wait
};

class NotificationSchedulerAreaRelocate final : public INotificationScheduler {
public:
    NotificationSchedulerAreaRelocate(features::ConfigNotificationBase::Common common, LocalizedText text,
                                      AreaRelocateReads reads)
        : _common(std::move(common)), _text(std::move(text)), _reads(std::move(reads)) {}

    bool IsActive() override { return _common.IsEnabled && _reads.IsPostponedRelocate(); }
    // One: the id formatted with the current area, the text, now + the time still to wait.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

private:
    features::ConfigNotificationBase::Common _common;
    LocalizedText _text;
    AreaRelocateReads _reads;
};

}  // namespace tapcast::root
