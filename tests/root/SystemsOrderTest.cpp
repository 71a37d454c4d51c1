/*
 * Checks the fixed run order of the game's systems and the registry that fills groups from it. The
 * plain tests compare the order tables with names and places written out by hand. The fixture
 * tests register recording systems under table names, have PlixOrderedSystemsContainer fill a
 * group from the registry, and read the group back by name. A filled group is inspected and not
 * stepped, so what is under test is which objects a fill makes and in what order.
 */
#include "game/root/SystemsOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/systems/PlixSystemsGroup.h"
#include "game/root/PlixOrderedSystemsContainer.h"
#include "tests/root/RootTestSystems.h"

namespace {

using tapcast::root::kMainSystemsOrder;
using tapcast::root::kPrivacyPolicySystems;
using tapcast::root::kRestartSystems;
using tapcast::root::PlixOrderedSystemsContainer;
using roottest::Log;
using roottest::RecordingSystem;

// Place in the Main list counted from 1, as the order is documented; 0 when absent.
std::size_t PlaceOf(std::string_view name) {
    const auto it = std::find(kMainSystemsOrder.begin(), kMainSystemsOrder.end(), name);
    // The + 1 turns a distance from the front into a place, so the first name gives 1 and the last
    // of 216 gives 216. That leaves 0 free to mean absent.
    return it == kMainSystemsOrder.end() ? 0 : static_cast<std::size_t>(it - kMainSystemsOrder.begin()) + 1;
}

// Reads a filled group back as the names its recorders were built with. The cast is to a
// reference, so a system that is not a RecordingSystem throws std::bad_cast instead of being
// skipped.
std::vector<std::string> NamesIn(const plix::PlixSystemsGroup& group) {
    std::vector<std::string> names;
    for (plix::IPlixSystem* system : group.GetAllSystems())
        names.push_back(dynamic_cast<RecordingSystem&>(*system).Name);
    return names;
}

TEST(SystemsOrderTest, MainListHoldsEachOf216SystemsOnceAtItsDocumentedPlace) {
    EXPECT_EQ(kMainSystemsOrder.size(), 216u);
    // A repeated name would keep the list at 216 but shrink the set, so the two sizes together
    // prove that no name occurs twice.
    EXPECT_EQ(std::set<std::string_view>(kMainSystemsOrder.begin(), kMainSystemsOrder.end()).size(), 216u);

    struct Case {
        std::size_t place;
        std::string_view name;
    };
    const Case cases[] = {
        {1, "RewardsApplySystem"},       {14, "OfflineSystem"},
        {15, "StuffsDelayedUpgradeSystem"}, {17, "UiScreensSystem"},
        {38, "GameRestartBeginSystem"},  {40, "UiGameRestartOfferSystem"},
        {41, "NotificationPermissionSystem"}, {52, "AnalyticsSessionsSystem"},
        {109, "OfflineIncomeSystem"},    {128, "WorldStuffsSwitchSystem"},
        {129, "GameStartupSwitchSystem"}, {143, "TapHoldInputSystem"},
        {188, "AudioSystem"},            {202, "QAReportSystem"},
        {203, "TimeSystem"},             {204, "RaceBotSystem"},
        {215, "UiSubsStageRewardScreenSystem"}, {216, "UiAdSkipTicketNotifSystem"},
    };
    // Places count from 1 and at() from 0: place 17 reads index 16. A list that became too short
    // throws here instead of reading past its end.
    for (const Case& c : cases) EXPECT_EQ(kMainSystemsOrder.at(c.place - 1), c.name) << "place " << c.place;
}

TEST(SystemsOrderTest, EveryRunAfterDeclarationHoldsInTheMainList) {
    struct After {
        std::size_t place;
        std::string_view system;
        std::size_t afterPlace;
        std::string_view runsAfter;
    };
    const After declarations[] = {
        {13, "TasksRewardSystem", 12, "TasksCreateSystem"},
        {19, "UiAreaRewardScreenSystem", 18, "AreaRewardSystem"},
        {110, "AdBoostsSystem", 109, "OfflineIncomeSystem"},
        {115, "UiOfflineBoostScreenSystem", 109, "OfflineIncomeSystem"},
        {128, "WorldStuffsSwitchSystem", 69, "WorldStuffsAddrSystem"},
        {153, "FireboostSystem", 148, "NarrativeStartSystem"},
        {153, "FireboostSystem", 150, "NarrativeEndSystem"},
        {166, "UiAreaScreenSystem", 165, "AreaProgressSystem"},
        {186, "UiDonateShopExtendedSystem", 185, "UiDonateShopSystem"},
        {187, "UiDonateShopExtendedAdSkipTicketSystem", 185, "UiDonateShopSystem"},
        {194, "UiStuffsSystem", 17, "UiScreensSystem"},
        {203, "TimeSystem", 202, "QAReportSystem"},
    };
    // Both places are pinned as well as the relation, so a failure shows which of the two systems
    // moved.
    for (const After& d : declarations) {
        SCOPED_TRACE(std::string(d.system));
        EXPECT_EQ(PlaceOf(d.system), d.place);
        EXPECT_EQ(PlaceOf(d.runsAfter), d.afterPlace);
        // An absent name has place 0, so a missing runsAfter would pass this check by itself. The
        // comparison with afterPlace before it is what catches that case.
        EXPECT_GT(PlaceOf(d.system), PlaceOf(d.runsAfter));
    }
}

TEST(SystemsOrderTest, TheOtherGroupsListTheirMembersInAddOrder) {
    // A name may stand in several tables: UiScreensSystem is in both of these and also at place 17
    // of Main, and AudioSystem is at 188 there.
    EXPECT_EQ(std::vector<std::string_view>(kPrivacyPolicySystems.begin(), kPrivacyPolicySystems.end()),
              (std::vector<std::string_view>{"PrivacyPolicySystem", "UiScreensSystem", "AudioSystem"}));
    EXPECT_EQ(std::vector<std::string_view>(kRestartSystems.begin(), kRestartSystems.end()),
              (std::vector<std::string_view>{"GameRestartSystem", "UiScreensSystem"}));
}

// ---- registry ------------------------------------------------------------------------------

class SystemsRegistryTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so names registered by one test do not count
    // as already registered in the next.
    tapcast::shell::SystemsRegistry registry = PlixOrderedSystemsContainer::CreateRegistry();
    // A member of the fixture, so it outlives the groups, which are locals of the test bodies.
    Log log;
};

