// The game time of the last watched ad in the game's own Main group: every watched ad of a
// frame, rewarded or interstitial, stamps the game seconds the frame began with; a new game
// holds 0, and the stamp goes through a save.

#include <gtest/gtest.h>

#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/game-stats/Services/GameStatsService.h"
#include "game/shell/models/ModelGame.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {
namespace {

TEST(GameStatsTest, EveryWatchedAdStampsTheGameTimeOfItsFrame) {
    IdleLoopHarness game;
    game.Start();
    game.RunUntilStartupSwitchEnded();
    EXPECT_FLOAT_EQ(game.Game().LastAdGameTime, 0);
    game.Step(32 * 10);
    EXPECT_FLOAT_EQ(game.Game().LastAdGameTime, 0) << "stamped without an ad";

    const double before = game.Game().GameSecsFromGameStart;
    game.Add([](plix::PlixSignalsContext& s) {
        s.Get<features::AdWatchedEvent>().Add().Id = shell::EAdId::Interstitial;
        s.Get<features::AdWatchedEvent>().Add().Id = shell::EAdId::AdMoney;
    });
    game.Step();
    EXPECT_FLOAT_EQ(game.Game().LastAdGameTime, static_cast<float>(before));
    EXPECT_FLOAT_EQ(game.Service<features::GameStatsService>().LastAdGameTime(), static_cast<float>(before));

    const shell::ModelsContext loaded = IdleLoopHarness::LoadText(game.SaveText());
    EXPECT_FLOAT_EQ(loaded.Game->LastAdGameTime, static_cast<float>(before));
}

}  // namespace
}  // namespace tapcast::root::test
