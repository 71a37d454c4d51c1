#pragma once
// The shipped game launched over its own scene and data with an ad network to talk to, as a
// device has, and what went wrong while it ran.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/console/PlixConsoleTab.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/console/Console.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/console/UiConsole.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root::test {

// What went wrong while a launch ran: the game log's errors (as the crash breadcrumbs got
// them) and the engine console's errors and exceptions (a system's throw in a frame lands
// there).
class Troubles {
public:
    std::vector<std::string> Of(const StartupLaunch& launch) const {
        std::vector<std::string> found;
        for (const std::string& crumb : launch.sdk.Breadcrumbs())
            if (crumb.starts_with("[Error]")) found.push_back(crumb);
        for (const platform::ConsoleMessage& m : console.Messages())
            if (m.kind == platform::ConsoleKind::Error || m.kind == platform::ConsoleKind::Exception)
                found.push_back(std::string(platform::ConsoleKindName(m.kind)) + ": " + m.text);
        return found;
    }

private:
    platform::ConsoleRecorder console;
};

// One launch with an ad network to talk to, as a device has.
struct ShippedLaunch {
    explicit ShippedLaunch(const std::filesystem::path& folder, std::function<void(GameStartup&)> configure = {},
                           ESettingsPreset preset = ESettingsPreset::Release, platform::SimulatedStore* store = nullptr)
        : launch(folder, std::move(configure), preset, store), ads(launch.host) {}
    ~ShippedLaunch() { launch.game.reset(); }  // the ads module leaves the network before it goes
    StartupLaunch launch;
    platform::SimulatedAdNetwork ads;
};

inline ::testing::AssertionResult Started(StartupLaunch& launch) {
    if (!launch.game->ModesError().empty()) return ::testing::AssertionFailure() << "modes: " << launch.game->ModesError();
    if (!launch.RunStartup()) return ::testing::AssertionFailure() << "start-up did not end";
    if (launch.startup->HasFailed()) return ::testing::AssertionFailure() << "start-up: " << launch.startup->Failure();
    return ::testing::AssertionSuccess();
}

inline void PlaySeconds(StartupLaunch& launch, double secs) {
    const double until = launch.host.Time() + secs;
    launch.host.StepUntil([&] { return launch.host.Time() >= until; }, static_cast<std::uint64_t>(secs * 120) + 10);
}

// Presses a scene button as a finger on it would.
inline void Click(platform::scene::Ref<ui::UiButton>& button) {
    ASSERT_NE(button.Get(), nullptr);
    button.Get()->OnClick().Invoke();
}

// Presses the debug console's button `label` on its page `page` (a debug-preset launch).
inline ::testing::AssertionResult ClickConsole(platform::scene::Scene& scene, std::string_view page, std::string_view label) {
    auto* console = scene.FindComponent<ui::UiConsole>(true);
    if (console == nullptr) return ::testing::AssertionFailure() << "no console in this build";
    const plix::PlixConsoleTabsHolder& tabs = console->Console().Tabs();
    for (std::size_t i = 0; i < tabs.TabCount(); ++i) {
        if (tabs.TabAt(i).Name != page) continue;
        const auto& tab = dynamic_cast<const plix::PlixConsoleTab&>(*tabs.TabAt(i).Page);
        for (std::size_t a = 0; a < tab.ActionCount(); ++a) {
            if (tab.ActionAt(a).Name != label) continue;
            tab.Click(a);
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "no console button " << label;
}

}  // namespace tapcast::root::test
