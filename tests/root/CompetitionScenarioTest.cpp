// The streamer competition in the real Main group over the shipped content, frame by frame
// and seeded: the unlock and the first popup, the start, the ticks, the end by time, the
// claim at several places, the cooldown and the next offer, the QA actions, time away, and
// the save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/streamer-competition/Commands/CompetitionEndCollectRewardCmd.h"
#include "features/streamer-competition/Commands/CompetitionForceFinishCmd.h"
#include "features/streamer-competition/Commands/CompetitionForceSkipCooldownCmd.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "features/streamer-competition/Commands/StartCompetitionCmd.h"
#include "features/triggers/Events/TriggerDoneEvent.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "tests/root/CompetitionTestSupport.h"
#include "ui/icons/IconTappedEvent.h"

namespace tapcast::root::test {
namespace {

using features::CompetitionEndCollectRewardCmd;
using features::CompetitionForceFinishCmd;
using features::CompetitionForceSkipCooldownCmd;
using features::CreateFirstCompetitionCmd;
using features::StartCompetitionCmd;
using shell::ECompetitionState;

// Every bot at `progress`, the player at `playerProgress`: the next ranking decides the place.
void PlaceAt(CompetitionRun& run, int place) {
    // The player is taken to be entry 0 of the list and the bots the entries after it, so this
    // relies on ranking leaving the list's order alone.
    auto& list = run.Model().Competitors;
    // Bots 1 to place - 1 go far ahead and the others drop to 0. For place 3, bots 1 and 2 get 1e9
    // and the player at 1e6 comes third; for place 1 no bot is ahead. The wide gaps keep the order
    // through the gains of a few ticks.
    for (std::size_t i = 1; i < list.size(); ++i) list[i].Progress = i < static_cast<std::size_t>(place) ? 1e9f : 0;
    list[0].Progress = 1e6f;
    // The player's progress stands both in the list entry and in the model, so the two are set to
    // the same value.
    run.Model().PlayerProgress = 1e6f;
}

TEST(CompetitionScenarioTest, TheUnlockOffersTheFirstCompetitionWhenNothingElseShows) {
    CompetitionRun run([](features::ConfigStreamerCompetition& c) {
        // The threshold drops to one percent, so a little money is enough to settle the trigger. A
        // trigger of another type would be left as configured.
        if (auto* trigger = dynamic_cast<features::TriggerAreaProgress*>(c.Trigger())) trigger->Progress = 0.01f;
    });
    run.Start();
    // The other screen has to be up before the trigger can settle, or the popup would have nothing
    // to wait for.
    run.ShowOtherScreen();
    run.Step();
    // Five percent of the area's money, well above the one percent threshold set above.
    run.game.Game().Money = 0.05f * run.game.Area().TotalMoneyInArea();
    // The money was written straight into the model, so the area's progress is brought up to date
    // by hand.
    run.game.Area().UpdateProgress();
    // The competition gets its ID before its popup is offered, which is why the state checked next
    // is still WaitTrigger.
    ASSERT_TRUE(run.StepUntil([&] { return run.Service().GetCompetitionID() == 1; }, 30));
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::WaitTrigger);
    for (int i = 0; i < 16; ++i) run.Step();
    EXPECT_FALSE(run.IsPopupShown()) << "the popup waits for the other screen";
    EXPECT_FALSE(run.game.Game().IsFirstCompetitionCreated);
    run.game.CloseShownScreen();
    // The wait stops at the very step that shows the popup, so the frame's records read below,
    // popups and state events alike, are those of that step.
    ASSERT_TRUE(run.StepUntil([&] { return !run.frame.popupsShown.empty(); }, 2));
    EXPECT_EQ(run.frame.popupsShown, std::vector<int>{1});
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::Start);
    EXPECT_TRUE(run.game.Game().IsFirstCompetitionCreated);
    ASSERT_EQ(run.frame.states.size(), 1u);
    // The offer's state event asks for no animation, unlike the one raised by the player's start
    // in the whole-competition test.
    EXPECT_FALSE(run.frame.states[0].Animate);
    EXPECT_EQ(run.Model().Competitors.size(), 100u);
}

