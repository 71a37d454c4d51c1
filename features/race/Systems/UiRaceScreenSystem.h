#pragma once
// Keeps the race popup on the race's phase: the layout of the current state when the popup
// shows and at every state change, and the popup closed when the race goes into its cooldown.

#include <functional>
#include <utility>

#include "features/race/Events/RaceStateChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class ConfigRace;
class RaceService;
class UiRaceScreen;

class UiRaceScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // How the system reaches the screens; without one, or in a scene without the popup, it
    // does nothing.
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    UiRaceScreenSystem() = default;
    explicit UiRaceScreenSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<RaceStateChangedEvent, plix::Consume> _stateChangedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    ScreensAccess _screensAccess;
    UiRaceScreen* _screen = nullptr;
    RaceService* _raceService = nullptr;
    const ConfigRace* _configRace = nullptr;
};

}  // namespace tapcast::features
