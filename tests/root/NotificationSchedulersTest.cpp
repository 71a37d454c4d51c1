// The notification kinds over small stand-ins of what they read of the features.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <set>

#include "game/root/notifications/NotificationSchedulerAdMultiRv.h"
#include "game/root/notifications/NotificationSchedulerAreaRelocate.h"
#include "game/root/notifications/NotificationSchedulerOfflineIncome.h"
#include "game/root/notifications/NotificationSchedulerStatic.h"
#include "game/root/notifications/NotificationSchedulerStuffUpgrade.h"
#include "game/root/notifications/NotificationTimes.h"
#include "tests/root/NotificationTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::ConfigNotificationBase;
using std::chrono::seconds;
using Common = ConfigNotificationBase::Common;

// Builds each scheduler from literal settings, with lambdas in place of the features it reads, and
// compares the exact notifications it queues. The clock stands at 20:00 local time on day 0, so
// fire times are fixed, and texts come from a small table. The lambdas mostly read test locals by
// reference, so a test can change a local and ask the same scheduler again.
class NotificationSchedulersTest : public ::testing::Test {
protected:
    // Starts from an empty list, so the result comes from this one call. IsActive is not
    // consulted; a test that cares about it asks separately.
    std::vector<modules::Notification> Queue(INotificationScheduler& scheduler) {
        std::vector<modules::Notification> list;
        scheduler.QueueNotifications(list);
        return list;
    }

    // Declared before scopedClock, which refers to it: members are built in this order and
    // destroyed in reverse. The local 20:00 is turned into UTC for the clock, while expected fire
    // times stay local.
    platform::SimulatedClock clock{UtcOf(At(0, 20, 0))};
    platform::ScopedClock scopedClock{clock};
    // Texts v0 to v3 carry their variant number so that a text can be matched to its id. The
    // fourth variant holds {VAL} twice to show that both places are filled.
    ScopedTexts texts{ScopedTexts::Table{
        {"static_text", "We miss you"},
        {"ad_text", "Fresh rewards!"},
        {"relocate_text", "The new area is ready"},
        {"stuff_upgrade_text", "{0} is upgraded!"},
        {"stuff_name_house", "The house"},
        {"stuff_name_mic", "The microphone"},
        {"offline_4", "Area two earned {VAL} while you were away, {VAL}!"},
        {"offline_0", "v0 {VAL}"},
        {"offline_1", "v1 {VAL}"},
        {"offline_2", "v2 {VAL}"},
        {"offline_3", "v3 {VAL}"},
    }};
};

// Eight hours after 20:00 is 04:00 on the next day. The scheduler hands over this night hour
// unchanged.
TEST_F(NotificationSchedulersTest, StaticFiresItsHoursAfterThePause) {
    NotificationSchedulerStatic scheduler({"static_8", true, 4}, 8, {"TextTable", "static_text"});
    EXPECT_TRUE(scheduler.IsActive());
    EXPECT_FALSE(NotificationSchedulerStatic({"static_8", false, 4}, 8, {}).IsActive());
    EXPECT_EQ(Queue(scheduler), (std::vector<modules::Notification>{{"static_8", 4, "We miss you", At(1, 4, 0)}}));
}