TEST(CompetitionScenarioTest, AnOlderTriggerAfterARelocationIsIgnoredAndALateOneNeverReplacesTheCompetition) {
    CompetitionRun run([](features::ConfigStreamerCompetition& c) {
        if (auto* trigger = dynamic_cast<features::TriggerAreaProgress*>(c.Trigger())) trigger->Progress = 2;  // never on its own
    });
    run.Start();
    // TriggerNextToken is the token the next trigger will get, so one less is the token of the
    // latest trigger made.
    const int older = run.game.Game().TriggerNextToken - 1;
    const auto relocate = [&] { run.game.Add([](plix::PlixSignalsContext& s) { s.Get<shell::AreaRelocatedEvent>().Add(); }); };
    // Settles a trigger by hand with the given token, standing in for the real progress check,
    // which the threshold of 2 keeps quiet.
    const auto done = [&](int token) {
        run.game.Add([token](plix::PlixSignalsContext& s) {
            features::TriggerDoneEvent& e = s.Get<features::TriggerDoneEvent>().Add();
            e.Token = token;
            e.IsSucceed = true;
        });
    };
    relocate();
    run.Step();
    const int newer = run.game.Game().TriggerNextToken - 1;
    // The relocation must have made a trigger of its own; otherwise both tokens would be equal and
    // the test could not tell old from new.
    ASSERT_GT(newer, older);
    done(older);
    for (int i = 0; i < 4; ++i) run.Step();
    EXPECT_EQ(run.Service().GetCompetitionID(), 0) << "the older trigger asks for nothing";
    done(newer);
    ASSERT_TRUE(run.UntilState(ECompetitionState::Start, 5));
    EXPECT_EQ(run.Service().GetCompetitionID(), 1);
    run.game.CloseShownScreen();
    run.Add<StartCompetitionCmd>();
    run.Step();
    ASSERT_EQ(run.Service().GetState(), ECompetitionState::Active);
    // The newest trigger settles late, after the first popup has shown: nothing is replaced.
    done(newer);
    // Several steps give a wrong replacement time to appear; it would show as ID 2 or as a state
    // other than Active.
    for (int i = 0; i < 8; ++i) run.Step();
    EXPECT_EQ(run.Service().GetCompetitionID(), 1);
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::Active);
}

TEST(CompetitionScenarioTest, AWholeCompetitionStartTicksEndClaimAtFirstCooldownAndTheNextOffer) {
    CompetitionRun run;
    run.Start();
    ASSERT_TRUE(run.UntilState(ECompetitionState::Start, 30));
    run.game.CloseShownScreen();
    run.Step();
    // Set before the start so that 500 becomes the base from which the gains are measured.
    run.game.Game().Subs = 500;
    run.Add<StartCompetitionCmd>();
    run.Step();
    ASSERT_EQ(run.Service().GetState(), ECompetitionState::Active);
    EXPECT_EQ(run.Model().PlayerProgress_Base, 500.f) << "subscribers before the start do not count";
    ASSERT_EQ(run.frame.states.size(), 1u);
    EXPECT_TRUE(run.frame.states[0].Animate);
    // Reading the analytics also empties them, so each later check sees just the events logged
    // since the previous one.
    EXPECT_EQ(run.Analytics(), std::vector<std::string>{R"(leaderboard_start {"area":0,"current_subs":500})"});

    // A second start changes nothing: no event, the gains stay.
    run.game.Game().Subs = 520;
    run.Add<StartCompetitionCmd>();
    run.Step();
    EXPECT_TRUE(run.frame.states.empty());
    EXPECT_LE(run.Model().PlayerProgress_Base, 520.f);

    // A tick a second: the leaderboard event once a second.
    int boards = 0;
    // Eight steps make about a second, so 32 steps cover four seconds. Three to five events are
    // accepted because the first tick can fall anywhere within its second.
    for (int i = 0; i < 8 * 4; ++i) boards += run.Step().leaderboards;
    EXPECT_GE(boards, 3);
    EXPECT_LE(boards, 5);
    // The rise from 500 to 520 subscribers is a gain of 20. A second start that dropped the gains
    // would leave the progress near zero, so this is the check that they were kept.
    EXPECT_GT(run.Service().GetPlayerProgress(), 19.f);

    // Places the player while the competition still runs; the ticks up to the end cannot close a
    // gap of a million.
    PlaceAt(run, 1);
    ASSERT_TRUE(run.UntilState(ECompetitionState::Ended, 70));
    EXPECT_EQ(run.Service().GetSecsUntilEnd(), 0.f);
    EXPECT_EQ(run.Service().GetPlayerPosition(), 1);
    const std::vector<std::string> end = run.Analytics();
    ASSERT_EQ(end.size(), 1u);
    // Only the beginning and the end of the event are compared, since the subscriber count between
    // them depends on how long the run took.
    EXPECT_TRUE(end[0].starts_with(R"(leaderboard_end {"area":0,"leaderboard_place":1,"current_subs":)")) << end[0];
    EXPECT_TRUE(end[0].ends_with(R"("sc_gained":0,"hc_gained":150})")) << end[0];

    // The claim and the end view's close in one frame pay once.
    run.Add<CompetitionEndCollectRewardCmd>(2);
    run.Step();
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::Cooldown);
    ASSERT_EQ(run.frame.rewards.size(), 1u);
    // The prize for first place is a combined reward with the gold first and the supply second,
    // and the casts below depend on that order.
    const auto* combined = dynamic_cast<const shell::RewardCombinedFixed*>(run.frame.rewards[0].Reward.get());
    ASSERT_NE(combined, nullptr);
    ASSERT_EQ(combined->Nesteds().size(), 2u);
    const auto* gold = dynamic_cast<const shell::RewardGoldFixed*>(combined->Nesteds()[0].get());
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Amount, 150);
    EXPECT_NE(dynamic_cast<const shell::RewardSupplyFixed*>(combined->Nesteds()[1].get()), nullptr);
    EXPECT_EQ(run.game.Game().CompetitionWins, 1);
    EXPECT_EQ(run.game.Game().CompetitionLosses, 0);
    EXPECT_EQ(run.Analytics(), std::vector<std::string>{"competition_reward_claimed {}"});
    // The state is already Cooldown here, so this claim comes a step after the one that paid.
    run.Add<CompetitionEndCollectRewardCmd>();
    run.Step();
    EXPECT_TRUE(run.frame.rewards.empty()) << "a late claim pays nothing";
    EXPECT_EQ(run.game.Game().CompetitionWins, 1);

    // The next one after the cooldown, offered by popup.
    ASSERT_TRUE(run.UntilState(ECompetitionState::Start, 95));
    EXPECT_EQ(run.Service().GetCompetitionID(), 2);
    ASSERT_TRUE(run.StepUntil([&] { return !run.frame.popupsShown.empty(); }, 2));
    EXPECT_EQ(run.frame.popupsShown, std::vector<int>{2});
}

