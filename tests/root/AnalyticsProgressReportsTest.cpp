// The progress and habit reports in the game's own Main group over the shipped data: signals
// added between frames, taps and clocks through the frame host, read from the lines the SDK
// stand-in wrote and the saved analytics counters.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/narrative/Events/NarrativeFrameStartedEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/stuffs/Commands/StuffPostponedUpgradeCmd.h"
#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Events/SupplyUsedEvent.h"
#include "features/tasks/Events/TaskCompletedEvent.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/tasks/Events/TaskRewardTakenEvent.h"
#include "features/tasks/Services/TasksService.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/models/RewardKinds.h"
#include "features/settings/Events/SettingsOptionChangedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/supplies/Events/SupplyPurchasedEvent.h"
#include "framework/signals/PlixSignalsContext.h"
#include "features/money/Configs/ConfigMoney.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/EGameLaunchType.h"
#include "game/shell/models/ModelAnalytics.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/NarrativeEndedEvent.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include <algorithm>
#include "tests/root/AnalyticsEventsSupport.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {
namespace {

using plix::PlixSignalsContext;
using shell::EStuffId;

// Drives a game through a harness and compares the analytics events it writes, and the counters it
// keeps, with exact expected values. A fixture test calls Start, which runs the start-up through
// and only then opens the events reader, so Frame cannot be used before it. Frame then puts
// signals into the game, steps it once and gives back the params of one kind of event, while
// clocks, money and levels are set directly on the models. Counters and thresholds carry over from
// one Frame to the next within a test, so the order of its steps matters. The
// AnalyticsProgressStartTest cases build their own harness, because their subject is the start
// itself: the state, launch type or configs it begins with.
class AnalyticsProgressReportsTest : public ::testing::Test {
protected:
    void Start() {
        game.Start();
        game.RunUntilStartupSwitchEnded();
        // Frame dereferences this reader, which is null until here.
        events = std::make_unique<AnalyticsEventsReader>(game.Sdk().EventsFile());
    }
    // One frame with `add`; the params of the events named `name` it sent.
    std::vector<std::string> Frame(const std::function<void(PlixSignalsContext&)>& add, const char* name) {
        // Drops what earlier frames wrote, so the result holds this frame's events alone.
        events->Skip();
        // Frame({}, name) passes an empty function for tests that change a clock or money instead
        // of adding a signal; calling an empty std::function would throw.
        if (add) game.Add(add);
        game.Step();
        std::vector<std::string> sent;
        for (const SentEvent& e : events->Next(name)) sent.push_back(e.params);
        return sent;
    }
    // A reference to the live model, so a test that needs the value from before a frame copies it
    // into an int first.
    shell::ModelAnalytics& Counters() { return *game.Models().Analytics; }

