#include "features/subscribers/Systems/SubsGenSystem.h"

#include <stdexcept>

#include "features/narrative/Services/NarrativeService.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/subscribers/Services/SubsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void SubsGenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Subs.get();
    if (_config == nullptr) throw std::logic_error("SubsGenSystem needs ConfigSubs");
    shell::ServicesContext& services = context.Services();
    _subs = &services.Get<SubsService>();
    _narrative = &services.Get<NarrativeService>();
    _game = &*services.Models().Game;
    _timer = &services.Get<shell::TimeService>().CreateTimerWithoutOffline(_config->SecsBetweenTicks);
    _isFirstSceneComplete = _game->NarrativeSceneIdx > 0;
    _state = EState::WaitStartupSwitch;
}

void SubsGenSystem::Run() {
    switch (_state) {
        case EState::WaitStartupSwitch:
            if (_startupSwitchEndedEvent->IsEmpty()) return;
            _timer->PopAndReset();
            _state = IsFirstSceneAhead() ? EState::WaitFirstScene : EState::Ticking;
            return;
        case EState::WaitFirstScene:
            if (_game->NarrativeSceneIdx < 1) return;
            _isFirstSceneComplete = true;
            _timer->PopAndReset();
            _state = EState::Ticking;
            return;
        case EState::Ticking:
            Tick();
            return;
    }
}

// The wait holds only while the first scene can still play: with the narrative off, the first
// scene completed, or no scene at all to start, there is nothing to wait for.
bool SubsGenSystem::IsFirstSceneAhead() const {
    return _narrative->IsNarrativeOn() && !_isFirstSceneComplete && !_narrative->IsNoScenesLeft();
}

void SubsGenSystem::Tick() {
    if (!_timer->IsTargetDelayPassed()) return;
    float sum = 0;
    while (_timer->TryPopTargetDelay()) {
        // The count changes only at the end of the run, so one answer holds for every tick.
        if (_subs->IsStageFull() && !_config->SkipFilledStages) return;
        sum += _subs->GetDeltaPerTick();
    }
    _subs->Change(sum, false, *_subsChangedEvent);
}

}  // namespace tapcast::features
