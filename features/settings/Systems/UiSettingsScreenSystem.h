#pragma once
// Fills the settings screen: at init the version line ("v: " + the app's version + "\nab: " +
// the A/B mode's name) and the language rows; at every opening the three switches from the
// saved settings and the privacy buttons from the publisher SDK's answer, asked anew; while
// it is shown, the switch whose setting changed this frame. It runs right after the settings
// system, so a tap shows its new state in the same frame.

#include <functional>
#include <utility>

#include "features/settings/Events/SettingsOptionChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class SettingsService;
class UiSettingsScreen;

class UiSettingsScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // How the system reaches the screens, which live above the features; without one, or in
    // a scene without the screen, the system does nothing.
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    UiSettingsScreenSystem() = default;
    explicit UiSettingsScreenSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void SetSwitch(ESettingType type);

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<SettingsOptionChangedEvent, plix::Consume> _settingsOptionChangedEvent{this};

    ScreensAccess _screensAccess;
    SettingsService* _settingsService = nullptr;
    UiSettingsScreen* _settingsScreen = nullptr;
};

}  // namespace tapcast::features
