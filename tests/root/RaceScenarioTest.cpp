// The race in the real Main group over the shipped content, frame by frame and seeded: the
// unlock, the offer, the start, both sides' scores, the decision, the prize, the cooldown and
// the next offer; the popup waiting for a free screen; the area limit; time away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/gold/Services/GoldService.h"
#include "features/race/Commands/CreateFirstRaceCmd.h"
#include "features/race/Commands/RaceForceSkipCooldown.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/RaceTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::RaceForceFinish;
using features::RacePopupClosedCmd;
using features::RaceWonCollectRewardCmd;
using features::StartRaceCmd;
using shell::ERaceState;

constexpr double kLong = 600;

// Buys a step of each item in turn, one a frame, with money enough.
void BuyLevels(RaceRun& run, int steps) {
    run.game.Game().Money = 1e12f;
    for (int i = 0; i < steps; ++i) {
        // The modulo starts again at the first item after the last, so steps may exceed the number
        // of items. A frame after each purchase makes them reach the race one by one.
        run.game.Buy(static_cast<shell::EStuffId>(i % shell::StuffIdAndTypeExt::IdsCount));
        run.Step();
    }
}

// Follows one race from offer to prize, then lets the next offer lapse. The stages build on each
// other: the win raises the difficulty with which the second race is made. Analytics yields what
// was logged since it was last read, so each exact comparison also shows that nothing else was
// logged in between.
TEST(RaceScenarioTest, FromTheUnlockThroughAWonRaceToTheNextOfferAndItsDecline) {
    RaceRun run;
    run.Start();
    ASSERT_TRUE(run.UntilState(ERaceState::Start, 30)) << "the first race was not offered";
    EXPECT_TRUE(run.IsPopupShown());
    EXPECT_TRUE(run.game.Game().IsFirstRaceCreated);
    EXPECT_EQ(run.Race().GetRaceID(), 1);
    EXPECT_EQ(run.Analytics(), std::vector<std::string>{R"(racePopUp {"area":0,"action":"enter"})"});

    run.Add<StartRaceCmd>();
    run.Step();
    ASSERT_EQ(run.Race().GetState(), ERaceState::ActiveRace);
    // The frame record covers the last step alone, so it must be read before the next step
    // replaces it.
    ASSERT_EQ(run.frame.states.size(), 1u);
    EXPECT_TRUE(run.frame.states[0].Animate);
    EXPECT_EQ(run.Analytics(),
              std::vector<std::string>{
                  R"(raceStart {"area":0,"source":"popup","race_sequence":1,"reward_id":1,"bot_difficulty":"Easy"})"});
    // The bot's whole race is planned at the start, with one scheduled time for each upgrade.
    EXPECT_EQ(run.Model().UpgradeScheduledTimes.size(), static_cast<std::size_t>(run.Race().GetTotalBotUpgrades()));
    run.game.CloseShownScreen();
    BuyLevels(run, 20);
    // A lower bound, since a bought step can score more than one upgrade.
    EXPECT_GE(run.Race().GetPlayerUpgrades(), 20);

    ASSERT_TRUE(run.UntilState(ERaceState::Win, 70));
    EXPECT_EQ(run.Race().GetBotUpgrades(), run.Race().GetTotalBotUpgrades()) << "the bot spent its plan";
    EXPECT_EQ(run.game.Game().GlobalBotDifficulty, shell::BotDifficulty::Medium);
    EXPECT_EQ(run.game.Game().PlayerWins, 1);
    // The decision itself logs nothing; raceEnd follows when the prize is collected.
    EXPECT_TRUE(run.Analytics().empty());
    // Taken before the collect, because the raceEnd entry must carry the score the race was
    // decided with.
    const int playerScore = run.Race().GetPlayerUpgrades();

    run.Add<RaceWonCollectRewardCmd>();
    run.Step();
    EXPECT_EQ(run.Race().GetState(), ERaceState::Cooldown);
    EXPECT_EQ(run.frame.raceRewards, 1);
    EXPECT_EQ(run.Analytics(),
              std::vector<std::string>{"raceEnd {\"area\":0,\"source\":\"popup\",\"race_sequence\":1,\"reward_id\":1,"
                                       "\"bot_difficulty\":\"Easy\",\"upgrades_done\":" +
                                       std::to_string(playerScore) + ",\"is_win\":1}"});

    // The cooldown ends: the next race is offered at once, against a Medium bot.
    ASSERT_TRUE(run.UntilState(ERaceState::Start, 95));
    EXPECT_EQ(run.Race().GetRaceID(), 2);
    EXPECT_EQ(run.Race().GetBotDifficulty(), shell::BotDifficulty::Medium);
    EXPECT_EQ(run.Analytics(), std::vector<std::string>{R"(racePopUp {"area":0,"action":"enter"})"});
    // The state may turn to Start before the popup is on screen, so the popup gets a short wait of
    // its own.
    ASSERT_TRUE(run.StepUntil([&] { return run.IsPopupShown(); }, 1));
    run.game.CloseShownScreen();
    // Left alone, the offer runs out.
    ASSERT_TRUE(run.UntilState(ERaceState::Cooldown, 35));
    EXPECT_EQ(run.Analytics(), std::vector<std::string>{R"(racePopUp {"area":0,"action":"decline"})"});
}

