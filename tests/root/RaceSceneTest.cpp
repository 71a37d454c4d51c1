// The race over the game's own scene and shipped data: the unlock asks for the scene's race
// popup, and a person plays a race through its buttons: start, levels bought, the decision,
// the win button tapped twice; the prize is paid once. A race saved in each state loads back
// field for field and plays on as it would have.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "features/gold/Services/GoldService.h"
#include "features/race/Commands/CreateFirstRaceCmd.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceScreen.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/RaceTestSupport.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

using shell::ERaceState;

TEST(RaceSceneTest, TheUnlockShowsTheScenesPopupAndARacePlayedThroughItsButtonsPaysOnce) {
    tapcast::testing::TempDir dir;
    Troubles troubles;
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    GameContext& context = launch.startup->Context();
    auto& race = context.Services().Get<features::RaceService>();
    auto& screens = context.Services().Get<shell::ScreensService>();
    auto& gold = context.Services().Get<features::GoldService>();
    plix::PlixSignalsContext& signals = context.PlixSignals();
    const shell::ScreenType type = shell::ScreenType::Of<features::UiRaceScreen>();
    auto& popup = launch.ui->Get<features::UiRaceScreen>();

    signals.Get<features::CreateFirstRaceCmd>().Add();  // as the unlock rule does when it settles
    ASSERT_TRUE(launch.host.StepUntil([&] { return race.GetState() == ERaceState::Start; }, 600))
        << "state " << static_cast<int>(race.GetState()) << ", race " << race.GetRaceID() << ", shown "
        << screens.ShownScreenType().Name();
    EXPECT_EQ(screens.ShownScreenType(), type);
    EXPECT_TRUE(popup.IsShown());
    // One phase's button at a time.
    const auto visible = [&] {
        std::string out;
        for (auto* b : {&popup._btn_start_race, &popup._btn_active_race, &popup._btn_win_race, &popup._btn_lose_race})
            out += b->Get()->Owner().ActiveSelf() ? "1" : "0";
        return out;
    };
    EXPECT_EQ(visible(), "1000");

    Click(popup._btn_start_race);
    launch.host.StepFrames(2);
    EXPECT_EQ(race.GetState(), ERaceState::ActiveRace);
    EXPECT_EQ(screens.ShownScreenType(), type) << "the popup stays for the race's start";
    // The new phase shows once the popup has shrunk away.
    EXPECT_TRUE(launch.host.StepUntil([&] { return visible() == "0100"; }, 120)) << visible();
    Click(popup._btn_active_race);
    ASSERT_TRUE(launch.host.StepUntil([&] { return screens.ShownScreenType().IsNull(); }, 60));

    context.Models().Game->Money = 1e9f;
    for (int i = 0; i < 5; ++i) {
        auto& buy = signals.Get<features::StuffPurchaseCmd>().Add();
        buy.Id = shell::EStuffId::Cam;
        buy.LvlCount = 1;
        launch.host.StepFrames(1);
    }
    EXPECT_GE(race.GetPlayerUpgrades(), 5);
    // The race's last seconds, and a gold prize.
    shell::ModelRace& model = *context.Models().Game->ModelRace;
    model.SecsUntilEnd = 2;
    shell::RewardGoldFixed prize;
    prize.Amount = 20;
    model.RewardData = shell::RewardHolder(prize);
    ASSERT_TRUE(launch.host.StepUntil([&] { return race.GetState() == ERaceState::Win; }, 300));

    auto& show = signals.Get<shell::ScreenShowCmd>().Add();  // the race icon's tap
    show.ScreenType = type;
    ASSERT_TRUE(launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    EXPECT_EQ(visible(), "0010");
    const int before = gold.Gold();
    Click(popup._btn_win_race);
    Click(popup._btn_win_race);  // the second tap of the hiding popup
    EXPECT_TRUE(launch.host.StepUntil([&] { return screens.ShownScreenType().IsNull(); }, 120));
    launch.host.StepFrames(30);
    EXPECT_EQ(race.GetState(), ERaceState::Cooldown);
    EXPECT_EQ(gold.Gold(), before + 20);

    // The next offer, left shown until it runs out: its cooldown closes the popup.
    model.SecsUntilCooldown = 1;
    ASSERT_TRUE(launch.host.StepUntil([&] { return race.GetState() == ERaceState::Start; }, 300));
    ASSERT_TRUE(launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    EXPECT_EQ(visible(), "1000");
    context.Models().Game->ModelRace->SecsUntilStart = 1;
    ASSERT_TRUE(launch.host.StepUntil([&] { return race.GetState() == ERaceState::Cooldown; }, 300));
    EXPECT_TRUE(launch.host.StepUntil([&] { return screens.ShownScreenType().IsNull(); }, 120));
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
}

// ---- save round trips ----

std::string RaceText(const shell::ModelGame& g) {
    nlohmann::json j = nlohmann::json(g);
    nlohmann::json out;
    for (const char* f : {"ModelRace", "IsFirstRaceCreated", "RaceID", "PlayerWins", "PlayerLosses", "GlobalBotDifficulty",
                          "PrevGlobalState", "RaceTriggerAreaMax", "RaceTriggerAreaMaxProgress"})
        out[f] = j.at(f);
    return out.dump();
}

TEST(RaceSceneTest, ARaceSavedInEachStateLoadsFieldForFieldAndPlaysOnAlike) {
    struct Stop {
        const char* what;
        std::function<bool(RaceRun&)> reach;
    };
    const std::vector<Stop> stops = {
        {"waiting for the unlock", [](RaceRun&) { return true; }},
        {"offered", [](RaceRun& r) { return r.UntilState(ERaceState::Start, 30); }},
        {"mid-plan in a race",
         [](RaceRun& r) {
             if (!r.UntilState(ERaceState::Start, 30)) return false;
             r.Add<features::StartRaceCmd>();
             return r.StepUntil([&] { return r.Race().GetBotUpgradeIndex() >= 2; }, 60);
         }},
        {"lost",
         [](RaceRun& r) {
             if (!r.UntilState(ERaceState::Start, 30)) return false;
             r.Add<features::StartRaceCmd>();
             return r.UntilState(ERaceState::Lose, 70);
         }},
        {"cooling down",
         [](RaceRun& r) {
             if (!r.UntilState(ERaceState::Start, 30)) return false;
             return r.UntilState(ERaceState::Cooldown, 35);
         }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        RaceRun first;
        first.Start();
        ASSERT_TRUE(stop.reach(first));
        first.game.CloseShownScreen();
        first.Step();
        const std::string saved = first.game.SaveText();
        const shell::ModelsContext loaded = IdleLoopHarness::LoadText(saved);
        EXPECT_EQ(RaceText(*loaded.Game), RaceText(first.game.Game()));
        EXPECT_TRUE(loaded.Game->ModelRace == first.game.Game().ModelRace);

        // Both go on for a minute: the one loaded from the save plays as the one that saved it.
        RaceRun second;
        second.game.UseModels(loaded);
        second.Start();
        for (int i = 0; i < 8 * 60; ++i) {
            first.Step();
            second.Step();
        }
        EXPECT_EQ(second.Race().GetState(), first.Race().GetState());
        // The loaded game's start-up takes a few frames of its own: a moment may fall either side.
        EXPECT_NEAR(second.Race().GetBotUpgrades(), first.Race().GetBotUpgrades(), 1);
        EXPECT_EQ(second.Race().GetBotUpgradeIndex(), second.Race().GetBotUpgrades());
        EXPECT_EQ(second.Model().UpgradeScheduledTimes, first.Model().UpgradeScheduledTimes);
    }
}

TEST(RaceSceneTest, AStartInAnActiveRaceWithoutATimeAwayReportKeepsTheBotScoring) {
    RaceRun first;
    first.Start();
    ASSERT_TRUE(first.UntilState(ERaceState::Start, 30));
    first.Add<features::StartRaceCmd>();
    first.Step();
    const shell::ModelsContext saved = IdleLoopHarness::LoadText(first.game.SaveText());
    ASSERT_EQ(saved.Game->ModelRace->BotUpgrades, 0);
    RaceRun second;
    second.game.UseModels(saved);
    second.Start();
    ASSERT_TRUE(second.StepUntil([&] { return second.Race().GetBotUpgrades() >= 2; }, 60))
        << "the saved plan was not taken up";
}

}  // namespace
}  // namespace tapcast::root::test