TEST_F(SystemsRegistryTest, RegisteredSystemsComeOutInTableOrderWhateverTheRegistrationOrder) {
    // The order is scrambled on purpose: place 203 is registered first and place 1 third, so a
    // fill that followed registration would fail below.
    roottest::RegisterRecording(registry,
                                {"TimeSystem", "UiScreensSystem", "RewardsApplySystem", "UiAdSkipTicketNotifSystem",
                                 "TapHoldInputSystem", "GameRestartSystem", "AudioSystem"},
                                log);

    // Seven systems are registered and six come out, because GameRestartSystem has no place in the
    // Main list.
    plix::PlixSystemsGroup main;
    PlixOrderedSystemsContainer::AddOrderedSystems(main, registry);
    EXPECT_EQ(NamesIn(main), (std::vector<std::string>{"RewardsApplySystem", "UiScreensSystem", "TapHoldInputSystem",
                                                       "AudioSystem", "TimeSystem", "UiAdSkipTicketNotifSystem"}));

    // PrivacyPolicySystem heads this table but is not registered; the fill passes over it without
    // failing.
    plix::PlixSystemsGroup privacy;
    PlixOrderedSystemsContainer::AddPrivacyPolicySystems(privacy, registry);
    EXPECT_EQ(NamesIn(privacy), (std::vector<std::string>{"UiScreensSystem", "AudioSystem"}));

    plix::PlixSystemsGroup restart;
    PlixOrderedSystemsContainer::AddRestartSystems(restart, registry);
    EXPECT_EQ(NamesIn(restart), (std::vector<std::string>{"GameRestartSystem", "UiScreensSystem"}));

    // Filling only adds: nothing was initialised or run.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(main.IsInited());
}