TEST(RaceScenarioTest, ThePopupWaitsForAFreeScreenAndTheNewestPendingRaceComesFirst) {
    RaceRun run([](features::ConfigRace& c) {
        // Lowers the unlock to 1 % progress, so that the 5 % set below is past it. The cast leaves
        // a trigger of another kind as it is.
        if (auto* trigger = dynamic_cast<features::TriggerAreaProgress*>(c.Trigger())) trigger->Progress = 0.01f;
    });
    run.Start();
    run.ShowOtherScreen();
    run.Step();
    // The unlock settles while another screen shows: the popup is asked for, frame after frame.
    run.game.Game().Money = 0.05f * run.game.Area().TotalMoneyInArea();
    // Money was set directly, so the progress is recomputed by hand for the trigger to find it
    // raised.
    run.game.Area().UpdateProgress();
    for (int i = 0; i < 8 * 20; ++i) run.Step();
    EXPECT_FALSE(run.IsPopupShown());
    // The race exists and has its id, but its offer does not begin until the popup can show, so
    // none of its time is lost behind the other screen.
    EXPECT_EQ(run.Race().GetState(), ERaceState::WaitTrigger);
    EXPECT_EQ(run.Race().GetRaceID(), 1);
    run.game.CloseShownScreen();
    ASSERT_TRUE(run.StepUntil([&] { return !run.frame.racePopupsShown.empty(); }, 1));
    EXPECT_EQ(run.frame.racePopupsShown, std::vector<int>{1});
    EXPECT_EQ(run.Race().GetState(), ERaceState::Start);
    run.game.CloseShownScreen();
    run.Step();

    // Another screen stays through the offer and the cooldown of race 2: races 2 and 3 wait.
    ASSERT_TRUE(run.UntilState(ERaceState::Cooldown, 35));
    run.ShowOtherScreen();
    ASSERT_TRUE(run.StepUntil([&] { return run.Race().GetRaceID() == 2; }, 95));
    // Unlike the first race, race 2 is offered as soon as the cooldown makes it, so its offer runs
    // out although its popup has not been seen.
    ASSERT_TRUE(run.UntilState(ERaceState::Cooldown, 35));
    ASSERT_TRUE(run.StepUntil([&] { return run.Race().GetRaceID() == 3; }, 95));
    EXPECT_FALSE(run.IsPopupShown());
    run.game.CloseShownScreen();
    ASSERT_TRUE(run.StepUntil([&] { return !run.frame.racePopupsShown.empty(); }, 1));
    // Two popups are waiting by now. The newest goes first, and race 2 follows once this one is
    // closed.
    EXPECT_EQ(run.frame.racePopupsShown, std::vector<int>{3});
    run.game.CloseShownScreen();
    ASSERT_TRUE(run.StepUntil([&] { return !run.frame.racePopupsShown.empty(); }, 1));
    EXPECT_EQ(run.frame.racePopupsShown, std::vector<int>{2}) << "the older race is asked for once more";
    run.game.CloseShownScreen();
    // Both requests are used up, so a free screen brings no further popup.
    for (int i = 0; i < 16; ++i) {
        run.Step();
        EXPECT_TRUE(run.frame.racePopupsShown.empty());
    }
}

