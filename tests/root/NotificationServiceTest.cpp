/*
 * Runs the notification service on a clock standing at 20:00 on day 0 and pins down the way from
 * proposals to schedule. Kinds propose candidates; PrepareNotifications moves them into the
 * allowed hours and past a minimal delay, settles those too close together by priority, and writes
 * what stays into the saved records. CancelAll has to come before the next preparation can yield
 * anything. The console tests feed the service a QA list instead, which takes the place of the
 * kinds' proposals and is scheduled without those rules.
 */
#include "game/root/notifications/NotificationService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "game/root/notifications/ConfigNotificationStatic.h"
#include "tests/root/NotificationTestSupport.h"

namespace tapcast::root::test {
namespace {

using std::chrono::minutes;
using Kept = std::vector<std::pair<std::string, LocalTime>>;

class NotificationServiceTest : public NotificationServiceFixture {};

TEST_F(NotificationServiceTest, AllowedTimeMovesIntoTheHoursOfTheDayAndPastTheMinimalDelay) {
    struct Case {
        const char* name;
        int hourMin, hourMax;
        LocalTime in, out;
    };
    // The hours are applied before the delay and not again after it: with 9 to 20, 19:59 is inside
    // the hours, and the delay then lifts it to 20:10, past the last hour. The other order would
    // give 09:00 the next day. The last hour itself counts as inside, so 21:00 stays while 21:30
    // moves on. With 22 and 6 there is no upper bound, so 23:30 stays.
    const Case cases[] = {
        {"too soon goes to now + 10 minutes", 9, 21, At(0, 20, 5), At(0, 20, 10)},
        {"after the last hour goes to the next morning", 9, 21, At(0, 21, 30), At(1, 9, 0)},
        {"before the first hour goes to it", 9, 21, At(1, 7, 0), At(1, 9, 0)},
        {"exactly at the last hour stays", 9, 21, At(1, 21, 0), At(1, 21, 0)},
        {"inside stays", 9, 21, At(1, 14, 15), At(1, 14, 15)},
        {"the minimal delay may leave the hours", 9, 20, At(0, 19, 59), At(0, 20, 10)},
        {"last hour 0: only the first hour bounds", 22, 0, At(1, 20, 30), At(1, 22, 0)},
        {"last hour not above the first: only the first bounds", 22, 6, At(1, 20, 30), At(1, 22, 0)},
        {"no upper bound keeps a late time", 22, 6, At(1, 23, 30), At(1, 23, 30)},
        {"no upper bound: early morning waits for the evening", 22, 6, At(2, 5, 0), At(2, 22, 0)},
    };
    for (const Case& c : cases) {
        // Start registers into the same registry again, so each case begins with an empty one. The
        // old services go first, while the config they were built over is still alive.
        services.reset();
        registry = {};
        NotificationService& service = Start(Notifs(c.hourMin, c.hourMax));
        EXPECT_EQ(service.GetDateInAllowedTimeRange(c.in), c.out) << c.name;
    }
}

TEST_F(NotificationServiceTest, TheWorkedExamplesKeepExactlyTheseFireTimes) {
    struct Case {
        const char* name;
        std::vector<Candidate> candidates;
        Kept kept;
        int hourMin = 9, hourMax = 21;
    };
    // Two are too close up to and including 30 minutes: after 09:00, 09:30 is dropped and 09:31
    // stays. At equal priority the one already in keeps its place. A priority 10 goes in without
    // moving the start of that gap: "later" at 09:35 is only 25 minutes after "ten" but 35 after
    // "first", so it stays. "six" at 09:20 would beat the 5 of "first", yet it is measured against
    // "ten" and loses.
    const Case cases[] = {
        {"a candidate too soon", {{"soon", 3, At(0, 20, 5)}}, {{"soon", At(0, 20, 10)}}},
        {"two mapped to the same morning: the second is dropped",
         {{"late", 5, At(0, 21, 30)}, {"early", 5, At(1, 7, 0)}},
         {{"late", At(1, 9, 0)}}},
        {"...unless its priority is higher",
         {{"late", 5, At(0, 21, 30)}, {"early", 6, At(1, 7, 0)}},
         {{"early", At(1, 9, 0)}}},
        {"...or 10", {{"late", 5, At(0, 21, 30)}, {"early", 10, At(1, 7, 0)}}, {{"late", At(1, 9, 0)}, {"early", At(1, 9, 0)}}},
        {"the higher priority takes the place; the next must come after 09:30",
         {{"p3", 3, At(0, 22, 0)}, {"p5", 5, At(0, 23, 0)}, {"at0930", 1, At(1, 9, 30)}, {"at0931", 1, At(1, 9, 31)}},
         {{"p5", At(1, 9, 0)}, {"at0931", At(1, 9, 31)}}},
        {"priority 10 goes in; the next close one is compared with it",
         {{"first", 5, At(1, 9, 0)}, {"ten", 10, At(1, 9, 10)}, {"six", 6, At(1, 9, 20)}, {"later", 2, At(1, 9, 35)}},
         {{"first", At(1, 9, 0)}, {"ten", At(1, 9, 10)}, {"later", At(1, 9, 35)}}},
        {"unsorted proposals are taken in time order",
         {{"b", 2, At(1, 12, 0)}, {"a", 2, At(1, 10, 0)}},
         {{"a", At(1, 10, 0)}, {"b", At(1, 12, 0)}}},
        {"only the lower bound with HourMax 0", {{"evening", 4, At(0, 20, 30)}}, {{"evening", At(0, 22, 0)}}, 22, 0},
    };
    for (const Case& c : cases) {
        services.reset();
        registry = {};
        NotificationService& service = StartWith(c.candidates, c.hourMin, c.hourMax);
        EXPECT_EQ(IdsAndTimes(service.PrepareNotifications()), c.kept) << c.name;
        Kept recorded;
        // The records must follow the returned list in order and carry the moved times: "soon" is
        // saved at 20:10, not at the proposed 20:05.
        for (const auto& r : SavedRecords()) recorded.emplace_back(r.Id, LocalTime(r.ScheduleTime));
        EXPECT_EQ(recorded, c.kept) << c.name << ": records";
        // The models outlive the service, so this empties the saved records before the next case
        // starts over the same models.
        service.CancelAll();
    }
}

TEST_F(NotificationServiceTest, InactiveKindsProposeNothingAndEveryKindIsAskedInOrder) {
    auto notifs = Notifs();
    notifs->Notifications.push_back(std::make_shared<ConfigNotificationFixed>(std::vector<Candidate>{{"off", 5, At(1, 10, 0)}}, false));
    // 24 hours after 20:00 is 20:00 the next day, inside 9 to 21, so the expected time is not
    // moved. The disabled kind's 10:00 would come before it in the list if it were asked.
    notifs->Notifications.push_back(std::make_shared<features::ConfigNotificationStatic>(
        features::ConfigNotificationBase::Common{"static_24", true, 2}, 24, LocalizedText{"TextTable", "static_text"}));
    // The lookup has to be in place before PrepareNotifications, whose result already carries the
    // finished text.
    ScopedTexts texts(ScopedTexts::Table{{"static_text", "We miss you"}});
    NotificationService& service = Start(std::move(notifs));

    const auto& list = service.PrepareNotifications();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], (modules::Notification{"static_24", 2, "We miss you", At(1, 20, 0)}));
}