// A test's recorder needs no place of its own: it runs before a named system of the table, or
// after all of them, and the other groups never get it.
TEST_F(SystemsRegistryTest, ObserversRunBeforeTheirSystemOrAfterTheTableInTheOrderAdded) {
    roottest::RegisterRecording(registry, {"RewardsApplySystem", "TimeSystem", "UiAdSkipTicketNotifSystem", "UiScreensSystem"},
                                log);
    // Builds a factory, not a system: the name is captured by value because the factory runs
    // later, during the fill, when the parameter is gone.
    const auto observer = [this](std::string name) {
        return [name, this] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<roottest::RecordingSystem>(name, log)); };
    };
    // Added first but expected last: an observer given no system name goes behind the whole table.
    // The two added before TimeSystem keep the order in which they were added.
    registry.AddObserver(observer("last"));
    registry.AddObserver(observer("beforeTime"), "TimeSystem");
    registry.AddObserver(observer("beforeTime2"), "TimeSystem");
    registry.AddObserver(observer("beforeUnregistered"), "UiCollectRewardPanelSystem");  // its place, though nothing holds it
    plix::PlixSystemsGroup main;
    PlixOrderedSystemsContainer::AddOrderedSystems(main, registry);
    // UiCollectRewardPanelSystem is not registered, yet its place still positions the observer,
    // between TimeSystem at 203 and UiAdSkipTicketNotifSystem at 216.
    EXPECT_EQ(NamesIn(main), (std::vector<std::string>{"RewardsApplySystem", "UiScreensSystem", "beforeTime", "beforeTime2",
                                                       "TimeSystem", "beforeUnregistered", "UiAdSkipTicketNotifSystem",
                                                       "last"}));
    plix::PlixSystemsGroup restart;
    PlixOrderedSystemsContainer::AddRestartSystems(restart, registry);
    EXPECT_EQ(NamesIn(restart), (std::vector<std::string>{"UiScreensSystem"}));
    // An unknown system name and an empty factory are refused when the observer is added, not
    // later during a fill.
    EXPECT_THROW(registry.AddObserver(observer("x"), "NoSuchSystem"), std::logic_error);
    EXPECT_THROW(registry.AddObserver({}), std::logic_error);
}

TEST_F(SystemsRegistryTest, EveryFillMakesNewObjects) {
    roottest::RegisterRecording(registry, {"UiScreensSystem"}, log);
    plix::PlixSystemsGroup a;
    plix::PlixSystemsGroup b;
    PlixOrderedSystemsContainer::AddOrderedSystems(a, registry);
    PlixOrderedSystemsContainer::AddRestartSystems(b, registry);
    ASSERT_EQ(a.GetAllSystems().size(), 1u);
    ASSERT_EQ(b.GetAllSystems().size(), 1u);
    // Both groups are still alive here, so different addresses do mean different objects and not
    // one address used twice.
    EXPECT_NE(a.GetAllSystems()[0], b.GetAllSystems()[0]);
}

TEST_F(SystemsRegistryTest, MissingListsEveryTableNameOnceUntilRegistered) {
    const auto allMissing = registry.MissingNames();
    // 216 Main systems plus the two that only the other groups hold.
    ASSERT_EQ(allMissing.size(), 218u);
    // The tables of the other groups are walked before Main, which is why the first missing name
    // is not RewardsApplySystem.
    EXPECT_EQ(allMissing.front(), "PrivacyPolicySystem");
    EXPECT_EQ(std::count(allMissing.begin(), allMissing.end(), "UiScreensSystem"), 1);
    EXPECT_NE(std::find(allMissing.begin(), allMissing.end(), "GameRestartSystem"), allMissing.end());

    roottest::RegisterRecording(registry, {"UiScreensSystem", "RewardsApplySystem", "GameRestartSystem"}, log);
    const auto stillMissing = registry.MissingNames();
    // 218 less the three registered. UiScreensSystem stands in three tables but lowers the count
    // by one, as it was listed once.
    EXPECT_EQ(stillMissing.size(), 215u);
    for (std::string_view done : {"UiScreensSystem", "RewardsApplySystem", "GameRestartSystem"})
        EXPECT_EQ(std::find(stillMissing.begin(), stillMissing.end(), done), stillMissing.end()) << done;

    const auto mainMissing = registry.MissingNames(kMainSystemsOrder);
    // Asked about Main alone, the count is 216 - 2 = 214, since GameRestartSystem is not in that
    // list. With place 1 registered, the first name still missing is the one at place 2.
    ASSERT_EQ(mainMissing.size(), 214u);
    EXPECT_EQ(mainMissing.front(), "TriggerAndSystem");
    EXPECT_EQ(registry.MissingNames(kRestartSystems).size(), 0u);
}