TEST(RaceScenarioTest, ATieAtNilIsWonWithoutAnUpgradeEventAndACollectPaysOnce) {
    RaceRun run;
    run.Start();
    ASSERT_TRUE(run.UntilState(ERaceState::Start, 30));
    run.Add<StartRaceCmd>();
    run.Step();
    // The race is already running, so neither of these two commands may report a state change.
    run.Add<StartRaceCmd>(2);  // late starts change nothing
    run.Step();
    EXPECT_TRUE(run.frame.states.empty());
    const std::vector<double> plan = run.Model().UpgradeScheduledTimes;
    // Ends the race at 0 : 0. The player is given one upgrade, which turns the tie into a 1 : 0
    // win; no upgrade event is sent for it and the bot's plan stays as it was made.
    run.Add<RaceForceFinish>();
    run.Step();
    EXPECT_EQ(run.Race().GetState(), ERaceState::Win);
    EXPECT_EQ(run.Race().GetPlayerUpgrades(), 1);
    EXPECT_EQ(run.Race().GetBotUpgrades(), 0);
    EXPECT_TRUE(run.frame.upgrades.empty());
    EXPECT_EQ(run.Model().UpgradeScheduledTimes, plan);

    const int gold = run.game.Service<features::GoldService>().Gold();
    // Two collects in one frame pay one prize. By the next frame the race is in cooldown, where a
    // further collect or start has no effect.
    run.Add<RaceWonCollectRewardCmd>(2);
    run.Step();
    EXPECT_EQ(run.frame.raceRewards, 1);
    run.Add<RaceWonCollectRewardCmd>();
    run.Add<StartRaceCmd>();
    run.Step();
    EXPECT_EQ(run.frame.raceRewards, 0);
    EXPECT_EQ(run.Race().GetState(), ERaceState::Cooldown);
    const auto* prize = run.Race().GetReward();
    ASSERT_NE(prize, nullptr);
    // The prize can be of another type, and then the gold balance says nothing about it. For gold,
    // the balance from before the collect plus 20 shows a single payment.
    if (prize->Type() == shell::ERewardType::GoldFixed) {
        EXPECT_EQ(run.game.Service<features::GoldService>().Gold(), gold + 20);
    }
}

TEST(RaceScenarioTest, TheBotTakesOneMomentPerFrameAndALossGoesToCooldownOnClose) {
    // A race of 1 s plans every moment at its start.
    RaceRun run([](features::ConfigRace& c) { c.RaceDurationSeconds = 1; }, 1.0 / 64);
    run.Start();
    ASSERT_TRUE(run.UntilState(ERaceState::Start, 30));
    run.Add<StartRaceCmd>();
    run.Step();
    const int total = run.Race().GetTotalBotUpgrades();
    // With a single upgrade, one per frame could not be told from all at once.
    ASSERT_GT(total, 1);
    std::vector<int> counts;
    for (int i = 0; i < total + 2; ++i) {
        // Read before the step, so counts[0] is the score after the start's own frame. With a
        // total of 3 the list would be 1, 2, 3, 3, 3.
        counts.push_back(run.Race().GetBotUpgrades());
        run.Step();
        EXPECT_LE(run.frame.upgrades.size(), 1u);
    }
    // The first moment was due in the start's frame already.
    for (int i = 0; i < total + 2; ++i)
        EXPECT_EQ(counts[static_cast<std::size_t>(i)], std::min(i + 1, total)) << "frame " << i;
    ASSERT_TRUE(run.UntilState(ERaceState::Lose, 2));
    EXPECT_EQ(run.game.Game().GlobalBotDifficulty, shell::BotDifficulty::Easy);  // a loss at Easy stays Easy
    // Drops the entries of the offer and the start, so that the entry of the close stands alone
    // below.
    run.Analytics();
    run.Add<RacePopupClosedCmd>();
    run.Step();
    EXPECT_EQ(run.Race().GetState(), ERaceState::Cooldown);
    const std::vector<std::string> end = run.Analytics();
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NE(end[0].find("\"is_win\":0"), std::string::npos) << end[0];
}

TEST(RaceScenarioTest, AnHourAwayDeclinesTheOfferAndOffersTheNextInOneTick) {
    RaceRun run([](features::ConfigRace& c) { c.RaceCooldownSeconds = 600; });
    run.Start();
    ASSERT_TRUE(run.UntilState(ERaceState::Start, 30));
    run.game.CloseShownScreen();
    EXPECT_LE(run.Race().GetSecsUntilStart(), 30.f);
    run.Analytics();
    // An hour covers the rest of the offer and the whole cooldown of 600 s, so a single tick has
    // both changes to make.
    run.Away(3600);
    run.Step();  // the time system takes the hour
    run.Step();  // the race's tick sees it
    EXPECT_EQ(run.Analytics(), (std::vector<std::string>{R"(racePopUp {"area":0,"action":"decline"})",
                                                         R"(racePopUp {"area":0,"action":"enter"})"}));
    EXPECT_EQ(run.Race().GetState(), ERaceState::Start);
    EXPECT_EQ(run.Race().GetRaceID(), 2);
    // Nearly 3000 s of the hour are left after the offer and the cooldown, but they are not
    // charged to race 2; otherwise its offer would have run out at once.
    EXPECT_EQ(run.Race().GetSecsUntilStart(), 30.f) << "a race made by the cooldown keeps its whole offer";
}

