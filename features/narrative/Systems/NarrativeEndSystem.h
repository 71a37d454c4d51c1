#pragma once
// Closes a scene: takes the end command, closes the curtains, releases the scene's persons
// and props behind them, opens the curtains while the borders slide out and the world zooms
// out, hides the narrative screen, then announces the end, raises the configured items for
// free (applied in the next frame) and completes the scene in the narrative service. Several
// end commands in one frame count once.

#include <utility>

#include "features/narrative/Commands/NarrativeEndCmd.h"
#include "features/narrative/Events/NarrativeReleaseEvent.h"
#include "features/narrative/Systems/NarrativeScreenAccess.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/signals/NarrativeEndedEvent.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::world {
class WorldNarrative;
}

namespace tapcast::features {

class ConfigNarrative;
class NarrativeService;

class NarrativeEndSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    enum class EState {
        WaitHideCmd = 0,
        ShowCurtains = 1,
        WaitCurtainsShown = 2,
        HideCurtains = 3,
        WaitCurtainsHidden = 4,
        WaitScreenHidden = 5,
    };

    explicit NarrativeEndSystem(NarrativeScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    EState State() const { return _state; }

private:
    bool Step(double now);
    // The free raises configured after scene `sceneIdx` (0-based), for the next frame.
    void ManualUpStuffs(int sceneIdx);
    void ManualUpStuff(shell::EStuffId id, int targetLvl);

    plix::Pool<NarrativeEndCmd, plix::Consume> _endCmd{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};
    plix::Pool<NarrativeReleaseEvent, plix::Produce> _releaseEvent{this};
    plix::Pool<shell::NarrativeEndedEvent, plix::Produce> _endedEvent{this};
    plix::Pool<StuffPurchaseFreeCmd, plix::ProduceNextFrame> _purchaseFreeCmd{this};

    NarrativeScreensAccess _screensAccess;
    const ConfigNarrative* _configNarrative = nullptr;
    NarrativeService* _narrativeService = nullptr;
    UiNarrativeScreen* _uiNarrative = nullptr;
    world::WorldNarrative* _worldNarrative = nullptr;
    EState _state = EState::WaitHideCmd;
    double _timerEndTime = 0;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