TEST_F(NotificationSchedulersTest, BothAdKindsNeedTheOfferARefreshAndAdsNotBoughtAway) {
    struct Case {
        const char* name;
        bool enabled, configured;
        float cooldown;
        bool noAds, active;
    };
    // Each row after the first changes one condition of the first row, so a failing name points at
    // the condition responsible.
    const Case cases[] = {
        {"everything in place", true, true, 90.5f, false, true},
        {"disabled", false, true, 90.5f, false, false},
        {"the offer is not configured", true, false, 90.5f, false, false},
        {"no refresh pending", true, true, 0, false, false},
        {"a cooldown below 0", true, true, -3, false, false},
        {"no ads bought", true, true, 90.5f, true, false},
    };
    for (const Case& c : cases) {
        const AdMultiRvReads reads{[&] { return c.configured; }, [&] { return c.cooldown; }, [&] { return c.noAds; }};
        NotificationSchedulerAdAvailable availableScheduler({"ad_available", c.enabled, 6}, {"TextTable", "ad_text"}, reads);
        NotificationSchedulerAdRefreshed refreshedScheduler({"ad_refreshed", c.enabled, 7}, {"TextTable", "ad_text"}, reads);
        EXPECT_EQ(availableScheduler.IsActive(), c.active) << c.name;
        EXPECT_EQ(refreshedScheduler.IsActive(), c.active) << c.name;
        // An inactive row is checked for IsActive alone; the queued result is compared just for
        // the active one.
        if (!c.active) continue;
        // 90.5 seconds after 20:00 is 20:01:30.5. The half second is kept, so rounding to whole
        // seconds would fail here.
        const LocalTime fire = At(0, 20, 1, 30) + std::chrono::milliseconds(500);
        EXPECT_EQ(Queue(availableScheduler), (std::vector<modules::Notification>{{"ad_available", 6, "Fresh rewards!", fire}}));
        EXPECT_EQ(Queue(refreshedScheduler), (std::vector<modules::Notification>{{"ad_refreshed", 7, "Fresh rewards!", fire}}));
    }
}

TEST_F(NotificationSchedulersTest, RelocationNamesTheAreaAndFiresWhenTheWaitEnds) {
    bool postponed = true;
    // Area 3 fills the {0} of the id, giving area_relocate_3, and 7205 seconds after 20:00 is
    // 22:00:05.
    NotificationSchedulerAreaRelocate scheduler(
        {"area_relocate_{0}", true, 8}, {"TextTable", "relocate_text"},
        {[&] { return postponed; }, [] { return 3; }, [] { return seconds(2 * 3600 + 5); }});
    EXPECT_TRUE(scheduler.IsActive());
    EXPECT_EQ(Queue(scheduler),
              (std::vector<modules::Notification>{{"area_relocate_3", 8, "The new area is ready", At(0, 22, 0, 5)}}));
    // The same scheduler now answers differently, so the condition is read at each call and not
    // stored at construction.
    postponed = false;
    EXPECT_FALSE(scheduler.IsActive());
}

TEST_F(NotificationSchedulersTest, EveryRunningUpgradeGetsOneInIdOrderNamingItsItem) {
    bool featureOn = true;
    int asked = 0;
    // Two templates are filled in turn: the item gives a key such as stuff_name_house, and the
    // name found there goes into the {0} of the upgrade text.
    NotificationSchedulerStuffUpgrade scheduler(
        {"stuff_upgrade_{0}", true, 5}, {"TextTable", "stuff_upgrade_text"}, "stuff_name_{0}",
        {[&] { return featureOn; },
                 [&](PendingStuffUpgrades& pending) {
                     ++asked;
                     EXPECT_TRUE(pending.empty()) << "the map is handed over empty";
                     // The microphone is added first but expected last, since ids 0 and 7 set the
                     // order. The second duration decides the fire time: 600 seconds gives 20:10,
                     // where the first, 900, would give 20:15.
                     pending[shell::EStuffId::Mic] = {seconds(900), seconds(600), 1, 0};
                     pending[shell::EStuffId::House] = {seconds(120), seconds(60), 2, 1};
                 }});
    EXPECT_TRUE(scheduler.IsActive());
    const std::vector<modules::Notification> expected = {
        {"stuff_upgrade_0", 5, "The house is upgraded!", At(0, 20, 1)},
        {"stuff_upgrade_7", 5, "The microphone is upgraded!", At(0, 20, 10)},
    };
    EXPECT_EQ(Queue(scheduler), expected);
    EXPECT_EQ(Queue(scheduler), expected);  // the borrowed map is given back empty
    // One read for each queue call: the pending upgrades are fetched afresh each time, and the
    // IsActive call before them fetched nothing.
    EXPECT_EQ(asked, 2);
    featureOn = false;
    EXPECT_FALSE(scheduler.IsActive());
}

