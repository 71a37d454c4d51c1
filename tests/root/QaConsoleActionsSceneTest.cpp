// Every action of the QA console in the game's own scene of the debug preset, one row each:
// pressed through its console button (and the five with a key, T, A, N, Q and W, also through
// the platform's keyboard input), and checked in the next frames by what the game's own rules
// make of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "features/analytics/Services/AnalyticsService.h"
#include "features/area/Services/AreaService.h"
#include "features/gift/UI/UiGiftScreen.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/Commands/QaNarrativeSkipCmd.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "features/qa/QaSetup.h"
#include "features/race/Commands/CreateFirstRaceCmd.h"
#include "features/race/Commands/RacePopupClosedCmd.h"
#include "features/race/Commands/StartRaceCmd.h"
#include "features/race/Services/RaceService.h"
#include "features/streamer-competition/Commands/CompetitionEndCollectRewardCmd.h"
#include "features/streamer-competition/Commands/StartCompetitionCmd.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Services/SubsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/OfferIdExtensions.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/console/Console.h"
#include "platform/scene/Input.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using shell::ERaceState;
using shell::ECompetitionState;

// Runs a table of console actions, with a fresh debug game and an empty folder for each row. A row
// first prepares its game; then a snapshot of money, levels, time and states is taken, the button
// or key is pressed, and two checks compare the game with that snapshot. The first check reads
// signal pools before frames move on, and the second steps the frames it needs. This order
// matters: a snapshot taken before the preparation would count its money and purchases as the
// action's own.
class QaConsoleActionsSceneTest : public ShippedSceneTest {
public:
    // The rows' steps reach the fixture through a reference.
    using ShippedSceneTest::ClickConsole;
    using ShippedSceneTest::CloseAnyScreen;
    using ShippedSceneTest::Context;
    using ShippedSceneTest::Game;
    using ShippedSceneTest::launch;
    using ShippedSceneTest::Service;
    using ShippedSceneTest::Signals;
    using ShippedSceneTest::Step;
    using ShippedSceneTest::StepUntil;

    // The state just before the press. The checks work on differences from it, so rows need no
    // knowledge of a new game's starting values.
    struct Before {
        double money = 0;
        float areaPrice = 0;
        int area = 0;
        int levels = 0;
        int sessions = 0;
        double gameSecs = 0;
        ERaceState race = ERaceState::WaitTrigger;
        ECompetitionState competition = ECompetitionState::WaitTrigger;
    };
    // Rows are filled by position, so the order of the fields is part of the table. With a key
    // set, page and label no longer choose what is pressed; the label still names the row in
    // failures and in the final count.
    struct Row {
        const char* page;
        const char* label;
        const char* key;  // "" to press the button, else the key pressed instead
        // Failed assertions in here leave only this function, so the loop looks for a fatal
        // failure once it returns.
        std::function<void(QaConsoleActionsSceneTest&)> prepare;
        // Right after the press (a button's commands are still in their pools).
        std::function<void(QaConsoleActionsSceneTest&, const Before&)> atPress;
        // A frame (or the frames it needs) later.
        std::function<void(QaConsoleActionsSceneTest&, const Before&)> after;
    };

    // Filled by the console listener for as long as the test body runs, and emptied at the end of
    // each completed row.
    std::vector<std::string> consoleLines;

