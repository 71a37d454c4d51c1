#pragma once
// Which local notifications the game leaves on the device when it is paused. Every configured
// kind proposes notifications from the game's state; the proposals are taken in time order,
// moved into the allowed hours of the day, kept apart by the configured interval (a higher
// priority wins where two come too close, priority 10 is always kept) and recorded in the
// save. The pause handler hands the result to the notification manager; the resume handler
// calls CancelAll here and then on the manager.
//
// One schedule per pause-resume cycle: a quit runs the pause handler again with no resume
// between, and the notifications of the first pause are still on the device then, so a
// second preparation before CancelAll prepares and records nothing.
//
// Records loaded from the save stay until the first preparation or resume, so the
// notifications analytics can read them at its initialisation; then they are replaced.
//
// In QA builds the debug console previews the schedule, edits it and forces it: while the
// console's list has entries, a pause schedules its active entries as they are.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/console/PlixConsoleNotificationData.h"
#include "game/root/notifications/INotificationScheduler.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/services/ServiceBase.h"
#include "modules/notifications/Notification.h"
#include "platform/time/Clock.h"

namespace tapcast::features {
class ConfigNotifs;
}

namespace tapcast::root {

class NotificationService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "NotificationService";

    using QaNotifications = std::vector<std::shared_ptr<plix::PlixConsoleNotificationData>>;

    NotificationService();
    ~NotificationService() override;

    // The notifications to schedule now, in time order; the list is the service's own and
    // stays valid until the next preparation. Empty for a second preparation with no
    // CancelAll since the first.
    const std::vector<modules::Notification>& PrepareNotifications();

    // `date` moved into the allowed hours: before the first hour of its day to that hour,
    // after the last one to the first hour of the next day; and not before the minimal delay
    // from now.
    platform::LocalTime GetDateInAllowedTimeRange(platform::LocalTime date) const;

    // Forgets the records and allows the next schedule (every resume, before the manager
    // cancels the device's notifications).
    void CancelAll();

    // The ids of the records whose fire time has passed, in record order.
    std::vector<std::string> GetShownNotificationsId() const;
    static bool IsNotificationShown(shell::LocalDateTime scheduleTime);

    // The debug console's hooks: a preview of the schedule (which the next pause then
    // schedules), the edited rows in place of it, and clearing it.
    const QaNotifications& GenerateQaConsoleNotifications();
    void UpdateQaNotifications(const QaNotifications& notifications);
    void ClearQaNotifications() { _qaNotifications.clear(); }
    const QaNotifications& QaList() const { return _qaNotifications; }

protected:
    // Throws std::invalid_argument for missing notification configs or one that cannot work
    // (an hour outside 0-23): failing at start beats failing inside a pause, which saves.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    platform::LocalTime AllowedTime(platform::LocalTime date, platform::LocalTime now) const;
    // The active kinds' proposals in `_schedule`, in time order.
    void CollectCandidates();
    // The selection walk over `_schedule`: each candidate moved into the allowed hours, then
    // kept(candidate, replacesLastKept) or dropped(candidate).
    template <class Kept, class Dropped>
    void Select(platform::LocalTime now, Kept&& kept, Dropped&& dropped);

    const features::ConfigNotifs* _config = nullptr;
    shell::ModelGame* _modelGame = nullptr;
    std::vector<std::unique_ptr<INotificationScheduler>> _schedulers;
    std::vector<modules::Notification> _schedule;
    std::vector<modules::Notification> _notifications;
    QaNotifications _qaNotifications;
    bool _isScheduled = false;  // since the start or the last CancelAll
};

}  // namespace tapcast::root
