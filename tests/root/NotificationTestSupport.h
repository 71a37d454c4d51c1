/*
 * Builds the smallest set of parts the notification service needs and lets a test drive it by
 * hand. StartWith wraps candidates in a fixed kind and passes the config to Start, which stores
 * it, registers the service, builds the context and returns the service. Time comes from the
 * simulated clock, and saved records land in the fixture's models, which outlive a restart. To
 * start again within a test, reset the services and then the registry.
 */
#pragma once
// A notification service over a fixed clock (2025-03-10 20:00 local), with kinds that
// propose given candidates, and a text table for the kinds' texts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/root/notifications/ConfigNotifs.h"
#include "game/root/notifications/NotificationService.h"
#include "game/root/notifications/NotificationTexts.h"
#include "game/root/notifications/RegisterNotifications.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "platform/time/CivilTime.h"
#include "platform/time/SimulatedClock.h"

namespace tapcast::root::test {

using platform::LocalTime;

// 2025-03-10 plus `dayOffset` days, at the given local time.
inline LocalTime At(int dayOffset, int hour, int minute, int second = 0) {
    platform::CivilTime c;
    c.year = 2025;
    c.month = 3;
    // Plain addition with no carry into another month: At(-1, 21, 0) is 21:00 on March 9, and
    // offsets from -9 to 21 stay within March.
    c.day = 10 + dayOffset;
    c.hour = hour;
    c.minute = minute;
    c.second = second;
    return platform::LocalFromCivil(c);
}

// Keeps the count and changes only the type. No zone offset is applied, so this holds only while
// local time equals UTC.
inline platform::UtcTime UtcOf(LocalTime local) { return platform::UtcTime(local.time_since_epoch()); }

// Tests fill this by position, as in {"a", 5, At(1, 10, 0)}, so the field order matters. Time is
// the proposed time, before the service moves it.
struct Candidate {
    std::string Id;
    int Priority;
    LocalTime Time;
};

// A kind that proposes the given candidates at every pause.
class ConfigNotificationFixed final : public features::ConfigNotificationBase {
public:
    // The 1 is only the kind's own priority, within the accepted range; the candidates bring
    // theirs.
    explicit ConfigNotificationFixed(std::vector<Candidate> candidates, bool isEnabled = true)
        : ConfigNotificationBase({"fixed", isEnabled, 1}), _candidates(std::move(candidates)) {}

    std::unique_ptr<INotificationScheduler> CreateScheduler(shell::ConfigsContext&, shell::ModelsContext&,
                                                            shell::ServicesContext&) const override {
        return std::make_unique<Scheduler>(*this);
    }

private:
    class Scheduler final : public INotificationScheduler {
    public:
        explicit Scheduler(const ConfigNotificationFixed& config) : _config(&config) {}
        bool IsActive() override { return _config->IsEnabled(); }
        // Appends without looking at the enabled switch, so a disabled kind stays silent only
        // because IsActive is asked first.
        void QueueNotifications(std::vector<modules::Notification>& notifications) override {
            for (const auto& c : _config->_candidates) notifications.emplace_back(c.Id, c.Priority, "text of " + c.Id, c.Time);
        }

    private:
        // Not owned: the config must outlive its schedulers, so the services go before
        // configs.Notifs is replaced.
        const ConfigNotificationFixed* _config;
    };

    std::vector<Candidate> _candidates;
};

inline std::shared_ptr<features::ConfigNotifs> Notifs(int hourMin = 9, int hourMax = 21) {
    auto notifs = std::make_shared<features::ConfigNotifs>();
    notifs->HourMin = hourMin;
    notifs->HourMax = hourMax;
    return notifs;
}

// The text table the kinds read while a test runs; a key not in it reads "?key".
class ScopedTexts {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    explicit ScopedTexts(Table texts) {
        NotificationTexts::SetLookup([texts = std::move(texts)](std::string_view table, std::string_view entry) {
            EXPECT_EQ(table, "TextTable");
            const auto it = texts.find(entry);
            return it != texts.end() ? it->second : "?" + std::string(entry);
        });
    }
    // A copy's destructor would clear the lookup while the first object still needs it.
    ScopedTexts(const ScopedTexts&) = delete;
    ScopedTexts& operator=(const ScopedTexts&) = delete;
    // Sets an empty lookup and does not bring back an earlier one, so two of these must not
    // overlap.
    ~ScopedTexts() { NotificationTexts::SetLookup({}); }
};

// The clock at 2025-03-10 20:00 local (UTC), and a services context with the notification
// service over the given configs.
class NotificationServiceFixture : public ::testing::Test {
protected:
    // Tests reach through models.Game without a check, some before Start.
    NotificationServiceFixture() { models.FixNulls(); }

    NotificationService& Start(std::shared_ptr<features::ConfigNotifs> notifs) {
        // The config goes in first because building the context already checks it and throws on
        // bad values. The returned reference lasts until the services are reset or started again.
        configs.Notifs = std::move(notifs);
        RegisterNotifications(registry);
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, configs, models);
        return services->Get<NotificationService>();
    }
    NotificationService& StartWith(std::vector<Candidate> candidates, int hourMin = 9, int hourMax = 21) {
        auto notifs = Notifs(hourMin, hourMax);
        notifs->Notifications.push_back(std::make_shared<ConfigNotificationFixed>(std::move(candidates)));
        return Start(std::move(notifs));
    }
    // Refers to the live model, so each call shows the records as they are now.
    const std::vector<shell::ModelLocalNotification>& SavedRecords() const { return models.Game->Notifications; }

    // Member order matters: the clock exists before the scope that installs it, and the services,
    // declared last, are destroyed before the configs and models they were built over.
    platform::SimulatedClock clock{UtcOf(At(0, 20, 0))};
    platform::ScopedClock scopedClock{clock};
    shell::ConfigsContext configs;
    shell::ModelsContext models;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
};

// {id, fire time} of each notification, for comparisons.
inline std::vector<std::pair<std::string, LocalTime>> IdsAndTimes(const std::vector<modules::Notification>& list) {
    std::vector<std::pair<std::string, LocalTime>> out;
    for (const auto& n : list) out.emplace_back(n.Id(), n.ScheduleTime());
    return out;
}

}  // namespace tapcast::root::test