// Runs each case in a fresh competition, since a claim changes the win and loss counts and moves
// the state on.
TEST(CompetitionScenarioTest, AClaimPaysThePlacesPrizeAndCountsALossBelowFirst) {
    struct Case {
        const char* name;
        int place;
        int gold;  // 0: nothing paid
    };
    for (const Case k : {Case{"place 3", 3, 70}, Case{"a range at 50", 50, 12}, Case{"no prize", 100, 0}}) {
        SCOPED_TRACE(k.name);
        CompetitionRun run;
        run.StartFirst();
        // Taking place 100 out of the map makes a place with no prize. It must happen before the
        // claim, which looks the place up.
        if (k.gold == 0) run.Model().RewardsMappedByPosition.erase(100);
        PlaceAt(run, k.place);
        // The forced finish ranks the competitors, so the progress set just above decides the
        // place without waiting for the time to run out.
        run.Add<CompetitionForceFinishCmd>();
        run.Step();
        ASSERT_EQ(run.Service().GetState(), ECompetitionState::Ended);
        EXPECT_EQ(run.Service().GetPlayerPosition(), k.place);
        // Throws away the events logged up to the finish, so that the check at the end of the case
        // sees the claim's event alone.
        run.Analytics();
        run.Add<CompetitionEndCollectRewardCmd>();
        run.Step();
        if (k.gold == 0) {
            EXPECT_TRUE(run.frame.rewards.empty());
        } else {
            ASSERT_EQ(run.frame.rewards.size(), 1u);
            const shell::IRewardFixed* reward = run.frame.rewards[0].Reward.get();
            // A place may pay a combined reward or a single one. A combined one is unwrapped to
            // its first part, the gold, so both kinds meet the same check.
            if (const auto* c = dynamic_cast<const shell::RewardCombinedFixed*>(reward)) reward = c->Nesteds()[0].get();
            const auto* gold = dynamic_cast<const shell::RewardGoldFixed*>(reward);
            ASSERT_NE(gold, nullptr);
            EXPECT_EQ(gold->Amount, k.gold);
        }
        // The loss is counted, and the claim logged, even when the place pays nothing.
        EXPECT_EQ(run.game.Game().CompetitionLosses, 1);
        EXPECT_EQ(run.game.Game().CompetitionWins, 0);
        EXPECT_EQ(run.Analytics(), std::vector<std::string>{"competition_reward_claimed {}"});
    }
}