    Before Now() {
        Before b;
        auto& area = Service<features::AreaService>();
        b.money = Service<features::MoneyService>().Money();
        // The price of the area the player is in at the snapshot. It stays the measure for the
        // money rows whatever the press changes.
        b.areaPrice = area.GetTotalMoneyInArea(area.Area());
        b.area = area.Area();
        b.levels = Levels();
        b.sessions = Service<features::AnalyticsService>().SessionsCountTotal();
        b.gameSecs = Service<shell::TimeService>().GameSecsFromGameStart();
        b.race = Service<features::RaceService>().GetState();
        b.competition = Service<features::StreamerCompetitionService>().GetState();
        return b;
    }
    // Sums over every id from 0 to IdsCount - 1, so a purchase of any item shows up. One item
    // going from 7 to 8 adds 1; a second item bought adds another.
    int Levels() {
        int sum = 0;
        auto& stuffs = Service<features::StuffsService>();
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) sum += stuffs.GetStuffLvl(static_cast<shell::EStuffId>(i));
        return sum;
    }
    // The source is None, so qaReward, which counts only QA events, does not take this money for
    // the action's reward. The step gives the game a frame with the change before the caller goes
    // on.
    void GiveMoney(float money) {
        Service<features::MoneyService>().Change(money, false, shell::ESource::None, Signals().Get<shell::MoneyChangedEvent>());
        Step(1);
    }
    shell::ScreenType Shown() const { return Service<shell::ScreensService>().ShownScreenType(); }
    // The count of frames becomes unsigned, so it must not be negative. The predicate is the way
    // out on success; the limit keeps a state that never comes from hanging the test.
    bool Until(const std::function<bool()>& done, int frames = 120) { return StepUntil(done, static_cast<std::uint64_t>(frames)); }
    ERaceState Race() { return Service<features::RaceService>().GetState(); }
    ECompetitionState Competition() { return Service<features::StreamerCompetitionService>().GetState(); }
    // A race under way, as its offer's start does.
    void StartRace() {
        // Each command waits for the state the previous one leads to: the start is sent only once
        // the race has reached Start, and the offer's screen is closed before it. A failed wait
        // returns from this method alone, not from its caller.
        Signals().Get<features::CreateFirstRaceCmd>().Add();
        ASSERT_TRUE(Until([&] { return Race() == ERaceState::Start; }, 600));
        CloseAnyScreen();
        Signals().Get<features::StartRaceCmd>().Add();
        ASSERT_TRUE(Until([&] { return Race() == ERaceState::ActiveRace; }, 30));
    }
    void Press(const Row& row) {
        if (row.key[0] == '\0') {
            ClickConsole(row.page, row.label);
            return;
        }
        // This only hands the key to the input. The game reacts when a frame reads it, so the
        // caller must step once before checking.
        launch->scene.GetInput().PressKey(row.key);
    }
};

