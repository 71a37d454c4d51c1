#pragma once
// The race icon on the bottom panel follows the race: shown while a race is offered, runs or
// waits for its result to be collected, hidden in the cooldown and before the first race; it
// shows the time until the start or the end, refreshed once a second of frame time, or the
// "!" badge once the race is decided.

#include "features/race/Events/RaceStateChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::ui {
class UiBotPanel;
}

namespace tapcast::features {

class ConfigRace;
class RaceService;

class UiRaceIconSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimerRefreshSecs = 1;

    UiRaceIconSystem() = default;
    // Without an access, or on a panel without the race icon, the system does nothing.
    explicit UiRaceIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateIconTimer();

    plix::Pool<RaceStateChangedEvent, plix::Consume> _stateChangedEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiBotPanel* _panel = nullptr;
    RaceService* _raceService = nullptr;
    const ConfigRace* _configRace = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    bool _shownRaceIcon = false;
    double _nextTimerUpdateTime = 0;
};

}  // namespace tapcast::features