// Six hours are asked for as 21600 seconds, and the answer 1234.5 is quoted as 1.2K. The fire time
// is 02:00 on the next day.
TEST_F(NotificationSchedulersTest, OfflineIncomeInAreaTwoAlwaysTakesVariantFourAndQuotesTheMoney) {
    shell::ModelGame game;
    game.Area = 2;
    std::vector<float> askedSecs;
    NotificationSchedulerOfflineIncome scheduler({"offline_income_{0}", true, 3}, 6, "offline_{0}", game,
                                                 {[&](float secs) {
                                                     askedSecs.push_back(secs);
                                                     return 1234.5f;
                                                 }});
    EXPECT_TRUE(scheduler.IsActive());
    EXPECT_EQ(Queue(scheduler),
              (std::vector<modules::Notification>{
                  {"offline_income_4", 3, "Area two earned 1.2K while you were away, 1.2K!", At(1, 2, 0)}}));
    // A single entry shows that the income is computed once although the text quotes it twice.
    EXPECT_EQ(askedSecs, (std::vector<float>{21600.0f}));
}

TEST_F(NotificationSchedulersTest, OfflineIncomeElsewhereDrawsOneOfFourVariantsFromTheSeededStream) {
    shell::ModelGame game;
    game.Area = 5;
    // Makes a new random stream and a new scheduler for each run, so the 40 ids depend on the seed
    // alone.
    const auto draws = [&](std::uint64_t seed) {
        platform::Random random(seed);
        NotificationSchedulerOfflineIncome scheduler({"offline_income_{0}", true, 3}, 1, "offline_{0}", game,
                                                     {[](float) { return 12.0f; }}, random);
        std::vector<std::string> ids;
        for (int i = 0; i < 40; ++i) {
            const auto list = Queue(scheduler);
            // Cuts the variant number off the id and expects it in the text: offline_income_2 must
            // come with "v2 12". Separate draws for id and text would soon disagree.
            EXPECT_EQ(list.at(0).Text(), "v" + list.at(0).Id().substr(std::string("offline_income_").size()) + " 12");
            ids.push_back(list.at(0).Id());
        }
        return ids;
    };
    const auto first = draws(7);
    EXPECT_EQ(first, draws(7));
    // All four variants must turn up and variant 4 must not. The fixed seed makes this repeatable
    // and not a matter of chance.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()),
              (std::set<std::string>{"offline_income_0", "offline_income_1", "offline_income_2", "offline_income_3"}));
}

TEST_F(NotificationSchedulersTest, CountsFromSavesAndConfigsStayInsideALocalTime) {
    const LocalTime from = At(0, 20, 0);
    // Converted from seconds in double to the clock's own duration so that the capped results can
    // be compared exactly.
    const LocalTime cap = from + std::chrono::duration_cast<LocalTime::duration>(
                                     std::chrono::duration<double>(NotificationTimes::MaxSeconds));
    EXPECT_EQ(NotificationTimes::After(from, 90.5), from + std::chrono::milliseconds(90500));
    EXPECT_EQ(NotificationTimes::After(from, -5), from);
    // NaN fails every ordering comparison, so a plain limit check could let it through; it has to
    // end at the start time, as a negative count does.
    EXPECT_EQ(NotificationTimes::After(from, std::numeric_limits<double>::quiet_NaN()), from);
    EXPECT_EQ(NotificationTimes::After(from, 1e30), cap);

    // An infinite cooldown must reach the same cap through a whole scheduler, not just through the
    // time helper.
    const AdMultiRvReads endless{[] { return true; }, [] { return std::numeric_limits<float>::infinity(); },
                                 [] { return false; }};
    NotificationSchedulerAdAvailable scheduler({"ad", true, 6}, {"TextTable", "ad_text"}, endless);
    EXPECT_EQ(Queue(scheduler).at(0).ScheduleTime(), cap);
}

}  // namespace
}  // namespace tapcast::root::test
