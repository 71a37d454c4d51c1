// The idle loop played with its gold: gold videos pay gold, the gold buys upgrades, and the
// upgrades speed the run, so the shipped content must keep its pace with them too.
//
// The policy: hold the screen for 10 s of every 30 s; take every full subscriber stage at
// once (a tap on the bar, then collect without a video), and with each stage take 10 gold from
// a gold offer (the harness has no offer screens, so the gold is granted as an offer grants
// it; the shipped ad gold, which doubles with every area, would make the upgrades outrun the
// pace of a run that takes every stage); whenever gold allows, buy the cheapest affordable
// upgrade, one a frame; whenever money allows, buy the cheapest equipment step, one a frame,
// in single mode; take each completed task's reward at once; relocate as soon as the area
// allows it; close every other screen the game opens.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "features/gold/Services/GoldService.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/subscribers/Commands/SubsApplyStageRewardCmd.h"
#include "features/subscribers/Commands/SubsNextStageCmd.h"
#include "features/subscribers/Commands/SubsNextStageConfirmCmd.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/Systems/SubsStageSystem.h"
#include "features/tasks/Commands/TaskTakeRewardCmd.h"
#include "features/tasks/Services/TasksService.h"
#include "features/upgrades/Commands/UpgradePurchaseCmd.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/types/EUpgradeId.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/root/IdleLoopPolicy.h"

