// The playthrough player of the first five areas (IdleLoopPlaythroughTest) with the race of the
// shipped content: each race is started from its popup, a win collected, a loss closed. The
// bots' counts are set against what this player gains in a race, so the race is winnable and
// the difficulty moves; the race must not slow the areas down.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "features/race/Commands/RacePopupClosedCmd.h"
#include "features/race/Commands/RaceWonCollectRewardCmd.h"
#include "features/race/Commands/StartRaceCmd.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceScreen.h"
#include "game/shell/models/ModelRace.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root {
namespace {

using shell::ERaceState;
using test::IdleLoopFrame;
using test::IdleLoopHarness;

constexpr double kFrame = 1.0 / 8;
constexpr int kAreas = 5;
constexpr double kMaxMinutesPerArea = 240;

struct RaceResult {
    int area = 0;
    shell::BotDifficulty difficulty{};
    int botTotal = 0;
    int player = 0;
    int bot = 0;
    bool won = false;
};

struct Playthrough {
    std::vector<double> areaMinutes;
    std::vector<RaceResult> races;
};

template <class Cmd>
void Add(IdleLoopHarness& game) {
    game.Add([](plix::PlixSignalsContext& s) { s.Get<Cmd>().Add(); });
}

Playthrough Play(IdleLoopHarness& game) {
    game.Start();
    game.RunUntilStartupSwitchEnded();
    auto& race = game.Service<features::RaceService>();
    Playthrough out;
    double areaStart = game.Now();
    bool holding = false;
    bool relocating = false;
    ERaceState last = race.GetState();
    const auto maxFrames = static_cast<long>(kAreas * kMaxMinutesPerArea * 60 / kFrame);
    for (long frame = 0; frame < maxFrames && static_cast<int>(out.areaMinutes.size()) < kAreas; ++frame) {
        const bool shouldHold = std::fmod(game.Now(), 30.0) < 10.0;
        if (shouldHold != holding) {
            if (shouldHold) game.FingerDown();
            else game.FingerUp();
            holding = shouldHold;
        }
        const shell::ScreenType shown = game.Screens().ShownScreenType();
        if (shown == shell::ScreenType::Of<features::UiRaceScreen>()) {
            // The popup's buttons: start an offer, collect a win, close a loss, hide a race.
            switch (race.GetState()) {
                case ERaceState::Start: Add<features::StartRaceCmd>(game); break;
                case ERaceState::Win: Add<features::RaceWonCollectRewardCmd>(game); break;
                case ERaceState::Lose: Add<features::RacePopupClosedCmd>(game); break;
                default: break;
            }
            game.CloseShownScreen();
        } else if (!shown.IsNull()) {
            game.CloseShownScreen();
        } else if ((race.GetState() == ERaceState::Win || race.GetState() == ERaceState::Lose)) {
            // A decided race is opened from its icon.
            game.Add([](plix::PlixSignalsContext& s) {
                auto& show = s.Get<shell::ScreenShowCmd>().Add();
                show.ScreenType = shell::ScreenType::Of<features::UiRaceScreen>();
                show.OnlyIfNothingShown = true;
            });
        } else if (!relocating && game.Area().IsRelocAvailable()) {
            relocating = true;
            game.Relocate();
        } else if (const auto id = game.CheapestAffordableStep()) {
            game.Buy(*id);
        }
        const double t = game.Now() - areaStart;
        const IdleLoopFrame f = game.Step();
        const ERaceState now = race.GetState();
        if (now != last && (now == ERaceState::Win || now == ERaceState::Lose)) {
            const shell::ModelRace& m = *game.Game().ModelRace;
            out.races.push_back({game.Area().Area(), m.BotDifficulty, m.TotalBotUpgrades, m.PlayerUpgrades, m.BotUpgrades,
                                 now == ERaceState::Win});
        }
        last = now;
        if (f.relocated > 0) {
            out.areaMinutes.push_back((t + kFrame) / 60);
            areaStart = game.Now();
            relocating = false;
        }
    }
    return out;
}

TEST(RacePlaythrough, TheRaceIsWinnableMovesTheDifficultyAndKeepsTheAreaPace) {
    IdleLoopHarness game(kFrame);
    const Playthrough p = Play(game);
    for (std::size_t a = 0; a < p.areaMinutes.size(); ++a)
        std::printf("area %zu -> %zu: %.1f simulated minutes\n", a, a + 1, p.areaMinutes[a]);
    bool won = false;
    bool medium = false;
    std::vector<double> botSum(16), playerSum(16);
    for (const RaceResult& r : p.races) {
        std::printf("race in area %d: %s bot of %d, player %d : bot %d, %s\n", r.area,
                    plix::EnumToString(r.difficulty).c_str(), r.botTotal, r.player, r.bot, r.won ? "won" : "lost");
        won = won || r.won;
        medium = medium || r.difficulty != shell::BotDifficulty::Easy;
        botSum[static_cast<std::size_t>(r.area)] += r.botTotal;
        playerSum[static_cast<std::size_t>(r.area)] += r.player;
    }
    // A race that falls on an item's unlock scores a whole tier, one at the end of an area a
    // few levels: the bots are set against what the player gains per race in an area.
    for (std::size_t a = 0; a < botSum.size(); ++a) {
        if (playerSum[a] == 0) continue;
        EXPECT_GE(botSum[a], 0.5 * playerSum[a]) << "area " << a;
        EXPECT_LE(botSum[a], 2.0 * playerSum[a]) << "area " << a;
    }
    ASSERT_EQ(p.areaMinutes.size(), static_cast<std::size_t>(kAreas)) << "the player got stuck";
    EXPECT_FALSE(p.races.empty());
    EXPECT_TRUE(won);
    EXPECT_TRUE(medium) << "the difficulty never left Easy";
    EXPECT_GE(p.areaMinutes[0], 10);
    EXPECT_LE(p.areaMinutes[0], 20);
    for (std::size_t a = 1; a < p.areaMinutes.size(); ++a) EXPECT_GE(p.areaMinutes[a], 1.1 * p.areaMinutes[a - 1]) << "area " << a;
}

}  // namespace
}  // namespace tapcast::root