TEST_F(QaConsoleActionsSceneTest, EveryActionDoesWhatItsLabelSays) {
    using T = QaConsoleActionsSceneTest;
    // Money rows step no frame between press and check, so no income from later frames mixes in.
    // For an area price of 1000 and a fraction of 0.05, the gain must be 50, give or take 0.1. The
    // tolerance scales with the price because that is a float.
    const auto money = [](double fraction) {
        return [fraction](T& t, const Before& b) {
            EXPECT_NEAR(t.Service<features::MoneyService>().Money() - b.money, fraction * b.areaPrice, b.areaPrice * 1e-4);
        };
    };
    // Events of other sources are passed over, so exactly one must be both from QA and marked as a
    // reward. It has to run before the next step, while the press's event can still be read.
    const auto qaReward = [](T& t, const Before&) {
        int qa = 0;
        for (const shell::MoneyChangedEvent& e : t.Signals().Get<shell::MoneyChangedEvent>())
            qa += e.Source == shell::ESource::QA && e.IsReward ? 1 : 0;
        EXPECT_EQ(qa, 1) << "one reward from QA";
    };
    const auto stuffCommands = [](bool toTier) {
        return [toTier](T& t, const Before&) {
            auto& commands = t.Signals().Get<features::StuffPurchaseCmd>();
            // Checked first because a loop over an empty pool would pass without testing anything.
            ASSERT_EQ(commands.Count(), shell::StuffIdAndTypeExt::IdsCount);
            for (const features::StuffPurchaseCmd& cmd : commands) {
                EXPECT_FALSE(cmd.isIAPPurchase);
                const int lvl = t.Service<features::StuffsService>().GetStuffLvl(cmd.Id);
                // The condition groups as (not toTier, or level 0), which expects 1. In tier mode
                // level 7 expects 3, since 7 + 3 reaches 10. At any other level the command's own
                // count is the expected value, so just levels 0 and 7 are pinned.
                EXPECT_EQ(cmd.LvlCount, !toTier || lvl == 0 ? 1 : (lvl == 7 ? 3 : cmd.LvlCount)) << static_cast<int>(cmd.Id);
            }
        };
    };
    // An item at level 7 of its 10-level tier, the money to buy every step.
    const auto raisedItem = [](T& t) {
        // The count of scenes is one past the last index, which puts the story behind its final
        // scene.
        t.Game().NarrativeSceneIdx = t.Context().Configs().Narrative->ScenesCount();  // nothing locked by the story
        // Written straight into the model at index 0, the same item the later checks read as id 0.
        // Level 7 tells the two actions apart: one step gives 8, a full tier needs 3.
        t.Game().Stuffs[0].Lvl = 7;
        t.GiveMoney(1e12f);
    };
    const auto tierBought = [](T& t, const Before& b) {
        t.Step(2);
        // The steps past the first may wait for their upgrade: the level moved on.
        EXPECT_GT(t.Service<features::StuffsService>().GetStuffLvl(static_cast<shell::EStuffId>(0)), 7);
        // Item 0 going from 7 to 8 alone would give exactly b.levels + 1 and fail. At least two
        // levels must have been bought in all.
        EXPECT_GT(t.Levels(), b.levels + 1);
    };
    // Buys the area out through the console until relocation is open. Each click gets two frames
    // for its purchases before the next look, and the limit of 200 rounds turns a stuck area into
    // a failed assertion instead of an endless loop. The button is used here even for the row that
    // then presses the key.
    const auto relocatable = [](T& t) {
        auto& area = t.Service<features::AreaService>();
        t.GiveMoney(1e15f);
        for (int i = 0; i < 200 && !area.IsRelocAvailable(); ++i) {
            t.ClickConsole("Actions", "Purchase all stuffs tier");
            t.Step(2);
        }
        ASSERT_TRUE(area.IsRelocAvailable());
    };
    const auto relocated = [](T& t, const Before& b) {
        auto& area = t.Service<features::AreaService>();
        // A relocation the game has put off counts as well as a finished one. The limit is 1800
        // frames, 30 seconds at 60 frames a second.
        EXPECT_TRUE(t.Until([&] { return area.Area() == b.area + 1 || area.IsPostponedRelocate(); }, 60 * 30))
            << "area " << area.Area();
    };
    const auto offline = [](T& t, const Before& b) {
        const auto income = shell::ScreenType::Of<features::UiOfflineIncomeScreen>();
        const auto boost = shell::ScreenType::Of<features::UiOfflineBoostScreen>();
        // Either screen is accepted, as the row does not fix which of the two the game shows
        // first. The session count below must rise by exactly one.
        EXPECT_TRUE(t.Until([&] { return t.Shown() == income || t.Shown() == boost; }, 60)) << "no offline screen";
        EXPECT_EQ(t.Service<features::AnalyticsService>().SessionsCountTotal(), b.sessions + 1);
    };
    const auto stageFull = [](T& t, const Before&) {
        t.Step(1);
        EXPECT_TRUE(t.Service<features::SubsService>().IsStageFull());
    };
    // The stage check comes first and steps the single frame that both checks need. That frame
    // adds its own short time, so 60 seconds must come out as at least 60 and less than 61. The
    // captured reference holds because both lambdas live in the test body, longer than the rows'
    // use of them.
    const auto gameDelta = [&stageFull](double secs) {
        return [secs, &stageFull](T& t, const Before& b) {
            stageFull(t, b);
            EXPECT_GE(t.Service<shell::TimeService>().GameSecsFromGameStart() - b.gameSecs, secs);
            EXPECT_LT(t.Service<shell::TimeService>().GameSecsFromGameStart() - b.gameSecs, secs + 1);
        };
    };
    const auto offerIcon = [](shell::EOfferId offer) {
        return [offer](T& t, const Before&) {
            t.Step(1);
            const ui::UiIconsPanel& column = t.launch->game->MainPanels().OffersRightPanel.Require();
            const shell::EIconId icon = shell::OfferIdExtensions::ToIcon(offer);
            // The scene's own content picks the expectation at run time. Without the icon the
            // warning must be logged exactly once, so an offer dropped in silence fails.
            if (column.Holds(icon)) {
                EXPECT_TRUE(column.IsShown(icon));
            } else {
                // An offer whose icon the scene does not lay out yet is refused with its line.
                EXPECT_EQ(t.launch->LoggedCount("[Warning][DM_LOG:: Mixed] ShortOffersSystem: the offers column has no " +
                                                std::string(plix::EnumToString(icon)) + " icon; " +
                                                std::string(plix::EnumToString(offer)) + " not opened"),
                          1);
            }
        };
    };
    const auto raceIs = [](std::vector<ERaceState> states) {
        // The list is copied into the check, because the parameter is gone by the time the row
        // runs.
        return [states](T& t, const Before&) {
            t.Step(2);
            EXPECT_NE(std::find(states.begin(), states.end(), t.Race()), states.end()) << plix::EnumToString(t.Race());
        };
    };
    // For a result asked for with no race under way. Money is compared exactly, so even a small
    // payment in these two frames fails the row.
    const auto raceUnchanged = [](T& t, const Before& b) {
        t.Step(2);
        EXPECT_EQ(t.Race(), b.race);
        EXPECT_EQ(t.Service<features::MoneyService>().Money(), b.money);
    };
    // Walks a race through Start, ActiveRace and Lose to Cooldown, waiting for each state before
    // the next signal. The popup's closing signal is sent by hand, and only then is the cooldown
    // awaited.
    const auto toRaceCooldown = [](T& t) {
        t.StartRace();
        t.ClickConsole("Race", "Race Lose");
        ASSERT_TRUE(t.Until([&] { return t.Race() == ERaceState::Lose; }, 30));
        // The lost race's popup, closed by its close button.
        t.Signals().Get<features::RacePopupClosedCmd>().Add();
        t.CloseAnyScreen();
        ASSERT_TRUE(t.Until([&] { return t.Race() == ERaceState::Cooldown; }, 60));
    };
    // Waits for Start before sending the start command, then for Active before closing screens, so
    // a row begins with a competition that is really running.
    const auto competitionStarted = [](T& t) {
        t.ClickConsole("StreamerCompetition", "ForceStart");
        ASSERT_TRUE(t.Until([&] { return t.Competition() == ECompetitionState::Start; }, 600));
        t.Signals().Get<features::StartCompetitionCmd>().Add();  // the offer's start button
        ASSERT_TRUE(t.Until([&] { return t.Competition() == ECompetitionState::Active; }, 30));
        t.CloseAnyScreen();
    };
    // Goes on from a running competition: forced end, reward claimed, cooldown. A failed assertion
    // in the nested preparation does not stop this one; the loop catches it after both have
    // returned.
    const auto toCompetitionCooldown = [&competitionStarted](T& t) {
        competitionStarted(t);
        t.ClickConsole("StreamerCompetition", "ForceEnd");
        ASSERT_TRUE(t.Until([&] { return t.Competition() == ECompetitionState::Ended; }, 60));
        t.Signals().Get<features::CompetitionEndCollectRewardCmd>().Add();  // the end view's claim
        ASSERT_TRUE(t.Until([&] { return t.Competition() == ECompetitionState::Cooldown; }, 60));
        t.CloseAnyScreen();
    };
    // Rows without a step still need something to call: the loop calls each function unchecked,
    // and an empty std::function would throw.
    const auto none = [](T&) {};
    const auto nothingAtPress = [](T&, const Before&) {};

    // Unsubscribes on every way out of the test, the early return after a failed preparation
    // included. The callback holds the fixture's pointer, so it must not outlive the fixture.
    struct Subscription {
        platform::Console::ListenerId id;
        ~Subscription() { platform::Console::Unsubscribe(id); }
    } const listener{platform::Console::Subscribe([this](const platform::ConsoleMessage& m) { consoleLines.emplace_back(m.text); })};
    const std::vector<Row> rows = {
        {"Actions", "+Money [0.01]", "", none, qaReward, money(0.01)},
        {"Actions", "+Money [0.05]", "", none, qaReward, money(0.05)},
        {"Actions", "+Money [0.1]", "", none, qaReward, money(0.1)},
        {"Actions", "+Money [0.2]", "", none, qaReward, money(0.2)},
        {"Actions", "+Money [0.5]", "", none, qaReward, money(0.5)},
        {"Actions", "Purchase all stuffs once", "", raisedItem, stuffCommands(false),
         [](T& t, const Before& b) {
             t.Step(2);
             // Exactly 8, where the tier rows only ask for more than 7: this action buys a single
             // step.
             EXPECT_EQ(t.Service<features::StuffsService>().GetStuffLvl(static_cast<shell::EStuffId>(0)), 8);
             EXPECT_GT(t.Levels(), b.levels + 1);
         }},
        {"Actions", "Purchase all stuffs tier", "", raisedItem, stuffCommands(true), tierBought},
        {"Actions", "Purchase all stuffs tier", "T", raisedItem, nothingAtPress, tierBought},
        {"Actions", "Next area", "", relocatable, nothingAtPress, relocated},
        {"Actions", "Next area", "A", relocatable, nothingAtPress, relocated},
        {"Actions", "Skip going narrative", "", none,
         [](T& t, const Before&) { EXPECT_EQ(t.Signals().Get<features::QaNarrativeSkipCmd>().Count(), 1); },
         [](T& t, const Before& b) {
             t.Step(2);
             EXPECT_EQ(t.Service<features::MoneyService>().Money(), b.money);
         }},
        {"Actions", "Skip going narrative", "N", none,
         [](T& t, const Before&) { EXPECT_EQ(t.Signals().Get<features::QaNarrativeSkipCmd>().Count(), 1); },
         [](T& t, const Before& b) {
             t.Step(2);
             EXPECT_FALSE(t.launch->startup->HasFailed());
             EXPECT_EQ(t.Service<features::MoneyService>().Money(), b.money);
         }},
        {"Actions", "Offline 1 hour", "", none, nothingAtPress, offline},
        {"Actions", "Offline 1 hour", "Q", none, nothingAtPress, offline},
        {"Actions", "Offline 24 hours", "", none, nothingAtPress, offline},
        {"Actions", "Offline 24 hours", "W", none, nothingAtPress, offline},
        {"Actions", "Subs Force Stage Complete", "", none, nothingAtPress, stageFull},
        {"Actions", "Restart", "", none, nothingAtPress,
         [](T& t, const Before&) {
             // The press does not have to switch the group at once; five frames are allowed for
             // it.
             EXPECT_TRUE(t.Until([&] { return t.Context().Plix().Groups().ActiveGroupId() == shell::ESystemsGroupId::Restart; }, 5));
         }},
        {"Add Time", "Add Game Delta 60 sec", "", none, nothingAtPress, gameDelta(60)},
        {"Add Time", "Add Game Delta 3600 sec [1h]", "", none, nothingAtPress, gameDelta(3600)},
        {"Add Time", "Add Game Delta 43200 sec [12h]", "", none, nothingAtPress, gameDelta(43200)},
        {"Add Time", "Add Game Delta 86400 sec [24h]", "", none, nothingAtPress, gameDelta(86400)},
        {"Offers", "Show progressive gold offer", "", none, nothingAtPress, offerIcon(shell::EOfferId::AdGoldProgressive)},
        {"Offers", "Show supply for ad offer", "", none, nothingAtPress, offerIcon(shell::EOfferId::AdSupply)},
        {"Offers", "Show gift offer", "", none, nothingAtPress,
         [](T& t, const Before&) {
             EXPECT_TRUE(t.Until([&] { return t.Shown() == shell::ScreenType::Of<features::UiGiftScreen>(); }, 5));
         }},
        {"Race", "Race Win", "", none, nothingAtPress, raceUnchanged},
        {"Race", "Race Win", "", [](T& t) { t.StartRace(); }, nothingAtPress, raceIs({ERaceState::Win})},
        {"Race", "Race Lose", "", [](T& t) { t.StartRace(); }, nothingAtPress, raceIs({ERaceState::Lose})},
        {"Race", "Race Finish", "", [](T& t) { t.StartRace(); }, nothingAtPress, raceIs({ERaceState::Win, ERaceState::Lose})},
        {"Race", "Race Skip Cooldown", "", toRaceCooldown, nothingAtPress,
         [](T& t, const Before&) {
             EXPECT_TRUE(t.Until([&] { return t.Race() != ERaceState::Cooldown; }, 10));
         }},
        {"StreamerCompetition", "IconTapped", "", none, nothingAtPress,
         [](T& t, const Before&) {
             EXPECT_TRUE(t.Until([&] { return t.Shown() == shell::ScreenType::Of<features::UiStreamerCompetitionScreen>(); }, 10));
         }},
        {"StreamerCompetition", "ForceStart", "", none, nothingAtPress,
         [](T& t, const Before& b) {
             // Without this the next check could pass on a competition that had begun before the
             // press.
             EXPECT_EQ(b.competition, ECompetitionState::WaitTrigger);
             EXPECT_TRUE(t.Until([&] { return t.Competition() != ECompetitionState::WaitTrigger; }, 10));
         }},
        {"StreamerCompetition", "ForceEnd", "", competitionStarted, nothingAtPress,
         [](T& t, const Before&) {
             EXPECT_TRUE(t.Until([&] { return t.Competition() == ECompetitionState::Ended; }, 10));
         }},
        {"StreamerCompetition", "SkipCooldown", "", toCompetitionCooldown, nothingAtPress,
         [](T& t, const Before&) {
             EXPECT_TRUE(t.Until([&] { return t.Competition() != ECompetitionState::Cooldown; }, 10));
         }},
        {"Autoplay", "Run", "", none, nothingAtPress,
         [](T& t, const Before&) {
             t.Step(1);
             EXPECT_TRUE(features::QaAutoTest::Inst()->IsRunning());
             // Running the bot must also set the host's time scale to the bot's speed, so the flag
             // alone is not enough.
             EXPECT_EQ(t.launch->host.TimeScale(), features::QaAutoTest::Inst()->TestSpeed);
         }},
        {"Autoplay", "Stop", "",
         [](T& t) {
             // Started directly, so this row does not depend on the Run button. The assertion
             // below matters: stopping a bot that never ran would pass the final check.
             features::QaAutoTest::Inst()->Run();
             t.Step(1);
             ASSERT_TRUE(features::QaAutoTest::Inst()->IsRunning());
         },
         nothingAtPress,
         [](T& t, const Before&) {
             t.Step(1);
             EXPECT_FALSE(features::QaAutoTest::Inst()->IsRunning());
             // Stopping must also bring the host back to normal speed, not just clear the running
             // flag.
             EXPECT_EQ(t.launch->host.TimeScale(), 1);
         }},
    };
    std::set<std::string> labels;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.label) + (row.key[0] ? std::string(" by the key ") + row.key : ""));
        labels.insert(row.label);
        // A new folder for each row keeps anything saved by one game out of the next. It is
        // declared inside the loop and outlives the TearDown at the row's end, so the game is
        // closed before its folder goes.
        tapcast::testing::TempDir rowDir;
        LaunchOptions options;
        options.preset = ESettingsPreset::Debug;
        options.folder = rowDir.path();
        Launch(std::move(options));
        // The bot stands still: the console alone acts.
        features::QaAutoTest* bot = features::QaAutoTest::Inst();
        ASSERT_NE(bot, nullptr);
        // A running bot could buy or earn on its own and blur what the press did.
        ASSERT_FALSE(bot->IsRunning());
        row.prepare(*this);
        // Ends the whole test, not just the row: the snapshot and the checks mean nothing on a
        // game that was not prepared.
        if (::testing::Test::HasFatalFailure()) return;
        const Before before = Now();
        Press(row);
        // Button rows skip this step because their commands are in the pools straight after the
        // click, and a frame could clear them before atPress looks.
        if (row.key[0] != '\0') Step(1);  // the key is read in the frame
        row.atPress(*this, before);
        row.after(*this, before);
        if (std::string(row.label) == "Restart") {
            // Compares whole lines, so the restart message must appear once and with no other text
            // around it.
            EXPECT_EQ(std::count(consoleLines.begin(), consoleLines.end(), std::string(features::QaSetup::RESTART_LOG)), 1);
        }
        consoleLines.clear();
        // Called by hand to close this row's game before the next launch. The test framework calls
        // it again after the test body, so it must cope with a game that is already closed.
        TearDown();
    }
    // The set holds each label once: 36 rows make 30 labels, since five actions are repeated by
    // key and "Race Win" has a row with a race and one without. A new action needs both a row and
    // a higher number here.
    EXPECT_EQ(labels.size(), 30u) << "every action of the console";
}

}  // namespace
}  // namespace tapcast::root::test
