// The game restart over the game's own scene and shipped data: asked for, the restart group
// shows the narrative screen and closes its curtains (a Next before they have closed counts
// for nothing), shows the restart message and Next, waits for the equipment's releases,
// reports "game_restart" with its four values and the restart count, and starts a new game
// that keeps gold plus the reward, the upgrades, the supplies (a running boost goes on), the
// no-ads purchases with both ad boosts on, and the finished tutorials, with the consent as it
// was; the fireboost is gone and its gift due again. The curtains then open. A save of the new
// game loads back, and a second restart reports the seconds of the second game.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/analytics/Services/AnalyticsService.h"
#include "features/game-restart/Commands/GameRestartCmd.h"
#include "features/game-restart/UI/UiGameRestartScreen.h"
#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/narrative/Commands/NarrativePreviousPunchCmd.h"
#include "features/narrative/Commands/NarrativeTurnAutoPlayCmd.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/ConfigExtra.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/AnalyticsEventsSupport.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::UiNarrativeScreen;
using shell::ESupplyId;
using shell::EUpgradeId;

class GameRestartSceneTest : public ::testing::Test {
protected:
    void Launch() {
        launch.reset();
        launch = std::make_unique<StartupLaunch>(dir.path());
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        const auto& screens = Context().Services().Get<shell::ScreensService>();
        ASSERT_TRUE(Step([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }));
    }
    void TearDown() override {
        if (launch) launch->game.reset();
    }

    bool Step(const std::function<bool()>& done, std::uint64_t frames = 60 * 60) { return launch->host.StepUntil(done, frames); }
    GameContext& Context() const { return launch->startup->Context(); }
    shell::ModelGame& Game() const { return *Context().Models().Game; }
    UiNarrativeScreen& Narrative() const { return launch->ui->Get<UiNarrativeScreen>(); }
    features::AnalyticsService& Analytics() const { return Context().Services().Get<features::AnalyticsService>(); }

    // The "game_restart" events sent so far, as their JSON lines.
    std::vector<std::string> RestartEvents() const {
        std::vector<std::string> lines;
        for (const platform::SdkRecord& r : launch->sdk.Records("event"))
            if (r.name == "game_restart") lines.push_back(r.line);
        return lines;
    }

    // A number of an event's line, searched in the line's members at any depth; NaN without it.
    static double Member(const std::string& line, const std::string& key) {
        const nlohmann::json json = nlohmann::json::parse(line);
        double found = std::nan("");
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
            if (!j.is_object() && !j.is_array()) return;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (j.is_object() && it.key() == key) {
                    if (it->is_number()) found = it->get<double>();
                    else if (it->is_string()) found = std::stod(it->get<std::string>());
                }
                walk(*it);
            }
        };
        walk(json);
        return found;
    }

    // Asks for the restart and goes through its sequence to the new game.
    void RestartThroughTheSequence() {
        Context().PlixSignals().Get<features::GameRestartCmd>().Add();
        ASSERT_TRUE(Step([&] { return Narrative().IsShown(); }, 30)) << "the narrative screen did not show";
        // Next while the curtains close counts for nothing.
        Context().PlixSignals().Get<features::NarrativeNextPunchCmd>().Add();
        ASSERT_TRUE(Step([&] { return Narrative().IsMessageShown(); }, 60)) << "no restart message";
        EXPECT_TRUE(Narrative().Curtains().Tween().IsComplete()) << "the message came before the curtains closed";
        EXPECT_TRUE(Narrative().IsNextButtonShown());
        EXPECT_EQ(Narrative().Message()._msgText.Require()._text.Require().Text(),
                  shell::LocalizationHelper::GetString(features::UiNarrativeMessage::kGameRestartKey));
        EXPECT_FALSE(Narrative().Message()._headRT.Require().Owner().ActiveSelf());
        EXPECT_FALSE(Narrative().Message()._tailRT.Require().Owner().ActiveSelf());
        const double secs = Game().GameSecsFromGameStart;
        launch->host.StepFrames(60);
        EXPECT_GE(Game().GameSecsFromGameStart, secs) << "the game was replaced without Next";
        EXPECT_TRUE(Narrative().IsMessageShown());

        Narrative()._nextButton.Require().OnClick().Invoke();
        ASSERT_TRUE(Step([&] { return launch->startup->IsInited() && Game().GameSecsFromGameStart < secs; }, 60 * 10))
            << "no new game";
        launch->host.StepFrames(2);
        ASSERT_TRUE(Step([&] { return launch->startup->IsInited(); }, 60 * 10)) << "the new game did not start";
        EXPECT_FALSE(Narrative().IsMessageShown());
        EXPECT_FALSE(Narrative().IsNextButtonShown());
        // The curtains open on the new game.
        EXPECT_TRUE(Step([&] { return Narrative().Curtains().Tween().IsAtStart(); }, 60));
        // Initialised again, the screen's buttons add one command each to the new game's pools.
        auto& signals = Context().PlixSignals();
        Narrative()._nextButton.Require().OnClick().Invoke();
        Narrative()._backButton.Require().OnClick().Invoke();
        Narrative()._autoPlayButton.Require().OnClick().Invoke();
        EXPECT_EQ(signals.Get<features::NarrativeNextPunchCmd>().Count(), 1u);
        EXPECT_EQ(signals.Get<features::NarrativePreviousPunchCmd>().Count(), 1u);
        EXPECT_EQ(signals.Get<features::NarrativeTurnAutoPlayCmd>().Count(), 1u);
        launch->host.Step();
    }

    tapcast::testing::TempDir dir;
    std::unique_ptr<StartupLaunch> launch;
};