TEST_F(NotificationServiceTest, ASecondPreparationBeforeCancelAllPreparesAndRecordsNothing) {
    NotificationService& service = StartWith({{"a", 5, At(1, 10, 0)}, {"b", 5, At(1, 12, 0)}});
    EXPECT_EQ(service.PrepareNotifications().size(), 2u);
    EXPECT_TRUE(service.PrepareNotifications().empty());  // the quit after the pause
    EXPECT_EQ(SavedRecords().size(), 2u);

    // CancelAll does two things here: it clears the saved records and lets the next preparation
    // run in full again.
    service.CancelAll();
    EXPECT_TRUE(SavedRecords().empty());
    EXPECT_EQ(service.PrepareNotifications().size(), 2u);
    EXPECT_EQ(SavedRecords().size(), 2u);
}

TEST_F(NotificationServiceTest, RecordsFromTheSaveAreReportedShownUntilTheFirstPreparationReplacesThem) {
    // At 20:00 a record counts as shown once its time has passed, and the ids come back in saved
    // order. The minimum time has passed too, but it marks a record without a time and must be
    // left out.
    models.Game->Notifications = {
        {"fired", shell::LocalDateTime(std::chrono::floor<std::chrono::microseconds>(At(0, 9, 0)))},
        {"never_set", shell::LocalDateTime::min()},
        {"future", shell::LocalDateTime(std::chrono::floor<std::chrono::microseconds>(At(1, 9, 0)))},
        {"fired_too", shell::LocalDateTime(std::chrono::floor<std::chrono::microseconds>(At(-1, 21, 0)))},
    };
    NotificationService& service = StartWith({{"new", 5, At(1, 10, 0)}});

    EXPECT_EQ(service.GetShownNotificationsId(), (std::vector<std::string>{"fired", "fired_too"}));
    service.PrepareNotifications();
    ASSERT_EQ(SavedRecords().size(), 1u);
    EXPECT_EQ(SavedRecords()[0].Id, "new");
    // "new" is due at 10:00 the next day, so nothing counts as shown yet. Moving the clock alone
    // changes the answer, without another preparation.
    EXPECT_TRUE(service.GetShownNotificationsId().empty());
    clock.Advance(std::chrono::hours(15));  // 11:00 the next day
    EXPECT_EQ(service.GetShownNotificationsId(), (std::vector<std::string>{"new"}));
}

