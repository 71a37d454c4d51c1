// A player with a fixed policy through the first five areas of the shipped content, in
// simulated time: the pace of the progression is part of the content, so it is tested.
//
// The policy: hold the screen for 10 s of every 30 s; whenever a step is affordable, buy the
// cheapest one (an unlock, its whole first tier, counts as one step), one a frame, in single
// mode; relocate as soon as the area allows it; close every screen the game opens.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "tests/root/IdleLoopHarness.h"
#include "tests/root/IdleLoopPolicy.h"

namespace tapcast::root {
namespace {

using test::CheapestStuffStep;
using test::IdleLoopFrame;
using test::IdleLoopHarness;

constexpr double kFrame = 1.0 / 8;  // a hold tick every 2 frames, a passive period every 8
constexpr int kAreas = 5;
constexpr double kMaxMinutesPerArea = 240;

struct AreaPace {
    double minutes = 0;
    float passiveAtEnd = 0;
    float passiveAfterRelocation = 0;
};

std::vector<AreaPace> Play(IdleLoopHarness& game) {
    game.Start();
    game.RunUntilStartupSwitchEnded();
    std::vector<AreaPace> paces;
    double areaStart = game.Now();
    bool holding = false;
    float passiveBefore = 0;
    bool relocating = false;  // asked; the raise takes two more frames
    const auto maxFrames = static_cast<long>(kAreas * kMaxMinutesPerArea * 60 / kFrame);
    for (long frame = 0; frame < maxFrames && static_cast<int>(paces.size()) < kAreas; ++frame) {
        const double t = game.Now() - areaStart;
        const bool shouldHold = std::fmod(game.Now(), 30.0) < 10.0;
        if (shouldHold != holding) {
            if (shouldHold) game.FingerDown();
            else game.FingerUp();
            holding = shouldHold;
        }
        if (game.Screens().IsAnyScreenShown()) {
            game.CloseShownScreen();
        } else if (!relocating && game.Area().IsRelocAvailable()) {
            passiveBefore = game.Income().PassiveFull();
            relocating = true;
            game.Relocate();
        } else if (const auto id = game.CheapestAffordableStep()) {
            game.Buy(*id);
        }
        const IdleLoopFrame f = game.Step();
        if (f.relocated > 0) {
            paces.push_back({(t + kFrame) / 60, passiveBefore, game.Income().PassiveFull()});
            areaStart = game.Now();
            relocating = false;
        }
    }
    return paces;
}

TEST(IdleLoopPlaythrough, EachAreaTakesLongerAndTheFirstTakesTenToTwentyMinutes) {
    IdleLoopHarness game(kFrame);
    const std::vector<AreaPace> paces = Play(game);
    for (std::size_t a = 0; a < paces.size(); ++a)
        std::printf("area %zu -> %zu: %.1f simulated minutes (passive %.4g -> %.4g at relocation)\n", a, a + 1,
                    paces[a].minutes, static_cast<double>(paces[a].passiveAtEnd),
                    static_cast<double>(paces[a].passiveAfterRelocation));
    ASSERT_EQ(paces.size(), static_cast<std::size_t>(kAreas)) << "the player got stuck";
    EXPECT_GE(paces[0].minutes, 10);
    EXPECT_LE(paces[0].minutes, 20);
    for (std::size_t a = 1; a < paces.size(); ++a) {
        EXPECT_GE(paces[a].minutes, 1.1 * paces[a - 1].minutes) << "area " << a;
    }
    for (std::size_t a = 0; a < paces.size(); ++a)
        EXPECT_GE(paces[a].passiveAfterRelocation, paces[a].passiveAtEnd) << "income fell at relocation " << a;
}

}  // namespace
}  // namespace tapcast::root