    IdleLoopHarness game;
    // Declared after the game, so it is destroyed before it.
    std::unique_ptr<AnalyticsEventsReader> events;
};

// The seconds are summed over the frame before they meet the limit of 300: 200 + 200 = 400 gives
// one session although neither signal reaches it alone, and 299 gives none. The second case also
// shows that the 100 s above the limit are not kept, since 100 + 299 would have counted.
TEST_F(AnalyticsProgressReportsTest, OneFramesOfflineSecondsOfFiveMinutesOrMoreMakeOneSession) {
    Start();
    struct Case {
        const char* name;
        std::vector<float> secs;
        int sessions;
    };
    const Case cases[] = {
        {"two of 200 s", {200, 200}, 1},
        {"one of 299 s", {299}, 0},
        {"one of 300 s", {300}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, because the cases share one game and the counters keep growing.
        const int total = Counters().SessionsCountTotal;
        const int area = Counters().SessionsCountArea;
        Frame(
            [&](PlixSignalsContext& s) {
                // One signal for each entry, all in the same frame.
                for (const float secs : c.secs) s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs;
            },
            "");
        EXPECT_EQ(Counters().SessionsCountTotal, total + c.sessions);
        EXPECT_EQ(Counters().SessionsCountArea, area + c.sessions);
    }
}

// The step goes 9, 10, 11, 12, 20. Below 10 a narrative frame moves it and a purchase in the same
// frame does not; from 10 on only purchases move it, up to 20.
TEST_F(AnalyticsProgressReportsTest, OnboardingCountsNarrativeFramesBelowStepTenThenPurchasesUpToTwenty) {
    // Set before Start, so the game begins one below the step where narrative frames stop
    // counting.
    game.Models().Analytics->OnBoardStep = 9;
    Start();
    const auto narrativeAndPurchase = [](PlixSignalsContext& s) {
        s.Get<features::NarrativeFrameStartedEvent>().Add().FrameIdx = 0;
        auto& p = s.Get<features::StuffPurchasedEvent>().Add();
        p.Id = EStuffId::Cam;
    };
    const auto purchase = [](PlixSignalsContext& s) { s.Get<features::StuffPurchasedEvent>().Add().Id = EStuffId::Cam; };
    // Both signals arrive in one frame at step 9; counting both would give 11.
    Frame(narrativeAndPurchase, "");
    EXPECT_EQ(Counters().OnBoardStep, 10) << "the purchase of a narrative frame's run was counted";
    Frame(purchase, "");
    EXPECT_EQ(Counters().OnBoardStep, 11);
    // At step 11 the purchase alone counts; counting both would give 13.
    Frame(narrativeAndPurchase, "");
    EXPECT_EQ(Counters().OnBoardStep, 12) << "a narrative frame counted after step 10";
    // Ten purchases from step 12 would reach 22 without the limit.
    for (int i = 0; i < 10; ++i) Frame(purchase, "");
    EXPECT_EQ(Counters().OnBoardStep, 20) << "step 20 is the last";
}

// The level after the purchase picks the rule. 3 to 5 stays in the first tier and sends 4 and 5;
// 18 to 31 sends the multiples of ten it passes, 20 and 30. 8 to 12 ends beyond the first tier, so
// it sends only 10, and level 9 is left out although it lies in the first tier.
TEST_F(AnalyticsProgressReportsTest, EquipmentPastTheFirstTierReportsEachTierBoundaryElseEachLevel) {
    Start();
    // The cases below are written for tiers of ten levels; another value in the shipped data stops
    // the test here instead of giving confusing mismatches.
    ASSERT_EQ(game.Configs().Area->LvlsInTier, 10);
    struct Case {
        int before;
        int after;
        std::vector<int> sent;
    };
    const Case cases[] = {{3, 5, {4, 5}}, {18, 31, {20, 30}}, {8, 12, {10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        // Stuffs is indexed by the numeric value of the id. The model gets the level the signal
        // names as the one after, so the two agree.
        game.Game().Stuffs.at(static_cast<std::size_t>(EStuffId::Tripod)).Lvl = c.after;
        std::vector<std::string> expected;
        // One event for each level, in rising order.
        for (const int lvl : c.sent) expected.push_back(R"({"stuff":"Tripod","lvl":)" + std::to_string(lvl) + "}");
        EXPECT_EQ(Frame(
                      [&](PlixSignalsContext& s) {
                          auto& e = s.Get<features::StuffPurchasedEvent>().Add();
                          e.Id = EStuffId::Tripod;
                          e.LvlBefore = c.before;
                          e.LvlAfter = c.after;
                      },
                      "stuff_purchased"),
                  expected);
    }
}

TEST_F(AnalyticsProgressReportsTest, SuppliesNarrativeScenesAndLongHoldsAreReported) {
    Start();
    const auto bought = [](shell::ESupplyId id, int count) {
        // Captures by copy, since the returned function runs after bought has returned and its
        // parameters are gone.
        return [=](PlixSignalsContext& s) {
            auto& e = s.Get<features::SupplyPurchasedEvent>().Add();
            e.Id = id;
            e.Count = count;
        };
    };
    EXPECT_EQ(Frame(bought(shell::ESupplyId::Fireboost, 1), "supply_purchased"),
              (std::vector<std::string>{R"({"supply":"Fireboost","count_of_supply":1,"total_count":1,"is_bulk":false})"}));
    // Builds on the purchase above: 1 + 5 = 6 in both counts. Five at once is reported as bulk,
    // one is not.
    EXPECT_EQ(Frame(bought(shell::ESupplyId::Fireboost, 5), "supply_purchased"),
              (std::vector<std::string>{R"({"supply":"Fireboost","count_of_supply":6,"total_count":6,"is_bulk":true})"}));

    // Begin and end come in the same frame, so the end reports 0 seconds passed; a begin has no
    // duration and carries -1.
    EXPECT_EQ(Frame(
                  [](PlixSignalsContext& s) {
                      s.Get<shell::NarrativeStartedEvent>().Add().SceneIdx = 3;
                      s.Get<shell::NarrativeEndedEvent>().Add().SceneIdx = 3;
                  },
                  "story_action"),
              (std::vector<std::string>{R"({"scene":3,"action":"begin","passed_secs":-1})",
                                        R"({"scene":3,"action":"end","passed_secs":0})"}));

    // Holds by frame time, 1/32 s a frame: 159 frames are just under 5 s, 160 are 5 s.
    for (const int frames : {159, 160}) {
        SCOPED_TRACE(frames);
        Frame([](PlixSignalsContext& s) { s.Get<shell::TapHoldStartedEvent>().Add(); }, "");
        // The start took one frame already and the end takes the next one, so the two signals lie
        // exactly `frames` frames apart: 159 / 32 = 4.97 s, 160 / 32 = 5 s.
        game.Step(frames - 1);
        const std::vector<std::string> sent =
            Frame([](PlixSignalsContext& s) { s.Get<shell::TapHoldEndedEvent>().Add(); }, "tap_hold_time");
        if (frames < 160) {
            EXPECT_TRUE(sent.empty());
        } else {
            EXPECT_EQ(sent, (std::vector<std::string>{R"({"secs":5})"}));
        }
    }
}

// After 10 the next minute due is 15, so 12.5 is silent. At 26.5 the minute due is 20; it is sent
// once and the next is found from the clock, which gives 30, so 25 is never sent.
TEST_F(AnalyticsProgressReportsTest, GameMinutesOneToTenThenEveryFiveAndOneEventForAJump) {
    Start();
    std::vector<std::string> sent;
    const auto at = [&](double secs) {
        // Sets the clock outright instead of playing the minutes through, so a single frame can
        // jump over several thresholds.
        game.Game().GameSecsFromGameStart = secs;
        // Keeps the text before the first comma, so only the minutes are compared; the expected
        // strings therefore have no closing brace.
        for (const std::string& p : Frame({}, "time_passed")) sent.push_back(p.substr(0, p.find(',')));
    };
    for (int m = 1; m <= 10; ++m) at(m * 60.0);
    at(12.5 * 60);
    at(15 * 60.0);
    at(26.5 * 60);  // past 20 and 25: one event, for 20
    // Silent: the skipped 25 is not made up for later.
    at(29 * 60.0);
    at(30 * 60.0);
    std::vector<std::string> expected;
    for (const int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30}) expected.push_back("{\"passed_mins\":" + std::to_string(m));
    EXPECT_EQ(sent, expected);
}

// Taps by the pointer, one per frame at most; the mean of ten batches of a minute, the open
// one counted whole, rounded half to even.
TEST_F(AnalyticsProgressReportsTest, TapsPerMinuteAreTheMeanOfTheBatchesRoundedHalfToEven) {
    Start();
    const auto reportAfter = [&](int taps) {
        // A finger held for several frames is one tap.
        game.FingerDown();
        // Held over five frames, this press is the first of the taps, which is why the loop below
        // starts at 1.
        game.Step(5);
        game.FingerUp();
        game.Step();
        for (int i = 1; i < taps; ++i) {
            game.FingerDown();
            game.Step();
            game.FingerUp();
            // The release gets a frame of its own, so the next press is seen as a new tap.
            game.Step();
        }
        std::vector<SentEvent> sent;
        // 32 * 620 frames are 620 s, a little over the ten minutes a report needs. The limit ends
        // the loop with an empty result if the event never comes.
        for (int i = 0; i < 32 * 620 && sent.empty(); ++i) {
            game.Step();
            // Reads the events once a second of frame time rather than after each frame.
            if (i % 32 == 0) sent = events->Next("apm");
        }
        // The last read in the loop is at i = 19808 of 19840 frames, so an event from the 31
        // frames after it is picked up here.
        if (sent.empty()) sent = events->Next("apm");
        return sent;
    };
    // 25 taps over ten batches are 2.5, which goes to the even 2; rounding half up would give 3.
    EXPECT_EQ(reportAfter(25), (std::vector<SentEvent>{{"apm", R"({"apm":2})", R"(["int"])"}}));
    // 35 taps are 3.5, which goes to the even 4. The 25 taps of the first report are not carried
    // over, as 60 taps would give 6.
    EXPECT_EQ(reportAfter(35), (std::vector<SentEvent>{{"apm", R"({"apm":4})", R"(["int"])"}}));
}

// Area progress in the first area goes by 5 %: a jump sends the threshold that was due and
// the next is found from the new progress; a relocation sends its events and the new area
// starts again from 0 %.
TEST_F(AnalyticsProgressReportsTest, AreaProgressIsReportedAtItsStepsAndARelocationStartsAgainFromZero) {
    Start();
    features::AreaService& area = game.Area();
    // The service counts areas from 0 while the events name them from 1, hence "area":1 below.
    ASSERT_EQ(area.Area(), 0);
    const auto progressTo = [&](float fraction) {
        game.Game().Money = area.TotalMoneyInArea() * fraction;
        // The progress is worked out again from the new money before the frame that reports it.
        area.UpdateProgress();
        std::vector<std::string> sent;
        // Cuts off the passed minutes and what follows, so the comparison covers area and progress
        // alone.
        for (const std::string& p : Frame({}, "area_progressed")) sent.push_back(p.substr(0, p.find(",\"passed_mins")));
        return sent;
    };
    EXPECT_TRUE(progressTo(0.04f).empty());
    // Slightly above 5 %, so float rounding in the money cannot leave the progress below the
    // threshold; 0.4001 below does the same for 40 %.
    EXPECT_EQ(progressTo(0.0501f), std::vector<std::string>{R"({"area":1,"progress":5)"});
    EXPECT_TRUE(progressTo(0.09f).empty());
    // 10 was due and is sent; the next threshold above 37 % is 40, so 15 to 35 are passed over and
    // 39 % stays silent.
    EXPECT_EQ(progressTo(0.37f), std::vector<std::string>{R"({"area":1,"progress":10)"}) << "one event for the jump";
    EXPECT_TRUE(progressTo(0.39f).empty());
    EXPECT_EQ(progressTo(0.4001f), std::vector<std::string>{R"({"area":1,"progress":40)"});

    // Relocation was never seen available here: no ignore event.
    ASSERT_FALSE(area.IsRelocAvailable());
    // Reads events of every name, unlike Frame, and keeps those starting with "area_". An
    // "area_change_ignore" or an "area_progressed" in this frame would therefore show up and fail
    // the comparison.
    const std::vector<std::string> relocation = [&] {
        events->Skip();
        game.Add([](PlixSignalsContext& s) { s.Get<shell::AreaRelocatedEvent>().Add(); });
        game.Step();
        std::vector<std::string> names;
        for (const SentEvent& e : events->Next())
            if (e.name.starts_with("area_")) names.push_back(e.name);
        return names;
    }();
    EXPECT_EQ(relocation, (std::vector<std::string>{"area_changed", "area_achieved_1"}));
    EXPECT_EQ(Counters().AdWatchedCountArea, 0);
    EXPECT_EQ(Counters().SessionsCountArea, 0);
    // The 0 % report comes one frame after the relocation, not with it.
    const std::vector<std::string> next = Frame({}, "area_progressed");
    ASSERT_EQ(next.size(), 1u);
    // rfind from position 0 can match only at the start, so this is a prefix check. The comma in
    // the prefix makes sure that the progress is exactly 0. Only the signal was added, and the
    // area reported is still 1.
    EXPECT_EQ(next[0].rfind(R"({"area":1,"progress":0,)", 0), 0u) << next[0];
}

// Tasks take their type from the slot; subscriber rewards, bulk switches, upgrades, used
// supplies and postponed upgrades each send their event with the counts the Part names.
TEST_F(AnalyticsProgressReportsTest, TasksSubscriberRewardsSwitchesUpgradesAndPostponedUpgradesAreReported) {
    Start();
    // The task signals carry just a slot, so the expected type is asked of the service instead of
    // being fixed here.
    const std::string type = plix::EnumToString(game.Service<features::TasksService>().GetTaskType(1));
    // The argument serves only to name the signal type; its value is not used.
    const auto slot = [](auto event) {
        return [=](PlixSignalsContext& s) { s.Get<decltype(event)>().Add().Slot = 1; };
    };
    // Builds the expected params. Only a completion carries counts; "given" and "reward_taken"
    // send -1 for both.
    const auto task = [&](const char* action, int same, int total) {
        return R"({"task":")" + type + R"(","action":")" + action + R"(","same_completed":)" + std::to_string(same) +
               R"(,"total_completed":)" + std::to_string(total) + "}";
    };
    EXPECT_EQ(Frame(slot(features::TaskCreatedEvent{}), "task_action"), std::vector<std::string>{task("given", -1, -1)});
    EXPECT_EQ(Frame(slot(features::TaskCompletedEvent{}), "task_action"), std::vector<std::string>{task("completed", 1, 1)});
    EXPECT_EQ(Frame(slot(features::TaskRewardTakenEvent{}), "task_action"),
              std::vector<std::string>{task("reward_taken", -1, -1)});

    // Stages are reported from 1, so the event is expected to hold the service's stage plus one.
    const int stage = game.Service<features::SubsService>().Stage();
    EXPECT_EQ(Frame(
                  [](PlixSignalsContext& s) {
                      auto& e = s.Get<features::RewardAppliedEvent>().Add();
                      e.Source = shell::ESource::SubsStageReward;
                      e.Reward = std::make_shared<shell::RewardMoneyFixed>();
                      // A reward from another source in the same frame: it must neither send an
                      // event nor raise total_count above 1.
                      auto& other = s.Get<features::RewardAppliedEvent>().Add();
                      other.Source = shell::ESource::Task;
                      other.Reward = std::make_shared<shell::RewardMoneyFixed>();
                  },
                  "subs_reward_taken"),
              std::vector<std::string>{R"({"total_count":1,"stage":)" + std::to_string(stage + 1) + "}"});

    // The signals below are added without changing the mode, so the event is expected to carry the
    // mode read here. Two signals in one frame give one event.
    const bool stuffsBulk = game.Service<features::StuffsPurchasingStateService>().IsBulkMode();
    EXPECT_EQ(Frame(
                  [](PlixSignalsContext& s) {
                      s.Get<features::StuffsBulkModeSwitchedEvent>().Add();
                      s.Get<features::StuffsBulkModeSwitchedEvent>().Add();
                  },
                  "bulk_switcher"),
              std::vector<std::string>{std::string(R"({"type":"stuffs","is_on":)") + (stuffsBulk ? "true" : "false") + "}"})
        << "once per pool";

    EXPECT_EQ(Frame(
                  [](PlixSignalsContext& s) {
                      auto& e = s.Get<features::UpgradePurchasedEvent>().Add();
                      // Any id will do; its name is looked up the same way in the expected params.
                      e.Id = static_cast<shell::EUpgradeId>(0);
                      e.LvlAfter = 4;
                  },
                  "upgrade_purchased"),
              std::vector<std::string>{R"({"upgrade":")" + plix::EnumToString(static_cast<shell::EUpgradeId>(0)) + R"(","lvl":4})"});
    EXPECT_EQ(Frame([](PlixSignalsContext& s) { s.Get<features::SupplyUsedEvent>().Add().Id = shell::ESupplyId::Rewind0; },
                    "supply_activ_after_purch"),
              std::vector<std::string>{R"({"supply":"Rewind0"})"});
    EXPECT_EQ(Frame(
                  [](PlixSignalsContext& s) {
                      auto& c = s.Get<features::StuffPostponedUpgradeCmd>().Add();
                      c.Id = EStuffId::Cam;
                      c.IsActive = true;
                      // Minutes are cut, not rounded: 30 min 59 s is reported as 30, and the
                      // actual 59 s below as 0.
                      c.UpgradeDurationConfig = std::chrono::milliseconds(30 * 60 * 1000 + 59 * 1000);
                      c.UpgradeDurationActual = std::chrono::milliseconds(59 * 1000);
                      c.LvlMilestone = 20;
                      c.RVsCount = 2;
                  },
                  "stuff_postponed_upgrade"),
              std::vector<std::string>{
                  R"({"stuff":"Cam","action":true,"lvl":20,"minutesInConfig":30,"minutesActual":0,"rvs":2})"});
}

// Once relocation is seen available, a relocation reports the seconds since then, rounded
// down to a multiple of 5.
TEST_F(AnalyticsProgressReportsTest, ARelocationAfterItBecameAvailableReportsTheIgnoredSecondsByFives) {
    Start();
    features::AreaService& area = game.Area();
    // One per cent over the area's total, so float rounding cannot keep relocation from being
    // available.
    game.Game().Money = area.TotalMoneyInArea() * 1.01f;
    area.UpdateProgress();
    ASSERT_TRUE(area.IsRelocAvailable());
    // 400 frames at 1/32 s. The result lies well between 10 and 15, so the extra frame of the
    // relocation itself does not change the 10 expected.
    game.Step(32 * 12 + 16);  // 12.5 s of frame time after it was seen
    EXPECT_EQ(Frame([](PlixSignalsContext& s) { s.Get<shell::AreaRelocatedEvent>().Add(); }, "area_change_ignore"),
              std::vector<std::string>{R"({"secs":10})"});
}

TEST(AnalyticsProgressStartTest, AGameLoadedAtTwelveAndAHalfMinutesReportsFifteenNext) {
    IdleLoopHarness game;
    // Set before the start, as a loaded save would have it, so the first minute due is found from
    // 12.5 and the minutes already passed are not reported late.
    game.Game().GameSecsFromGameStart = 12.5 * 60;
    game.Start();
    game.RunUntilStartupSwitchEnded();
    AnalyticsEventsReader events(game.Sdk().EventsFile());
    game.Game().GameSecsFromGameStart = 14.9 * 60;
    game.Step();
    EXPECT_TRUE(events.Next("time_passed").empty());
    game.Game().GameSecsFromGameStart = 15 * 60;
    game.Step();
    const std::vector<SentEvent> sent = events.Next("time_passed");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params.rfind("{\"passed_mins\":15,", 0), 0u) << sent[0];
}

TEST(AnalyticsProgressStartTest, ARepeatStartWithEveryItemAtLevelZeroReportsNoTimeToFiveLevelsAndRuns) {
    IdleLoopHarness game;
    game.Game().Stuffs.clear();
    // Pushed in id order, because the list is indexed by id.
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) game.Game().Stuffs.push_back({static_cast<EStuffId>(i), 0});
    // Must come before Start. The exit_state report belongs to a repeat start; a first start sends
    // none.
    game.SetLaunchType(shell::EGameLaunchType::Repeat);
    game.Start();
    game.RunUntilStartupSwitchEnded();
    game.Step(32);
    bool found = false;
    for (const platform::SdkRecord& r : game.Sdk().Records("event")) {
        // Looks through the SDK's own records, since the event may be sent during the start-up.
        if (r.name != "exit_state") continue;
        found = true;
        // The comma closes the number, so -1 cannot match the beginning of a longer one such as
        // -10.
        EXPECT_NE(r.line.find("\"time_to_5lvls\":-1,"), std::string::npos) << r.line;
        EXPECT_NE(r.line.find("\"avg_lvl\":0,"), std::string::npos) << r.line;
    }
    // Without this check the loop would pass unnoticed when no exit_state was sent.
    EXPECT_TRUE(found) << "no exit_state";
}

// No passive income: the seconds to five levels divide by 0 and go out as the lowest int.
TEST(AnalyticsProgressStartTest, ARepeatStartWithoutPassiveIncomeReportsTheLowestIntAsTimeToFiveLevels) {
    shell::ConfigsContext configs = ShippedIdleLoopConfigs();
    // Changed before the harness is built from these configs, so the game starts with no passive
    // income.
    configs.Money->GlobalIncomeMultiplier = 0;
    IdleLoopHarness game(IdleLoopHarness::kDelta, configs);
    game.SetLaunchType(shell::EGameLaunchType::Repeat);
    game.Start();
    game.RunUntilStartupSwitchEnded();
    std::vector<std::string> lines;
    for (const platform::SdkRecord& r : game.Sdk().Records("event"))
        if (r.name == "exit_state") lines.push_back(r.line);
    // Exactly one report is expected, and the check guards the access to lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"time_to_5lvls\":-2147483648,"), std::string::npos) << lines[0];
}

// No launch type is set here, so the harness default is tested as the first launch.
TEST(AnalyticsProgressStartTest, AFirstStartSendsTheFirstLaunchAndNoExitStateAndAnUnknownSettingThrows) {
    IdleLoopHarness game;
    game.Start();
    game.RunUntilStartupSwitchEnded();
    std::vector<std::string> names;
    for (const platform::SdkRecord& r : game.Sdk().Records("event")) names.push_back(r.name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "game_first_launch"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "exit_state"), 0);
    EXPECT_EQ(game.Models().Analytics->ReportedAbMode, shell::DefaultAbMode);

    game.Add([](PlixSignalsContext& s) {
        // 7 stands for a setting the reports do not know. Adding the signal does not throw; the
        // next frame, which handles it, does.
        s.Get<features::SettingsOptionChangedEvent>().Add().SettingType = static_cast<features::ESettingType>(7);
    });
    // Caught by hand so that the message can be compared too. This part comes last, because the
    // exception breaks off the frame.
    try {
        game.Step();
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "7 is not supported");
    }
}

}  // namespace
}  // namespace tapcast::root::test
