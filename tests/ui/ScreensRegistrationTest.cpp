/*
 * Checks that registering the UI screens lets a systems registry create screen managers by name,
 * and that a manager cannot be set up without a way to find its screens. The managers made here
 * share the harness's signals, services and fake screens, and are injected before Init and Run.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/startup/RegisterShellStartup.h"
#include "tests/ui/ScreensTestSupport.h"
#include "ui/screens/RegisterUiScreens.h"

namespace tapcast::ui {
namespace {

constexpr std::array<std::string_view, 3> kNames = {"UiScreensSystem", "GameBackupSavesSystem",
                                                    "GameStartupSwitchSystem"};

TEST(ScreensRegistrationTest, EachGroupGetsItsOwnManagerOverTheGivenScreens) {
    test::ScreensHarness harness;
    shell::SystemsRegistry registry({kNames});
    RegisterUiScreens(registry, [&](shell::IContextForSystems&) -> IScreensLookup& { return harness.screens; });
    shell::RegisterShellStartup(registry);
    EXPECT_TRUE(registry.MissingNames().empty());

    auto main = registry.Create("UiScreensSystem");
    auto restart = registry.Create("UiScreensSystem");
    EXPECT_NE(main.get(), restart.get());
    // Signals are injected before Init, the order the harness's MakeManager uses too. The casts
    // are to references, so a system lacking the interface throws std::bad_cast and fails the
    // test.
    for (auto* system : {main.get(), restart.get()}) {
        plix::PlixInjector(harness.signals).Inject(*system);
        dynamic_cast<plix::IPlixInitSystem&>(*system).Init(*harness.context);
    }
    harness.Show('A');
    // The show command waits in the shared signals until a manager runs. Running one is enough to
    // show the screen.
    dynamic_cast<plix::IPlixRunSystem&>(*main).Run();
    EXPECT_EQ(harness.Shown(), 'A');
    EXPECT_TRUE(harness.screens.Screen('A').IsShown());
}

TEST(ScreensRegistrationTest, AManagerWithoutScreensIsRefused) {
    shell::SystemsRegistry registry({kNames});
    EXPECT_THROW(RegisterUiScreens(registry, nullptr), std::invalid_argument);
    EXPECT_THROW(UiScreensSystem(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace tapcast::ui