TEST(CompetitionScenarioTest, ATopPlaceWithoutFixedGoldPaysItsFirstRewardWithAWarning) {
    CompetitionRun run;
    run.StartFirst();
    // Edits the running competition's own reward list through a reference, so the claim below
    // finds the shortened list.
    auto& list = run.Model().RewardsMappedByPosition.at(2);
    list.erase(list.begin());  // only the supply is left
    PlaceAt(run, 2);
    run.Add<CompetitionForceFinishCmd>();
    run.Step();
    run.Add<CompetitionEndCollectRewardCmd>();
    run.Step();
    ASSERT_EQ(run.frame.rewards.size(), 1u);
    // With one reward left the claim pays it as it is, not wrapped in a combined reward; a wrapped
    // one would fail this cast.
    EXPECT_NE(dynamic_cast<const shell::RewardSupplyFixed*>(run.frame.rewards[0].Reward.get()), nullptr);
}

TEST(CompetitionScenarioTest, TheQaActionsAndTheIconTapAsThePartsTableSays) {
    CompetitionRun run;
    run.StartFirst();
    // Both taps arrive in the same step, and the single event expected below shows that the other
    // icon's tap is not logged as an opening.
    run.game.Add([](plix::PlixSignalsContext& s) {
        s.Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::StreamerCompetition;
        s.Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::Race;
    });
    run.Step();
    const std::vector<std::string> open = run.Analytics();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(open[0].starts_with(R"(leaderboard_open {"area":0,"leaderboard_place":)")) << open[0];
    // SkipCooldown outside Cooldown does nothing.
    run.Add<CompetitionForceSkipCooldownCmd>();
    run.Step();
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::Active);
    run.Add<CompetitionForceFinishCmd>();
    run.Step();
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::Ended);
    run.Add<CompetitionEndCollectRewardCmd>();
    run.Step();
    ASSERT_EQ(run.Service().GetState(), ECompetitionState::Cooldown);
    // ForceEnd in Cooldown moves back to Ended; the following claim pays the place again.
    run.Add<CompetitionForceFinishCmd>();
    run.Step();
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::Ended);
    run.Add<CompetitionEndCollectRewardCmd>();
    run.Step();
    // The records hold one step's rewards, so this counts the second claim alone, not the two
    // together.
    EXPECT_EQ(run.frame.rewards.size(), 1u);
    run.Add<CompetitionForceSkipCooldownCmd>();
    run.Step();
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::Start);
    EXPECT_EQ(run.Service().GetCompetitionID(), 2);
    ASSERT_TRUE(run.StepUntil([&] { return !run.frame.popupsShown.empty(); }, 2));
    // The offered popup is closed first, so the forced competition starts with no screen in its
    // way.
    run.game.CloseShownScreen();
    run.Step();
    // ForceStart replaces the offered one with a new first competition.
    run.Add<CreateFirstCompetitionCmd>();
    run.Step();
    EXPECT_EQ(run.Service().GetState(), ECompetitionState::WaitTrigger);
    // The ID counts on from 2 and does not go back to 1, although the command creates a first
    // competition.
    EXPECT_EQ(run.Service().GetCompetitionID(), 3);
}