TEST_F(NotificationServiceTest, AForcedConsoleListIsScheduledAsItIsAndRecordsNothing) {
    NotificationService& service = StartWith({{"real", 5, At(1, 10, 0)}});
    // The third argument is minutes from now and the fourth the priority. 600 minutes after 20:00
    // is 06:00, which the hours would move to 09:00, and 0 minutes would become 20:10 under the
    // delay; both must stay put.
    service.UpdateQaNotifications({
        std::make_shared<plix::PlixConsoleNotificationData>("now", true, 0, 3, 1, 10, "at once"),
        std::make_shared<plix::PlixConsoleNotificationData>("off", false, 30, 3, 1, 10, "skipped"),
        std::make_shared<plix::PlixConsoleNotificationData>("night", true, 600, 7, 1, 10, "at six"),
    });

    const auto& list = service.PrepareNotifications();
    ASSERT_EQ(list.size(), 2u);
    // No allowed hours, no minimal delay.
    EXPECT_EQ(list[0], (modules::Notification{"now", 3, "at once", At(0, 20, 0)}));
    EXPECT_EQ(list[1], (modules::Notification{"night", 7, "at six", At(1, 6, 0)}));
    EXPECT_TRUE(SavedRecords().empty());

    service.CancelAll();
    // With the console list cleared, the kinds' own candidates are scheduled again under the usual
    // rules.
    service.ClearQaNotifications();
    EXPECT_EQ(IdsAndTimes(service.PrepareNotifications()), (Kept{{"real", At(1, 10, 0)}}));
}