TEST(RaceScenarioTest, AnActiveRaceLeftPastItsEndCatchesUpInTheReportsFrameAndIsDecidedTheNext) {
    RaceRun run;
    run.Start();
    ASSERT_TRUE(run.UntilState(ERaceState::Start, 30));
    run.Add<StartRaceCmd>();
    run.Step();
    const int total = run.Race().GetTotalBotUpgrades();
    run.Away(3600);
    run.Step();
    // In ordinary frames the bot takes one moment at a time, but time spent away brings in all due
    // moments together. The decision waits for the next frame, which then sees the full score.
    EXPECT_EQ(static_cast<int>(run.frame.upgrades.size()), total) << "every due moment, one event each";
    EXPECT_EQ(run.Race().GetState(), ERaceState::ActiveRace);
    run.Step();
    // The player bought nothing in this race, so the bot's full plan makes it a loss.
    EXPECT_EQ(run.Race().GetState(), ERaceState::Lose);
}

TEST(RaceScenarioTest, AreaLimitStopsNewRacesButNeverTheFirst) {
    struct Case {
        int maxArea;
        float maxProgress;
        int area;
        float progress;
        bool racesOn;
    };
    // New races stop beyond the limit area, or inside it once the progress is past the limit: area
    // 3 at 0.6 and area 4 at 0.1 are out, area 3 at 0.4 is in. A limit of 0 switches the rule off,
    // so area 5 at 0.9 still gets races.
    const std::vector<Case> cases = {{3, 0.5f, 3, 0.6f, false}, {3, 0.5f, 4, 0.1f, false}, {3, 0.5f, 3, 0.4f, true},
                                     {0, 0.5f, 5, 0.9f, true}};
    for (const Case& c : cases) {
        RaceRun run([&](features::ConfigRace& r) {
            r.RaceTriggerAreaMax = c.maxArea;
            r.RaceTriggerAreaMaxProgress = c.maxProgress;
        });
        // Set before Start, so the game begins in this area instead of relocating to it.
        run.game.Game().Area = c.area;
        run.Start();
        // The relocation reward of the area the save stands in comes first.
        ASSERT_TRUE(run.StepUntil(
            [&] {
                // The first offer waits for a free screen, so the condition itself closes whatever
                // is shown other than the race popup.
                if (!run.game.Screens().ShownScreenType().IsNull() && !run.IsPopupShown()) run.game.CloseShownScreen();
                return run.Race().GetState() == ERaceState::Start;
            },
            30))
            << "the first race is never stopped; state " << static_cast<int>(run.Race().GetState()) << ", race "
            << run.Race().GetRaceID() << ", shown " << run.game.Screens().ShownScreenType().Name();
        run.game.CloseShownScreen();
        ASSERT_TRUE(run.UntilState(ERaceState::Cooldown, 35));
        // The progress as the area service has it when the cooldown ends.
        run.game.Game().Money = c.progress * run.game.Area().TotalMoneyInArea();
        run.game.Area().UpdateProgress();
        // Waits for the timer to reach 0; the extra step after it lets the race act on that.
        run.StepUntil([&] { return run.Race().GetSecsUntilCooldown() <= 0; }, 95);
        run.Step();
        EXPECT_EQ(run.Race().GetState(), c.racesOn ? ERaceState::Start : ERaceState::Cooldown)
            << c.area << " at " << c.progress << " against " << c.maxArea << " at " << c.maxProgress;
        if (!c.racesOn) {
            EXPECT_EQ(run.Race().GetRaceID(), 1);
            // The timer rests at 0 while the race stays in cooldown, so a timer at 0 does not by
            // itself mean that an offer follows.
            EXPECT_EQ(run.Race().GetSecsUntilCooldown(), 0.f);
            run.Add<features::RaceForceSkipCooldown>();
            // The condition is constantly false, so the game runs on to the limit, giving a race
            // time to appear if skipping the cooldown could bring one.
            run.StepUntil([] { return false; }, 100);
            EXPECT_EQ(run.Race().GetState(), ERaceState::Cooldown) << "no race is made again";
        }
    }
}

