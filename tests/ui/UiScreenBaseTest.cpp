// The screen base: its set-up, the order of hooks and canvases on show and hide, and a
// screen shown and hidden by the screen manager through the screens map.

#include "ui/screens/UiScreenBase.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/systems/PlixInjector.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/ui/ScreensTestSupport.h"
#include "tests/ui/UiScreenBaseTestSupport.h"
#include "ui/screens/UiScreensMap.h"

namespace tapcast::ui {
namespace {

using ::testing::ElementsAre;

// Two separate types are needed because screens are told apart by their C++ type, through
// ScreenType::Of; two objects of one class would share a key.
class UiShopScreen final : public test::LoggingScreen {};
class UiRaceScreen final : public test::LoggingScreen {};

class UiScreenBaseTest : public ::testing::Test {
protected:
    UiScreenBaseTest() : scene(host) {}

    // Builds an object with a canvas and a screen, and hands the canvas to the screen twice: once
    // for its log and once for the shower that switches it. Init is left to the caller, so a test
    // can change the object first.
    template <class T>
    T& MakeScreen(const char* name) {
        platform::scene::SceneObject& object = scene.CreateUiObject(name);
        platform::scene::Canvas& canvas = object.AddComponent<platform::scene::Canvas>();
        T& screen = object.template AddComponent<T>();
        screen.canvas = &canvas;
        screen.Shower().AddCanvas(canvas);
        return screen;
    }

    // Declared before the scene, which is constructed from it and must be destroyed first.
    platform::FrameHost host;
    platform::scene::Scene scene;
    test::FakeContextForUi context;
};

TEST_F(UiScreenBaseTest, InitHidesTheCanvasesActivatesTheObjectAndThenSetsUpTheScreen) {
    UiShopScreen& screen = MakeScreen<UiShopScreen>("shop");
    screen.Owner().SetActive(false);
    screen.Init(context);
    EXPECT_TRUE(screen.Owner().ActiveSelf());
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(screen.canvas->Enabled());
    EXPECT_EQ(screen.initContext, &context);
    // The log entry is written inside InitScreen, so it proves the canvas was already off at that
    // point and not just after Init returned.
    EXPECT_THAT(screen.log, ElementsAre("InitScreen canvas off hidden"));
    EXPECT_EQ(screen.Mode(), shell::EScreenMode::Popup);
    screen.SetMode(shell::EScreenMode::Fullscreen);
    EXPECT_EQ(screen.Mode(), shell::EScreenMode::Fullscreen);
}

// Each log entry holds the state from before the switch: the canvas is still off in OnPreShow and
// still on in OnPreHide. A hook that relies on a visible canvas would fail in OnPreShow.
TEST_F(UiScreenBaseTest, TheHooksRunBeforeTheCanvasesSwitch) {
    UiShopScreen& screen = MakeScreen<UiShopScreen>("shop");
    screen.Init(context);
    screen.Show();
    EXPECT_TRUE(screen.IsShown());
    EXPECT_TRUE(screen.canvas->Enabled());
    screen.Hide();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(screen.canvas->Enabled());
    // Hiding turns off the canvas and leaves the object active.
    EXPECT_TRUE(screen.Owner().ActiveSelf());
    screen.Free();
    EXPECT_THAT(screen.log, ElementsAre("InitScreen canvas off hidden", "OnPreShow canvas off hidden",
                                        "OnPreHide canvas on shown", "FreeScreen canvas off hidden"));
}

TEST_F(UiScreenBaseTest, TheManagerShowsAndReplacesScreensFoundInTheMap) {
    UiShopScreen& shop = MakeScreen<UiShopScreen>("shop");
    UiRaceScreen& race = MakeScreen<UiRaceScreen>("race");
    UiScreensMap map;
    map.Register(shop);
    map.Register(race);
    shop.Init(context);
    race.Init(context);

    test::ScreensHarness harness;
    // The lambda returns the map by reference, so the map must outlive the manager; it is declared
    // earlier for that.
    UiScreensSystem manager([&map](shell::IContextForSystems&) -> IScreensLookup& { return map; });
    // Injection gives the manager its signals and comes before Init and the first Run.
    plix::PlixInjector(harness.signals).Inject(manager);
    manager.Init(*harness.context);

    // Queues a command only; nothing changes on screen until the next Run.
    auto show = [&](shell::ScreenType type) { harness.signals.Get<shell::ScreenShowCmd>().Add().ScreenType = type; };
    show(shell::ScreenType::Of<UiShopScreen>());
    manager.Run();
    EXPECT_TRUE(shop.IsShown());
    EXPECT_TRUE(shop.canvas->Enabled());

    // No hide command is sent for the shop: showing the race is enough to replace it.
    show(shell::ScreenType::Of<UiRaceScreen>());
    manager.Run();
    EXPECT_FALSE(shop.IsShown());
    EXPECT_FALSE(shop.canvas->Enabled());
    EXPECT_TRUE(race.IsShown());
    EXPECT_EQ(harness.Service().ShownScreenType(), shell::ScreenType::Of<UiRaceScreen>());
}

}  // namespace
}  // namespace tapcast::ui
