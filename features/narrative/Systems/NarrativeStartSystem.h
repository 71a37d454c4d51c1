#pragma once
// Opens a scene: takes the start command, marks the scene as playing, shows the narrative
// screen, waits for a running equipment switch to end, closes the curtains, loads the scene's
// persons and props behind them, then opens the curtains while the borders slide in and the
// world zooms in, and announces the set-up scene. Each run goes from state to state until a
// wait that is not over.
//
// A scene that cannot load (its id unknown, or a reference that keeps failing) is released
// behind the closed curtains and handed to the end system at once, so its locks never hold the
// game for good.

#include <utility>

#include "features/narrative/Commands/NarrativeEndCmd.h"
#include "features/narrative/Commands/NarrativeStartCmd.h"
#include "features/narrative/Events/NarrativeSetupEvent.h"
#include "features/narrative/Systems/NarrativeScreenAccess.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "game/shell/signals/WorldStuffSwitchEndedEvent.h"
#include "game/shell/signals/WorldStuffSwitchStartedEvent.h"

namespace tapcast::world {
class WorldNarrative;
}

namespace tapcast::features {

class NarrativeService;

class NarrativeStartSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    enum class EState {
        WaitShowCmd = 0,
        WaitScreenShown = 1,
        WaitSwitchingEnd = 2,
        ShowCurtains = 3,
        WaitCurtainsShown = 4,
        StartLoading = 5,
        WaitLoadingDone = 6,
        HideCurtains = 7,
        WaitCurtainsHidden = 8,
    };

    explicit NarrativeStartSystem(NarrativeScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    EState State() const { return _state; }

private:
    // False when the run must end here (a wait that is not over).
    bool Step(double now);
    void AbandonLoading(const char* why);

    plix::Pool<NarrativeStartCmd, plix::Consume> _startCmd{this};
    plix::Pool<shell::WorldStuffSwitchStartedEvent, plix::Consume> _switchStartedEvent{this};
    plix::Pool<shell::WorldStuffSwitchEndedEvent, plix::Consume> _switchEndedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::NarrativeStartedEvent, plix::Produce> _startedEvent{this};
    plix::Pool<NarrativeSetupEvent, plix::Produce> _setupEvent{this};
    plix::Pool<NarrativeEndCmd, plix::Produce> _endCmd{this};

    NarrativeScreensAccess _screensAccess;
    NarrativeService* _narrativeService = nullptr;
    UiNarrativeScreen* _uiNarrative = nullptr;
    world::WorldNarrative* _worldNarrative = nullptr;
    EState _state = EState::WaitShowCmd;
    double _timerEndTime = 0;
    bool _isSwitching = false;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
