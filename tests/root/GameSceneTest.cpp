// The code-built scene as the start-up sees it: every scene-set piece reaches the game
// context, the world's area is loaded before Main starts, a restart builds nothing twice, and
// the scene takes its objects with it.

#include <gtest/gtest.h>

#include <string>

#include "features/audio/Services/AudioManager.h"
#include "features/gold/Services/GoldService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/models/ModelsContext.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/scaling/ScreenScaler.h"
#include "world/WorldContext.h"

namespace tapcast::root::test {
namespace {

// Runs the real start-up through StartupLaunch and compares what the game context hands out with
// the pieces the scene object owns. Each test makes its own launch over the fixture's folder and
// calls RunStartup before it reads the context or the panels. The restart and teardown tests
// measure by the scene's object count, so a duplicate or a leftover shows as a changed number.
class GameSceneTest : public ::testing::Test {
protected:
    // Outlives the launch, which is a local of the test body; gtest makes a new fixture for each
    // test, so no saved game carries over.
    tapcast::testing::TempDir dir;
};

TEST_F(GameSceneTest, TheStartedGameReachesEveryScenePieceThroughItsContext) {
    StartupLaunch launch(dir.path());
    ASSERT_TRUE(launch.game->ModesError().empty()) << launch.game->ModesError();
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    GameContext& context = launch.startup->Context();
    GameScene& game = *launch.game;

    // Addresses are compared here and below, so a second instance with equal contents would not
    // pass.
    EXPECT_EQ(&context.ScreenHelper(), static_cast<ui::IScreenHelper*>(&game.ScreenScaler()));
    EXPECT_GT(game.ScreenScaler().ScreenSize().x, 0);  // scaled at start-up
    // Must stop the test when the world is null, because the next lines dereference it.
    ASSERT_NE(game.World(), nullptr) << game.WorldError();
    EXPECT_EQ(&context.World(), game.World());
    EXPECT_TRUE(game.World()->Stuffs.Require().IsInited());
    EXPECT_TRUE(game.World()->Stuffs.Require().TryLoadPended());  // nothing left loading at Main
    EXPECT_EQ(&context.AudioManager(), &game.Audio());
    EXPECT_EQ(&context.Ui(), &game.Ui());
    EXPECT_EQ(&context.Ui().MainPanels(), &game.MainPanels());
    EXPECT_NO_THROW((void)context.VibrationManager());
    EXPECT_NO_THROW((void)context.LocalizationNarrative());
    EXPECT_NO_THROW((void)context.PaymentsManager());
}

TEST_F(GameSceneTest, ARestartInitialisesTheSameSceneObjectsWithoutAddingAny) {
    StartupLaunch launch(dir.path());
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    launch.host.StepFrames(5);
    const std::size_t objects = launch.scene.ObjectCount();

    // The baseline stays the one from before the first restart: one extra object per restart would
    // read as objects + 1, then objects + 2.
    for (int restart = 0; restart < 2; ++restart) {
        bool done = false;
        launch.startup->Context().GameRestart()([&] { done = true; });
        ASSERT_TRUE(launch.host.StepUntil([&] { return done; }, 600)) << restart;
        launch.host.StepFrames(5);
        EXPECT_EQ(launch.scene.ObjectCount(), objects) << "after restart " << restart;
        EXPECT_TRUE(launch.game->World()->Stuffs.Require().IsInited());
    }
}

TEST_F(GameSceneTest, TheSceneTakesItsObjectsWithIt) {
    StartupLaunch launch(dir.path());
    const std::size_t before = launch.scene.ObjectCount();
    ASSERT_TRUE(launch.RunStartup());
    // The order matters: the game is destroyed, the scene frees what was destroyed, and only then
    // is the count read.
    launch.game.reset();
    launch.scene.FreeDestroyed();
    EXPECT_EQ(launch.scene.ObjectCount(), 0u);
    // Without this, the zero above would also hold for a scene that never had objects.
    EXPECT_GT(before, 0u);
}

TEST_F(GameSceneTest, TheTopPanelCountersShowTheBalancesOnceMainRuns) {
    StartupLaunch launch(dir.path());
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    if (!launch.startup->SystemsRegistry().IsRegistered("UiTopPanelSystem")) GTEST_SKIP() << "no top panel system yet";
    GameContext& context = launch.startup->Context();
    context.Services().Get<features::GoldService>().Change(42, shell::ESource::QA,
                                                            context.PlixSignals().Get<shell::GoldChangedEvent>());
    // The text is compared once, without waiting, so these frames must be enough for the counter
    // to reach its final value.
    launch.host.StepFrames(120);
    const ui::UiTopPanel& top = launch.game->MainPanels().TopPanel.Require();
    // The parameter's type is generic, so the member template call needs the template keyword to
    // parse.
    const auto text = [](const auto& numb) { return numb.Require().Owner().template GetComponent<platform::scene::Label>()->Text(); };
    EXPECT_EQ(text(top.GoldText._goldNumb), "42");
    EXPECT_FALSE(text(top.MoneyText._moneyNumb).empty());
}

}  // namespace
}  // namespace tapcast::root::test