TEST_F(NotificationServiceTest, TheConsolePreviewShowsEveryCandidateAndItsActiveRowsAreTheSchedule) {
    // Deliberately out of time order; the rows must come back sorted. "soon" at 20:01 is first
    // moved to 20:10, so its row reads 10 minutes. "beats" (6) then takes its place, and "strong"
    // (8) takes it from "beats", so a row that was active can still turn inactive later. 09:00 the
    // next day is 780 minutes from 20:00.
    const std::vector<Candidate> candidates = {
        {"kept", 5, At(1, 9, 0)},     {"low", 3, At(1, 9, 10)},    {"mid", 4, At(1, 9, 20)},
        {"ten", 10, At(1, 9, 25)},    {"soon", 2, At(0, 20, 1)},  {"beats", 6, At(0, 20, 30)},
        {"weak", 1, At(0, 20, 35)},   {"strong", 8, At(0, 20, 38)},
    };
    NotificationService& service = StartWith(candidates);
    const auto& rows = service.GenerateQaConsoleNotifications();

    struct Row {
        std::string id;
        bool active;
        int minutes;
        int priority;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> got;
    for (const auto& r : rows) {
        // The console offers the same 1 to 10 that the start accepts for a priority.
        EXPECT_EQ(r->PriorityMin, 1);
        EXPECT_EQ(r->PriorityMax, 10);
        EXPECT_EQ(r->Text, "text of " + r->Id);
        got.push_back({r->Id, r->Activity, r->TriggerInMinutes, r->Priority});
    }
    // A candidate is compared with the last active row, not with an inactive row before it:
    // "strong" takes the place of "beats" past "weak"; "mid" loses to "kept", not to "low".
    const std::vector<Row> expected = {
        {"soon", false, 10, 2},   {"beats", false, 30, 6}, {"weak", false, 35, 1},  {"strong", true, 38, 8},
        {"kept", true, 780, 5},   {"low", false, 790, 3},  {"mid", false, 800, 4},  {"ten", true, 805, 10},
    };
    EXPECT_EQ(got, expected);

    // The ids are copied out before the services are reset, so the comparison does not depend on
    // rows outliving the service that made them. A new service then schedules from the same
    // candidates with no preview behind it.
    std::vector<std::string> active;
    for (const auto& r : rows)
        if (r->Activity) active.push_back(r->Id);
    // A pause of a game on the same candidates, without the console.
    services.reset();
    registry = {};
    std::vector<std::string> scheduled;
    for (const auto& n : StartWith(candidates).PrepareNotifications()) scheduled.push_back(n.Id());
    EXPECT_EQ(active, scheduled);
}

TEST_F(NotificationServiceTest, EditsInTheConsoleRowsReachTheNextPause) {
    NotificationService& service = StartWith({{"a", 5, At(1, 10, 0)}, {"b", 5, At(1, 12, 0)}});
    const auto rows = service.GenerateQaConsoleNotifications();  // the console keeps the same entries
    // The vector is a const copy, but its entries are shared pointers, so these edits change the
    // rows themselves.
    rows[0]->Activity = false;
    rows[1]->TriggerInMinutes = 5;
    rows[1]->Text = "edited";
    service.UpdateQaNotifications(rows);

    // Five minutes from now stays 20:05 although the minimal delay would make it 20:10: an edited
    // list counts as forced.
    EXPECT_EQ(service.PrepareNotifications(), (std::vector<modules::Notification>{{"b", 5, "edited", At(0, 20, 5)}}));
}

TEST_F(NotificationServiceTest, ConfigsThatCannotWorkStopTheStart) {
    struct Case {
        const char* name;
        int hourMin, hourMax;
        int priority;
    };
    // Each case breaks one value and keeps the others valid, so the throw can be tied to it.
    // HourMax 0 is allowed and means no upper bound, while -1 is refused; 0 and 11 lie just
    // outside the priorities 1 to 10.
    const Case cases[] = {{"HourMin 24", 24, 0, 5}, {"HourMax -1", 9, -1, 5}, {"priority 11", 9, 21, 11},
                          {"priority 0", 9, 21, 0}};
    for (const Case& c : cases) {
        services.reset();
        registry = {};
        auto notifs = Notifs(c.hourMin, c.hourMax);
        notifs->Notifications.push_back(std::make_shared<features::ConfigNotificationStatic>(
            features::ConfigNotificationBase::Common{"s", true, c.priority}, 1, LocalizedText{}));
        EXPECT_THROW(Start(std::move(notifs)), std::invalid_argument) << c.name;
    }
    services.reset();
    registry = {};
    // Without a notification config the context is built by hand, which shows that its
    // construction throws, not the later Get inside Start.
    configs.Notifs.reset();
    RegisterNotifications(registry);
    EXPECT_THROW((void)shell::ServicesContext(registry, {}, configs, models), std::invalid_argument);
}

}  // namespace
}  // namespace tapcast::root::test