namespace tapcast::root {
namespace {

using shell::EUpgradeId;
using test::IdleLoopFrame;
using test::CheapestStuffStep;
using test::IdleLoopHarness;

constexpr double kFrame = 1.0 / 8;
constexpr int kAreas = 5;
constexpr double kMaxMinutesPerArea = 240;
constexpr int kGoldPerStage = 10;

std::optional<EUpgradeId> CheapestUpgrade(features::UpgradesService& upgrades) {
    std::optional<EUpgradeId> best;
    for (int i = 0; i < upgrades.IdsCount(); ++i) {
        const auto id = static_cast<EUpgradeId>(i);
        if (!upgrades.IsPurchaseReadyImpl(id)) continue;
        if (!best || upgrades.GetCost(id) < upgrades.GetCost(*best)) best = id;
    }
    return best;
}

struct AreaPace {
    double minutes = 0;
    int stagesTaken = 0;
    int upgradesBought = 0;
    int tasksRewarded = 0;
};

struct Totals {
    std::vector<AreaPace> areas;
    int goldEarned = 0;  // from gold offers
    int goldSpent = 0;   // on upgrades
};

// Plays the policy; the stage reward screen is collected, any other shown screen closed.
Totals Play(IdleLoopHarness& game) {
    const auto stageScreen = shell::ScreenType::Of<features::UiSubsStageRewardScreen>();
    game.Start();
    game.RunUntilStartupSwitchEnded();
    auto& subs = game.Service<features::SubsService>();
    auto& upgrades = game.Service<features::UpgradesService>();
    auto& gold = game.Service<features::GoldService>();
    auto& tasks = game.Service<features::TasksService>();

    Totals totals;
    AreaPace pace;
    double areaStart = game.Now();
    bool holding = false;
    bool relocating = false;    // asked; the raise takes two more frames
    bool stageAsked = false;    // the bar tapped; the screen comes next frame
    bool rewardPending = false; // collected; the reward command goes a frame later
    int stageBefore = subs.Stage();
    const auto maxFrames = static_cast<long>(kAreas * kMaxMinutesPerArea * 60 / kFrame);
    for (long frame = 0; frame < maxFrames && static_cast<int>(totals.areas.size()) < kAreas; ++frame) {
        const double t = game.Now() - areaStart;
        const bool shouldHold = std::fmod(game.Now(), 30.0) < 10.0;
        if (shouldHold != holding) {
            if (shouldHold) game.FingerDown();
            else game.FingerUp();
            holding = shouldHold;
        }
        if (rewardPending) {
            game.Add([](plix::PlixSignalsContext& s) {
                s.Get<features::SubsApplyStageRewardCmd>().Add();
                auto gold = std::make_shared<shell::RewardGoldFixed>();
                gold->Amount = kGoldPerStage;
                features::RewardApplyCmd& offer = s.Get<features::RewardApplyCmd>().Add();
                offer.Reward = std::move(gold);
                offer.Source = shell::ESource::Ad;
                offer.SourceAdId = shell::EAdId::AdGold;
            });
            rewardPending = false;
        }
        const shell::ScreenType shown = game.Screens().ShownScreenType();
        if (shown == stageScreen) {
            // The collect button: the stage moves on now, the reward follows.
            game.Add([stageScreen](plix::PlixSignalsContext& s) {
                s.Get<features::SubsNextStageConfirmCmd>().Add();
                s.Get<shell::ScreenHideCmd>().Add().ScreenType = stageScreen;
            });
            rewardPending = true;
            stageAsked = false;
        } else if (!shown.IsNull()) {
            game.CloseShownScreen();
        } else if (!relocating && game.Area().IsRelocAvailable()) {
            relocating = true;
            game.Relocate();
        } else {
            if (subs.IsStageFull() && !stageAsked) {
                game.Add([](plix::PlixSignalsContext& s) { s.Get<features::SubsNextStageCmd>().Add(); });
                stageAsked = true;
            }
            if (const auto id = CheapestUpgrade(upgrades)) {
                totals.goldSpent += upgrades.GetCost(*id);
                ++pace.upgradesBought;
                game.Add([id](plix::PlixSignalsContext& s) { s.Get<features::UpgradePurchaseCmd>().Add().Id = *id; });
            }
            if (const auto id = CheapestStuffStep(game)) game.Buy(*id);
        }
        // The take-reward button of the first completed task (one a frame counts).
        for (int slot = 0; slot < tasks.SlotsCount(); ++slot) {
            if (!tasks.IsSlotFilled(slot) || tasks.IsAwaitingSetup(slot) || !tasks.IsCompleted(slot)) continue;
            game.Add([slot](plix::PlixSignalsContext& s) { s.Get<features::TaskTakeRewardCmd>().Add().Slot = slot; });
            break;
        }
        const IdleLoopFrame& f = game.Step();
        if (subs.Stage() != stageBefore) {
            pace.stagesTaken += subs.Stage() - stageBefore;
            stageBefore = subs.Stage();
        }
        pace.tasksRewarded += static_cast<int>(f.taskRewarded.size());
        if (f.relocated > 0) {
            pace.minutes = (t + kFrame) / 60;
            totals.areas.push_back(pace);
            pace = {};
            areaStart = game.Now();
            relocating = false;
        }
    }
    totals.goldEarned = gold.Gold() + totals.goldSpent;
    return totals;
}

TEST(IdleLoopGoldPlaythrough, StagesAndUpgradesKeepThePace) {
    IdleLoopHarness game(kFrame);
    const Totals totals = Play(game);
    const std::vector<AreaPace>& paces = totals.areas;
    for (std::size_t a = 0; a < paces.size(); ++a)
        std::printf("area %zu -> %zu: %.1f simulated minutes, %d stages taken, %d upgrades bought, %d tasks rewarded\n", a,
                    a + 1, paces[a].minutes, paces[a].stagesTaken, paces[a].upgradesBought, paces[a].tasksRewarded);
    std::printf("gold: %d earned, %d spent on upgrades\n", totals.goldEarned, totals.goldSpent);
    ASSERT_EQ(paces.size(), static_cast<std::size_t>(kAreas)) << "the player got stuck";
    EXPECT_GE(paces[0].minutes, 10);
    EXPECT_LE(paces[0].minutes, 20);
    for (std::size_t a = 1; a < paces.size(); ++a) EXPECT_GE(paces[a].minutes, 1.1 * paces[a - 1].minutes) << "area " << a;
    int stages = 0;
    int bought = 0;
    for (const AreaPace& p : paces) {
        stages += p.stagesTaken;
        bought += p.upgradesBought;
    }
    EXPECT_GE(stages, kAreas) << "subscriber stages should fill and be taken along the way";
    EXPECT_GE(bought, kAreas) << "the offers' gold should buy upgrades";
    EXPECT_GT(totals.goldSpent, 0);
    int rewarded = 0;
    for (const AreaPace& p : paces) rewarded += p.tasksRewarded;
    EXPECT_GE(rewarded, kAreas) << "tasks should complete and be rewarded along the way";
}

}  // namespace
}  // namespace tapcast::root
