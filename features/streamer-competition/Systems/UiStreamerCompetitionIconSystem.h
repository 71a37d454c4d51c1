#pragma once
// The competition's bottom-panel icon: shown while a competition is offered, runs or waits
// for its claim, hidden before the first one and in the cooldown; its time redrawn once a
// second of frame time and its place at each place event.

#include "features/streamer-competition/Events/CompetitionPlayerPositionChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionStateChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ECompetitionState.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::ui {
class UiBotPanel;
}

namespace tapcast::features {

class ConfigStreamerCompetition;
class StreamerCompetitionService;
class UiStreamerCompetitionIcon;

class UiStreamerCompetitionIconSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimerRefreshSecs = 1;

    UiStreamerCompetitionIconSystem() = default;
    // Without an access, or on a panel without the competition icon, the system does nothing.
    explicit UiStreamerCompetitionIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
        : _mainPanels(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void HandleCompetitionStateChange(shell::ECompetitionState newState);
    void UpdateIconData();
    void UpdateIconPosition(int position);
    UiStreamerCompetitionIcon* Icon() const;

    plix::Pool<CompetitionStateChangedEvent, plix::Consume> _stateChangedEvent{this};
    plix::Pool<CompetitionPlayerPositionChangedEvent, plix::Consume> _positionChangedEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiBotPanel* _panel = nullptr;
    StreamerCompetitionService* _service = nullptr;
    const ConfigStreamerCompetition* _config = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    bool _shownCompetitionIcon = false;
    double _nextTimerUpdateTime = 0;
};

}  // namespace tapcast::features
