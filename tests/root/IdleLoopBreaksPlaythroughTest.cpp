// A player with a fixed policy through the first five areas of the shipped content, with the
// game closed now and then, supplies bought with gold and the shipped postponed tier
// upgrades on: the absences must not pay so much that the pace breaks, so each area takes
// longer to play than the one before, and the absences, supplies and postponements are
// checked to take part.
//
// The policy: hold the screen for 10 s of every 30 s; buy the cheapest affordable step, one a
// frame, in single mode; whenever 25 gold is there and no passive boost runs, buy one in the
// shop and use it at once; relocate as soon as the area allows it; close every screen; after
// every 8 minutes of play leave the game for 1, 2, then 3 hours, in turn. The areas' gold
// rewards come through screens the harness does not have, so the player starts with 200 gold
// (as from a shop purchase) to spend on boosts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "features/supplies/Services/SuppliesService.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root {
namespace {

using features::EStuffPurchasingState;
using features::Extension;
using shell::ESupplyId;
using shell::EStuffId;
using test::IdleLoopFrame;
using test::IdleLoopHarness;

constexpr double kFrame = 1.0 / 8;
constexpr int kAreas = 5;
constexpr double kMaxMinutesPerArea = 240;
constexpr double kPlayBetweenBreaks = 8 * 60;
constexpr float kBreaks[] = {3600, 7200, 10800};

struct Playthrough {
    std::vector<double> minutesPerArea;  // play only; the breaks are not counted
    int breaks = 0;
    float offlineMoney = 0;
    int boostsUsed = 0;
    int postponementsStarted = 0;
    int postponementsEnded = 0;
};

Playthrough Play(IdleLoopHarness& game) {
    game.Start();
    game.RunUntilStartupSwitchEnded();
    features::SuppliesService& supplies = game.Service<features::SuppliesService>();
    Playthrough run;
    std::vector<bool> postponed(static_cast<std::size_t>(shell::StuffIdAndTypeExt::IdsCount), false);
    double areaPlay = 0;
    double sinceBreak = 0;
    bool holding = false;
    bool relocating = false;
    const auto maxFrames = static_cast<long>(kAreas * kMaxMinutesPerArea * 60 / kFrame);
    for (long frame = 0; frame < maxFrames && static_cast<int>(run.minutesPerArea.size()) < kAreas; ++frame) {
        const bool shouldHold = std::fmod(game.Now(), 30.0) < 10.0;
        if (shouldHold != holding) {
            if (shouldHold) game.FingerDown();
            else game.FingerUp();
            holding = shouldHold;
        }
        if (sinceBreak >= kPlayBetweenBreaks) {
            const float secs = kBreaks[run.breaks % std::size(kBreaks)];
            game.Add([secs](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs; });
            ++run.breaks;
            sinceBreak = 0;
        } else if (game.Screens().IsAnyScreenShown()) {
            game.CloseShownScreen();
        } else if (!relocating && game.Area().IsRelocAvailable()) {
            relocating = true;
            game.Relocate();
        } else if (!supplies.IsGoing(ESupplyId::PassiveIncomeBoost) &&
                   supplies.IsPurchaseSingleReady(ESupplyId::PassiveIncomeBoost)) {
            game.Add([](plix::PlixSignalsContext& s) {
                features::SupplyPurchaseCmd& cmd = s.Get<features::SupplyPurchaseCmd>().Add();
                cmd.Id = ESupplyId::PassiveIncomeBoost;
                cmd.IsUse = true;
            });
            ++run.boostsUsed;
        } else if (const auto id = game.CheapestAffordableStep()) {
            game.Buy(*id);
        }
        const IdleLoopFrame& f = game.Step();
        areaPlay += kFrame;
        sinceBreak += kFrame;
        run.offlineMoney += f.MoneyFrom(shell::ESource::OfflineIncome);
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
            const bool now = game.Stuffs().GetPostponedUpgradeTimer(static_cast<EStuffId>(i)) > 0;
            const auto index = static_cast<std::size_t>(i);
            if (now && !postponed[index]) ++run.postponementsStarted;
            if (!now && postponed[index]) ++run.postponementsEnded;
            postponed[index] = now;
        }
        if (f.relocated > 0) {
            run.minutesPerArea.push_back(areaPlay / 60);
            areaPlay = 0;
            relocating = false;
        }
    }
    return run;
}

TEST(IdleLoopBreaksPlaythrough, SuppliesBreaksAndPostponedTiersReachTheFifthAreaAtAGrowingPace) {
    IdleLoopHarness game(kFrame);
    game.Game().Gold = 200;
    const Playthrough run = Play(game);
    for (std::size_t a = 0; a < run.minutesPerArea.size(); ++a)
        std::printf("area %zu -> %zu: %.1f minutes of play\n", a, a + 1, run.minutesPerArea[a]);
    std::printf("%d breaks paying %.4g offline, %d passive boosts, %d postponements started, %d ended\n", run.breaks,
                static_cast<double>(run.offlineMoney), run.boostsUsed, run.postponementsStarted,
                run.postponementsEnded);
    ASSERT_EQ(run.minutesPerArea.size(), static_cast<std::size_t>(kAreas)) << "the player got stuck";
    for (std::size_t a = 1; a < run.minutesPerArea.size(); ++a)
        EXPECT_GE(run.minutesPerArea[a], 1.1 * run.minutesPerArea[a - 1]) << "area " << a;
    EXPECT_GT(run.breaks, 0);
    EXPECT_GT(run.boostsUsed, 0) << "no passive boost was bought and used";
    EXPECT_GT(run.offlineMoney, 0) << "an absence paid nothing";
    EXPECT_GT(run.postponementsStarted, 0) << "no tier upgrade was held back";
    EXPECT_GT(run.postponementsEnded, 0) << "nothing held back arrived";
}

}  // namespace
}  // namespace tapcast::root