TEST(RaceScenarioTest, RacesInARowAlternateTheirPrizesAndTheDifficultyStaysWithinItsBounds) {
    // No Medium bot: a Medium race falls back to an Easy bot and leaves the difficulty as it is.
    RaceRun run([](features::ConfigRace& c) {
        std::erase_if(c.AvailableBots, [](const features::ConfigRaceBotItem& item) {
            return item.Bot->Inst().Difficulty() == shell::BotDifficulty::Medium;
        });
    });
    run.Start();
    ASSERT_TRUE(run.UntilState(ERaceState::Start, 30));
    struct Seen {
        shell::BotDifficulty global;
        shell::BotDifficulty bot;
        shell::ERewardType prize;
    };
    std::vector<Seen> seen;
    for (const bool win : {true, true, true, false, false, false, true}) {
        // Recorded at the offer, before the start, so the result of one race shows in the entry of
        // the next.
        seen.push_back({run.game.Game().GlobalBotDifficulty, run.Race().GetBotDifficulty(), run.Race().GetReward()->Type()});
        run.Add<StartRaceCmd>();
        run.Step();
        // Puts one side far ahead, so that the forced finish below has a certain outcome.
        if (win) run.Race().SetPlayerUpgrades(1000);
        else run.Race().SetBotUpgrades(1000);
        run.Add<RaceForceFinish>();
        run.Step();
        ASSERT_EQ(run.Race().GetState(), win ? ERaceState::Win : ERaceState::Lose);
        if (win) run.Add<RaceWonCollectRewardCmd>();
        else run.Add<RacePopupClosedCmd>();
        run.Step();
        ASSERT_EQ(run.Race().GetState(), ERaceState::Cooldown);
        run.Add<features::RaceForceSkipCooldown>();
        run.Step();
        ASSERT_EQ(run.Race().GetState(), ERaceState::Start);
    }
    using D = shell::BotDifficulty;
    // Two wins lift Easy to Hard and the third stays there; two losses bring it back to Easy and
    // the third stays there. Races 2 and 5 are Medium but meet an Easy bot, and the win in race 2
    // still moves the difficulty up to Hard.
    const std::vector<D> global = {D::Easy, D::Medium, D::Hard, D::Hard, D::Medium, D::Easy, D::Easy};
    const std::vector<D> bots = {D::Easy, D::Easy, D::Hard, D::Hard, D::Easy, D::Easy, D::Easy};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].global, global[i]) << "race " << i + 1;
        EXPECT_EQ(seen[i].bot, bots[i]) << "race " << i + 1;
        if (i > 0) {
            EXPECT_NE(seen[i].prize, seen[i - 1].prize) << "race " << i + 1 << " repeats the prize before it";
        }
    }
}

TEST(RaceScenarioTest, ALateUnlockAPrizelessWinAndACatchUpAfterTheDecisionChangeNothingTheyShouldNot) {
    RaceRun run;
    run.Start();
    ASSERT_TRUE(run.UntilState(ERaceState::Start, 30));
    run.game.CloseShownScreen();
    run.Add<StartRaceCmd>();
    run.Step();
    // An unlock rule made at a relocation before the first popup showed settles now.
    run.Add<features::CreateFirstRaceCmd>();
    run.Step();
    EXPECT_EQ(run.Race().GetState(), ERaceState::ActiveRace);
    EXPECT_EQ(run.Race().GetRaceID(), 1);

    // Decided a win at 1 : 0; the time away reported next lifts the bot past the player.
    run.Add<RaceForceFinish>();
    run.Step();
    ASSERT_EQ(run.Race().GetState(), ERaceState::Win);
    run.Away(3600);
    run.Step();
    // Upgrades that fell due are still counted after the decision, so the scores now contradict
    // the state. The state was settled at the finish and must stand.
    EXPECT_GT(run.Race().GetBotUpgrades(), run.Race().GetPlayerUpgrades());
    EXPECT_EQ(run.Race().GetState(), ERaceState::Win);
    run.Analytics();
    // A save of older content without the prize: nothing is paid, the race cools down.
    run.Model().RewardData = shell::RewardHolder();
    run.Add<RaceWonCollectRewardCmd>();
    run.Step();
    EXPECT_EQ(run.frame.raceRewards, 0);
    // Cooled down, and the hour away already made the next race.
    EXPECT_EQ(run.Race().GetRaceID(), 2);
    const std::vector<std::string> end = run.Analytics();
    // The next race's offer can log an entry of its own in the same frame, so the number is a
    // lower bound and raceEnd is expected first.
    ASSERT_GE(end.size(), 1u);
    EXPECT_TRUE(end[0].starts_with("raceEnd ")) << end[0];
    EXPECT_NE(end[0].find("\"is_win\":1"), std::string::npos) << "the decision counts, not the counts after it: " << end[0];
}

}  // namespace
}  // namespace tapcast::root::test
