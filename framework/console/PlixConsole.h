#pragma once
// The debug console of QA builds, without its scene: the tabs with their pages ("Logs",
// "Notifications" and the action pages the QA set-up adds), the hot keys and the window's
// open state. A scene view (ui/console) shows it and feeds it the frame's input.
//
//   auto console = PlixConsole::CreateIfQa(settings.IsQA);   // null outside QA builds
//   console->Init();
//   console->AddTab("Actions").AddAction("Next area", "A", [&] { ... });
//   console->TabNotifications().SetGenerationFunc([&] { return service.GenerateQaConsoleNotifications(); });

#include <memory>
#include <string>

#include "framework/console/PlixConsoleHotKeysHandler.h"
#include "framework/console/PlixConsoleSettings.h"
#include "framework/console/PlixConsoleTab.h"
#include "framework/console/PlixConsoleTabLogs.h"
#include "framework/console/PlixConsoleTabNotifications.h"
#include "framework/console/PlixConsoleTabsHolder.h"
#include "framework/events/PlixEvent.h"

namespace tapcast::platform::scene {
class Input;
}

namespace plix {

class PlixConsole {
public:
    static constexpr const char* LOGS_TAB = "Logs";
    static constexpr const char* NOTIFICATIONS_TAB = "Notifications";

    // Nothing at all unless this is a QA build.
    static std::unique_ptr<PlixConsole> CreateIfQa(bool isQa, PlixConsoleSettings settings = {});

    explicit PlixConsole(PlixConsoleSettings settings = {});
    PlixConsole(const PlixConsole&) = delete;
    PlixConsole& operator=(const PlixConsole&) = delete;

    // Hands the hot keys and button size to the tabs, sets up the logs page, adds the "Logs"
    // and "Notifications" tabs, and shows the console. Once: later calls do nothing.
    void Init();
    bool IsInited() const { return inited_; }

    // A new action page. Throws std::logic_error before Init.
    PlixConsoleTab& AddTab(std::string tabName) { return tabs_.AddTab(std::move(tabName)); }
    PlixConsoleTabNotifications& TabNotifications() { return notifications_; }
    PlixConsoleTabLogs& TabLogs() { return logs_; }
    PlixConsoleTabsHolder& Tabs() { return tabs_; }
    PlixConsoleHotKeysHandler& HotKeys() { return hotKeys_; }
    const PlixConsoleSettings& Settings() const { return settings_; }

    // The window the open button toggles.
    bool IsWindowOpen() const { return windowOpen_; }
    void SetWindowOpen(bool open);
    void ToggleWindow() { SetWindowOpen(!windowOpen_); }

    // Once a frame while shown: the hot keys of the keys down in this frame.
    void Update(const tapcast::platform::scene::Input& input) const;

    PlixEvent<> EvInited;
    PlixEvent<bool> EvWindowChanged;

private:
    PlixConsoleSettings settings_;
    // Pages before the holder that points at them.
    PlixConsoleTabLogs logs_;
    PlixConsoleTabNotifications notifications_;
    PlixConsoleHotKeysHandler hotKeys_;
    PlixConsoleTabsHolder tabs_;
    bool windowOpen_ = false;
    bool inited_ = false;
};

}  // namespace plix