TEST_F(SystemsRegistryTest, RegistrationMistakesFailAtOnce) {
    // Yields a null system, but that is not what makes the calls below throw: registering does not
    // run the factory, so the refusals come from the names.
    const auto make = [] { return std::unique_ptr<plix::IPlixSystem>(); };
    // A misspelt name and a name of no group.
    EXPECT_THROW(registry.Register("TimeSytem", make), std::logic_error);
    EXPECT_THROW(registry.Register("NoSuchSystem", make), std::logic_error);
    EXPECT_THROW(registry.Register("TimeSystem", nullptr), std::logic_error);
    // A refused registration leaves nothing behind, so the name is still free for the valid one
    // that follows.
    EXPECT_FALSE(registry.IsRegistered("TimeSystem"));

    roottest::RegisterRecording(registry, {"TimeSystem"}, log);
    // Caught by hand instead of with EXPECT_THROW, because the message must name the system.
    try {
        roottest::RegisterRecording(registry, {"TimeSystem"}, log);
        FAIL() << "second registration accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "System TimeSystem is already registered.");
    }
    // A table name with no factory gives std::out_of_range, which is narrower than the
    // std::logic_error expected for the mistakes above.
    EXPECT_THROW(registry.Create("AudioSystem"), std::out_of_range);
}

// A host without the scene swaps or drops scene-bound systems; the groups keep the order and
// leave dropped ones out.
TEST_F(SystemsRegistryTest, AReplacedSystemTakesItsPlaceAndAnUnregisteredOneIsLeftOut) {
    roottest::RegisterRecording(registry, {"RewardsApplySystem", "UiScreensSystem", "TimeSystem"}, log);
    // Declared before the group, so it is destroyed after it; the factory below captures it by
    // reference.
    Log other;
    registry.Replace("UiScreensSystem", [&other] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<RecordingSystem>("StandInScreens", other));
    });
    registry.Unregister("TimeSystem");
    plix::PlixSystemsGroup main;
    PlixOrderedSystemsContainer::AddOrderedSystems(main, registry);
    EXPECT_EQ(NamesIn(main), (std::vector<std::string>{"RewardsApplySystem", "StandInScreens"}));

    // Once unregistered, a name behaves as one that never was registered: it can be neither
    // replaced nor unregistered again.
    EXPECT_THROW(registry.Replace("TimeSystem", [] { return std::unique_ptr<plix::IPlixSystem>(); }), std::logic_error);
    EXPECT_THROW(registry.Replace("UiScreensSystem", nullptr), std::logic_error);
    EXPECT_THROW(registry.Unregister("TimeSystem"), std::logic_error);
    EXPECT_FALSE(registry.IsRegistered("TimeSystem"));
}

TEST_F(SystemsRegistryTest, AFactoryReturningNothingIsRefusedByTheGroup) {
    // Registering succeeds, since the factory is not called here. The null appears during the fill
    // and is refused there.
    registry.Register("TimeSystem", [] { return std::unique_ptr<plix::IPlixSystem>(); });
    plix::PlixSystemsGroup main;
    EXPECT_THROW(PlixOrderedSystemsContainer::AddOrderedSystems(main, registry), std::logic_error);
}

}  // namespace
