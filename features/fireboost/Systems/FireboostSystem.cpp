/*
 * Drives the fireboost through Stop, Going and Pause, one step per Run, and announces changes
 * between going and not going with an event that the HUD and screen systems consume. The seconds
 * and multiplier live in FireboostService, while elapsed time comes from a timer that is emptied
 * on every read. Each state takes the start commands first, so none is missed whatever the state.
 */
#include "features/fireboost/Systems/FireboostSystem.h"

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

using EState = FireboostService::EState;

void FireboostSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _fireboost = &services.Get<FireboostService>();
    _narrative = &services.Get<NarrativeService>();
    const ConfigAdOffers* adOffers = context.Configs().AdOffers.get();
    // Without a config the threshold is 0, so a narrative scene pauses the fireboost and does not
    // end it.
    _minSecsToPause = adOffers != nullptr ? adOffers->FireboostMinSecsToPause : 0;
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline();
}

void FireboostSystem::Run() {
    switch (_fireboost->State()) {
        case EState::Pause:
            // Taken before the narrative check, so seconds granted during a scene are kept for the
            // resume.
            TakeStartCommands();
            if (_narrative->IsGoing()) return;
            _fireboost->SetState(EState::Going);
            _timer->PopAndReset();  // paused time does not count
            Changed(true);
            return;
        case EState::Going: {
            // Commands come before the countdown, so an extension can save a fireboost about to
            // end: 1 second left plus 30, minus a step of 2, leaves 29 and it keeps going.
            TakeStartCommands();
            const auto delta = static_cast<float>(_timer->PopAndReset());
            if (_fireboost->TryPopSecsLeft(delta)) {
                _fireboost->SetState(EState::Stop);
                _fireboost->ResetMult();
                Changed(false);
            } else if (_narrative->IsGoing()) {
                if (_fireboost->CurrentSecsLeft() >= _minSecsToPause) {
                    _fireboost->SetState(EState::Pause);
                } else {
                    _fireboost->SetState(EState::Stop);
                    _fireboost->SetCurrentSecsLeft(0);
                    // SetOrExtend keeps the highest multiplier, so one left over here would carry
                    // into the next fireboost.
                    _fireboost->ResetMult();
                }
                Changed(false);
            }
            return;
        }
        case EState::Stop:
            if (TakeStartCommands() || !_startupSwitchEndedEvent->IsEmpty()) Start();
            return;
    }
}

bool FireboostSystem::TakeStartCommands() {
    if (_startCmd->IsEmpty()) return false;
    for (const FireboostStartCmd& cmd : _startCmd) _fireboost->SetOrExtend(cmd.Duration, cmd.Mult);
    return true;
}

void FireboostSystem::Start() {
    if (!(_fireboost->CurrentSecsLeft() > 0)) {
        _fireboost->ResetMult();
        return;
    }
    // Whatever gathered while stopped, time away at a cold start included, does not count.
    _timer->PopAndReset();
    // No event here: going was not announced yet, and the Pause branch of Run does that once the
    // scene is over.
    if (_narrative->IsGoing()) {
        _fireboost->SetState(EState::Pause);
        return;
    }
    _fireboost->SetState(EState::Going);
    Changed(true);
}

void FireboostSystem::Changed(bool isGoing) { _stateChangedEvent->Add().IsGoing = isGoing; }

}  // namespace tapcast::features
