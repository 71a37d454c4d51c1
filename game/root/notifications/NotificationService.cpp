/*
 * Turns the proposals of the configured schedulers into the list a pause hands over, and keeps
 * matching records in the game model. PrepareNotifications and the console preview share one path:
 * CollectCandidates fills and sorts _schedule, then Select moves the times and reports through
 * callbacks, so both follow the same rules. InitImpl has to come first, as that path uses the
 * config and schedulers it sets. CancelAll erases the records, so the shown ids have to be read
 * before it.
 */
#include "game/root/notifications/NotificationService.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "game/root/notifications/ConfigNotifs.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::root {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

// Records hold microseconds; fire times come finer.
shell::LocalDateTime ToRecordTime(platform::LocalTime time) {
    return std::chrono::floor<std::chrono::microseconds>(time);
}

}  // namespace

NotificationService::NotificationService() = default;
NotificationService::~NotificationService() = default;

// The checks run before any member is set. The service keeps plain pointers to the config and the
// game model, so both have to outlive it.
void NotificationService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                   shell::ServicesContext& services) {
    if (configs.Notifs == nullptr) throw std::invalid_argument("NotificationService: no notification configs (Notifs)");
    if (const std::string invalid = configs.Notifs->Invalid(); !invalid.empty())
        throw std::invalid_argument("NotificationService: notification configs: " + invalid);
    if (!models.Game) throw std::invalid_argument("NotificationService: no game model");
    _config = configs.Notifs.get();
    _modelGame = &*models.Game;
    for (const auto& kind : _config->Notifications) _schedulers.push_back(kind->CreateScheduler(configs, models, services));
}

platform::LocalTime NotificationService::GetDateInAllowedTimeRange(platform::LocalTime date) const {
    return AllowedTime(date, platform::Clock::LocalNow());
}

// With HourMin 9 and HourMax 21, 07:15 becomes 09:00, 21:00 stays and 21:01 becomes 09:00 of the
// next day. A HourMax of 0, or one not above HourMin, sets no evening limit. The minimal delay is
// applied last, so it has the final word over the hours.
platform::LocalTime NotificationService::AllowedTime(platform::LocalTime date, platform::LocalTime now) const {
    const auto day = std::chrono::floor<days>(date);
    const platform::LocalTime start = day + hours(_config->HourMin);
    if (date < start) date = start;
    if (_config->HourMax != 0 && _config->HourMax > _config->HourMin) {
        const platform::LocalTime end = day + hours(_config->HourMax);
        if (date > end) date = start + days(1);
    }
    return std::max(date, now + minutes(_config->MinimalAllowedScheduleTime));
}

void NotificationService::CollectCandidates() {
    for (const auto& scheduler : _schedulers)
        if (scheduler->IsActive()) scheduler->QueueNotifications(_schedule);
    // Stable, so candidates of equal time keep the configuration order of their kinds, and the
    // earlier kind wins unless the later one has a higher priority.
    std::stable_sort(_schedule.begin(), _schedule.end(),
                     [](const modules::Notification& a, const modules::Notification& b) {
                         return a.ScheduleTime() < b.ScheduleTime();
                     });
}

// With an interval of 60 minutes, 10:00 at priority 3 is kept and blocks up to and including
// 11:00; 10:30 at priority 5 replaces it, 10:45 at priority 4 is dropped and 11:01 is kept. A
// replacement leaves `last` alone, so a run of close candidates cannot push the blocked span
// onward. The first candidate passes `t > last`, so a replacement has something to replace.
template <class Kept, class Dropped>
void NotificationService::Select(platform::LocalTime now, Kept&& kept, Dropped&& dropped) {
    platform::LocalTime last = platform::LocalTime::min();
    int lastKeptPriority = 0;
    for (modules::Notification& n : _schedule) {
        const platform::LocalTime t = AllowedTime(n.ScheduleTime(), now);
        n.SetScheduleTime(t);
        if (t > last) {
            last = t + minutes(_config->NotificationsInterval);
            kept(n, false);
        } else if (n.Priority() == modules::Notification::MaxPriority) {
            kept(n, false);
        } else if (n.Priority() > lastKeptPriority) {
            kept(n, true);
        } else {
            dropped(n);
            continue;
        }
        lastKeptPriority = n.Priority();
    }
}

const std::vector<modules::Notification>& NotificationService::PrepareNotifications() {
    // Both lists are emptied before the early return, so a repeated call gives an empty list and
    // not the previous one.
    _schedule.clear();
    _notifications.clear();
    if (_isScheduled) return _notifications;
    _isScheduled = true;
    // Records from the save were read at start; from here on they describe this schedule.
    _modelGame->Notifications.clear();
    const platform::LocalTime now = platform::Clock::LocalNow();

    // Console rows skip the allowed hours, the interval and the records; _isScheduled is already
    // set, so this pause counts like any other.
    if (!_qaNotifications.empty()) {
        for (const auto& entry : _qaNotifications)
            if (entry->Activity)
                _notifications.emplace_back(entry->Id, entry->Priority, entry->Text,
                                            now + minutes(entry->TriggerInMinutes));
        return _notifications;
    }

    CollectCandidates();
    Select(
        now,
        [this](const modules::Notification& n, bool replacesLastKept) {
            if (replacesLastKept)
                _notifications.back() = n;
            else
                _notifications.push_back(n);
        },
        [](const modules::Notification&) {});
    // Written after the walk, so a candidate that was replaced leaves no record.
    for (const auto& n : _notifications) _modelGame->Notifications.push_back({n.Id(), ToRecordTime(n.ScheduleTime())});
    return _notifications;
}

void NotificationService::CancelAll() {
    _modelGame->Notifications.clear();
    _isScheduled = false;
}

bool NotificationService::IsNotificationShown(shell::LocalDateTime scheduleTime) {
    return scheduleTime > shell::LocalDateTime::min() && scheduleTime < ToRecordTime(platform::Clock::LocalNow());
}

std::vector<std::string> NotificationService::GetShownNotificationsId() const {
    std::vector<std::string> ids;
    for (const auto& record : _modelGame->Notifications)
        if (IsNotificationShown(record.ScheduleTime)) ids.push_back(record.Id);
    return ids;
}

const NotificationService::QaNotifications& NotificationService::GenerateQaConsoleNotifications() {
    _qaNotifications.clear();
    _schedule.clear();
    const platform::LocalTime now = platform::Clock::LocalNow();
    CollectCandidates();
    // An index, since dropped rows go in between: with row 0 kept and row 1 dropped, a replacement
    // switches row 0 off and becomes row 2.
    std::size_t lastActive = 0;
    const auto entry = [&](const modules::Notification& n, bool activity) {
        _qaNotifications.push_back(std::make_shared<plix::PlixConsoleNotificationData>(
            n.Id(), activity, static_cast<int>(std::chrono::duration_cast<minutes>(n.ScheduleTime() - now).count()),
            n.Priority(), modules::Notification::MinPriority, modules::Notification::MaxPriority, n.Text()));
    };
    Select(
        now,
        [&](const modules::Notification& n, bool replacesLastKept) {
            if (replacesLastKept) _qaNotifications[lastActive]->Activity = false;
            lastActive = _qaNotifications.size();
            entry(n, true);
        },
        [&](const modules::Notification& n) { entry(n, false); });
    return _qaNotifications;
}

void NotificationService::UpdateQaNotifications(const QaNotifications& notifications) {
    _qaNotifications = notifications;
}

}  // namespace tapcast::root