TEST(CompetitionScenarioTest, TimeAwayIsOneTickEndsACompetitionAtItsEndAndRunsOutTheCooldown) {
    {
        SCOPED_TRACE("ten hours away while running");
        // With 48 hours to run, ten hours away leave about 38, so the competition must still be
        // active afterwards.
        CompetitionRun run([](features::ConfigStreamerCompetition& c) { c.CompetitionDurationSeconds = 48 * 3600; });
        run.StartFirst();
        run.game.Game().Subs += 100;
        // Waits for a tick so that the time left is read just after it was brought up to date.
        ASSERT_TRUE(run.StepUntil([&] { return run.frame.leaderboards > 0; }, 2));
        const float left = run.Service().GetSecsUntilEnd();
        run.Away(10 * 3600);
        ASSERT_TRUE(run.StepUntil([&] { return run.frame.leaderboards > 0; }, 2));
        // The whole absence of 36000 seconds comes off in one tick; the two seconds of tolerance
        // cover the ordinary steps around it.
        EXPECT_NEAR(run.Service().GetSecsUntilEnd(), left - 10 * 3600, 2);
        EXPECT_EQ(run.Service().GetState(), ECompetitionState::Active);
    }
    {
        SCOPED_TRACE("away past the end");
        CompetitionRun run;
        run.StartFirst();
        run.game.Game().Subs += 100;
        ASSERT_TRUE(run.StepUntil([&] { return run.frame.leaderboards > 0; }, 2));
        // A copy, because the ticks go on changing the model's own list.
        const std::vector<shell::CompetitorData> before = run.Model().Competitors;
        const float left = run.Service().GetSecsUntilEnd();
        // Read before the absence, like the time left, so the bound below rests on the values the
        // last tick works from.
        const float g = run.Subs().GetBaseSubsGainForBots();
        run.Away(3600);
        ASSERT_TRUE(run.UntilState(ECompetitionState::Ended, 2));
        // Starts at 1 to leave out the player. With 50 seconds left, a bot may gain at most 52
        // seconds' worth, 0.0408 * g * 52 times its multiplier, where crediting the full hour away
        // would allow for 3600.
        for (std::size_t i = 1; i < before.size(); ++i) {
            const float step = run.Model().Competitors[i].Progress - before[i].Progress;
            // The curves stay below 0.04 and the variance at 2 %: the seconds left bound the step.
            EXPECT_LE(step, 1.02f * 0.04f * g * (left + 2) * before[i].ProgressMultiplier) << i;
        }
    }
    {
        SCOPED_TRACE("a cooldown run out while away");
        CompetitionRun run;
        run.StartFirst();
        run.Add<CompetitionForceFinishCmd>();
        run.Step();
        run.Add<CompetitionEndCollectRewardCmd>();
        run.Step();
        run.Away(3600);
        // The hour away is longer than the cooldown, so the next offer comes almost at once.
        ASSERT_TRUE(run.UntilState(ECompetitionState::Start, 2));
        EXPECT_EQ(run.Service().GetCompetitionID(), 2);
        ASSERT_TRUE(run.StepUntil([&] { return !run.frame.popupsShown.empty(); }, 2));
    }
}

TEST(CompetitionScenarioTest, ARunningCompetitionComesBackWholeFromTheSaveAndTicksOn) {
    CompetitionRun first;
    first.StartFirst();
    first.game.Game().Subs += 100;
    ASSERT_TRUE(first.StepUntil([&] { return first.frame.leaderboards > 0; }, 2));
    const std::string save = first.game.SaveText();
    // Copied with no step between it and the save text, so both describe the same moment and can
    // be compared exactly.
    const shell::ModelGame saved = first.game.Game();

    const shell::ModelsContext read = IdleLoopHarness::LoadText(save);
    const shell::ModelGame& loaded = *read.Game;
    ASSERT_TRUE(loaded.ModelStreamerCompetition.has_value());
    // Compares the whole competition model, so any part of it lost or rounded by the save shows
    // here.
    EXPECT_EQ(*loaded.ModelStreamerCompetition, *saved.ModelStreamerCompetition);
    EXPECT_EQ(loaded.IsFirstCompetitionCreated, saved.IsFirstCompetitionCreated);
    EXPECT_EQ(loaded.CompetitionID, saved.CompetitionID);
    EXPECT_EQ(loaded.CompetitionWins, saved.CompetitionWins);
    EXPECT_EQ(loaded.CompetitionLosses, saved.CompetitionLosses);
    EXPECT_EQ(loaded.PlayerCompetitionWins, saved.PlayerCompetitionWins);
    EXPECT_EQ(loaded.CompetitionCompleted, saved.CompetitionCompleted);
    CompetitionRun second;
    // The loaded models must be in place before Start, so that the run takes up the saved
    // competition and creates none.
    second.game.UseModels(read);
    second.Start();
    features::RewardsService& rewards = second.game.Service<features::RewardsService>();
    // The place rewards are built again from the loaded model: one entry for each of the 100
    // places, with first place still showing its 150 gold.
    EXPECT_EQ(second.Service().GetLeaderboardRewardsMap(rewards).size(), 100u);
    EXPECT_EQ(second.Service().GetLeaderboardRewardsMap(rewards).at(1)[0].RewardText, "150");
    const float left = second.Service().GetSecsUntilEnd();
    ASSERT_TRUE(second.StepUntil([&] { return second.frame.leaderboards > 0; }, 2));
    // The time left must fall after loading; an unchanged value would mean the restored
    // competition stands still.
    EXPECT_LT(second.Service().GetSecsUntilEnd(), left);
    EXPECT_EQ(second.Service().GetState(), ECompetitionState::Active);
}

}  // namespace
}  // namespace tapcast::root::test