TEST_F(GameRestartSceneTest, TheNewGameKeepsWhatThePlayerCarriesAndASecondRestartCountsItsOwnSeconds) {
    Launch();
    shell::ModelGame& old = Game();
    old.Gold = 120;
    old.Money = 5e6f;
    old.Upgrades.at(static_cast<std::size_t>(EUpgradeId::PassiveIncome0)).Lvl = 4;
    old.Upgrades.at(static_cast<std::size_t>(EUpgradeId::SubsSpeed)).Lvl = 2;
    old.Supplies.at(static_cast<std::size_t>(ESupplyId::Fireboost)).Count = 3;
    old.Supplies.at(static_cast<std::size_t>(ESupplyId::PassiveIncomeBoost)).SecsLeft = 300;
    old.IsNoAdsFullPurchased = true;
    old.FireboostSecsLeft = 100;
    old.IsFireboostGiftActivated = true;
    const bool consent = old.IsPrivacyPolicyAccepted;
    const shell::EAbMode mode = old.AbMode;
    launch->host.StepFrames(120);
    const double firstGameSecs = Game().GameSecsFromGameStart;

    RestartThroughTheSequence();
    if (HasFatalFailure()) return;
    shell::ModelGame& game = Game();
    EXPECT_EQ(game.Gold, 120 + Context().Configs().Extra->GameRestartRewardGold);
    EXPECT_EQ(Context().Configs().Extra->GameRestartRewardGold, 50);
    EXPECT_EQ(game.Area, 0);
    EXPECT_LT(game.Money, 1e6f) << "the money was carried over";
    EXPECT_EQ(game.AbMode, mode);
    EXPECT_EQ(game.Upgrades.at(static_cast<std::size_t>(EUpgradeId::PassiveIncome0)).Lvl, 4);
    EXPECT_EQ(game.Upgrades.at(static_cast<std::size_t>(EUpgradeId::SubsSpeed)).Lvl, 2);
    EXPECT_EQ(game.Supplies.at(static_cast<std::size_t>(ESupplyId::Fireboost)).Count, 3);
    EXPECT_GT(game.Supplies.at(static_cast<std::size_t>(ESupplyId::PassiveIncomeBoost)).SecsLeft, 0) << "the boost stopped";
    EXPECT_TRUE(game.IsNoAdsFullPurchased);
    EXPECT_GT(game.AdPassiveBoostSecsLeft, 0);
    EXPECT_GT(game.AdTapBoostSecsLeft, 0);
    EXPECT_FALSE(game.IsFireboostGiftActivated) << "the free fireboost is not offered again";
    EXPECT_EQ(game.FireboostSecsLeft, 0);
    const features::ConfigTutorial& tutorial = *Context().Configs().Tutorial;
    EXPECT_TRUE(game.IsTutorialHoldAtStartShown && game.IsTutorialHoldSecsFromStartShown &&
                game.IsTutorialHoldPurchaseWaitShown && game.IsTutorialStuffsBulkSwitchDone &&
                game.IsTutorialStuffsOpenButtonsAnimShown);
    EXPECT_EQ(game.TutorialHoldPurchasesCount, tutorial.HoldPurchasesCount);
    EXPECT_EQ(game.TutorialAllStuffsPurchasedCount, tutorial.StuffAllPurchasedCount);
    EXPECT_EQ(game.IsPrivacyPolicyAccepted, consent) << "the consent was set by the restart";

    // Reported once, with its four values, and the restart count as the user property.
    const std::vector<std::string> events = RestartEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(Member(events[0], "secs_since_last"), firstGameSecs, 5) << events[0];
    EXPECT_EQ(Member(events[0], "ads_count_since_last"), 0) << events[0];
    EXPECT_EQ(Member(events[0], "donated_dollars_since_last"), 0) << events[0];
    EXPECT_EQ(Member(events[0], "game_restarts_count"), 1) << events[0];
    const std::vector<SentEvent> written = AnalyticsEventsReader(launch->sdk.EventsFile(), true).Next("game_restart");
    ASSERT_FALSE(written.empty()) << "not in the events file";
    EXPECT_EQ(written.back().types, R"(["int","int","float","int"])") << "the dollars go out as a float, also when whole";
    bool property = false;
    for (const platform::SdkRecord& r : launch->sdk.Records("user_properties"))
        property = property || Member(r.line, "game_restarts_count") == 1;
    EXPECT_TRUE(property) << "no restart count property";
    EXPECT_EQ(Analytics().GameRestartsCount(), 1);

    // The new game plays on, is saved and loads back.
    launch->host.StepFrames(300);
    const double secondGameSecs = Game().GameSecsFromGameStart;
    ASSERT_GT(secondGameSecs, 0);
    launch->host.Quit();
    Launch();
    EXPECT_EQ(Game().Gold, 170);
    EXPECT_EQ(Analytics().GameRestartsCount(), 1);
    EXPECT_GE(Analytics().GameSecsSinceLastGameRestart(), 0);
    EXPECT_LT(Analytics().GameSecsSinceLastGameRestart(), firstGameSecs + secondGameSecs + 60);

    // A second restart reports the seconds of the second game, never a negative number.
    launch->host.StepFrames(60);
    const double played = Game().GameSecsFromGameStart;
    RestartThroughTheSequence();
    if (HasFatalFailure()) return;
    const std::vector<std::string> second = RestartEvents();
    ASSERT_EQ(second.size(), 1u) << "this launch's SDK records only its own events";
    EXPECT_GE(Member(second[0], "secs_since_last"), 0) << second[0];
    EXPECT_NEAR(Member(second[0], "secs_since_last"), played, 5) << second[0];
    EXPECT_EQ(Member(second[0], "game_restarts_count"), 2) << second[0];
    EXPECT_EQ(Game().Gold, 220);
}

TEST_F(GameRestartSceneTest, TheRestartScreensConfirmCountsDownBeforeItCanBePressed) {
    Launch();
    auto& screen = launch->ui->Get<features::UiGameRestartScreen>();
    Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiGameRestartScreen>();
    ASSERT_TRUE(Step([&] { return screen.IsShown(); }, 30));
    EXPECT_EQ(screen._goldText.Require().Text(), std::to_string(Context().Configs().Extra->GameRestartRewardGold));
    ui::UiButtonCountdownLock& confirm = screen._confirmButton.Require();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 4 && confirm.IsCountingDown(); ++frame) {
        const std::string text = confirm._countDownText.Require().Text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        EXPECT_FALSE(confirm._button.Require().IsInteractable());
        launch->host.StepFrames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(confirm._button.Require().IsInteractable());
    // Close only hides it.
    screen._closeButton.Require().OnClick().Invoke();
    ASSERT_TRUE(Step([&] { return !screen.IsShown(); }, 30));
    EXPECT_FALSE(Narrative().IsShown());
}

}  // namespace
}  // namespace tapcast::root::test
