/*
 * Runs the hold as a three-state machine over one timer, which is reset at each state change and
 * each step. A run first takes in upgrades and input, then evaluates the current state, so a
 * purchase or a lifted finger counts in the same run. The battery is kept in TapHoldService as
 * seconds used: HoldTick raises it, RestoreStep lowers it, and both publish the resulting ratio.
 */
#include "features/tap-hold/Systems/TapHoldSystem.h"

#include <algorithm>
#include <stdexcept>

#include "features/money/Configs/ConfigMoney.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void TapHoldSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _config = context.Configs().Money.get();
    if (_config == nullptr) throw std::logic_error("TapHoldSystem: the mode has no ConfigMoney");
    _tapHold = &services.Get<TapHoldService>();
    _upgrades = &services.Get<UpgradesService>();
    _supplies = &services.Get<SuppliesService>();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithoutOffline();

    _tapHold->MaxSecs = GetNewMaxSecs();
    _restoreSecsPerTick = GetNewRestoreSecsPerTick();
}

float TapHoldSystem::GetNewMaxSecs() const {
    return _config->HoldDurationMax * _upgrades->GetValue(shell::EUpgradeId::HoldMax);
}

// One step gives back a hold period scaled by two factors: with HoldRestoreFasterThanSpendK at 2,
// a period of 0.1 s and an upgrade value of 1.5, that is 0.3 battery seconds.
float TapHoldSystem::GetNewRestoreSecsPerTick() const {
    return (_config->HoldRestoreFasterThanSpendK * _config->SecsBetweenTapInHold) *
           _upgrades->GetValue(shell::EUpgradeId::HoldRestore);
}

void TapHoldSystem::Run() {
    // Both derived values are cached, so each is recomputed when its own upgrade is bought.
    // CurrSecs is left alone, so a larger HoldMax adds charge at once.
    for (const UpgradePurchasedEvent& e : _upgradePurchasedEvent) {
        if (e.Id == shell::EUpgradeId::HoldRestore) _restoreSecsPerTick = GetNewRestoreSecsPerTick();
        if (e.Id == shell::EUpgradeId::HoldMax) _tapHold->MaxSecs = GetNewMaxSecs();
    }
    for (const TapHoldInputEvent& e : _tapHoldInputEvent) _shouldBeHolding = e.IsHolding;

    const double secs = _timer->Secs();
    // With the finger kept down on an empty battery this stays false through the delay; once a
    // restore step frees some charge, the next run begins a new hold.
    const bool canHold = _shouldBeHolding && _tapHold->CurrSecs < _tapHold->MaxSecs;
    switch (_state) {
        case EState::Restoring:
            if (canHold) {
                BeginHolding();
            } else if (_tapHold->CurrSecs <= 0) {
                // full: nothing to restore
            } else if (secs >= _config->SecsBetweenTapInHold) {
                ResetTimer();
                RestoreStep();
            }
            break;
        case EState::DelayBeforeRestoring:
            if (canHold)
                BeginHolding();
            else if (secs >= _config->HoldDelayBeforeRestore)
                BeginRestoring();
            break;
        case EState::Holding:
            // A run that ends the hold adds no tick. The tick that empties the battery is still
            // published, and the hold ends on the following run.
            if (!_shouldBeHolding) {
                _tapHoldEndedEvent->Add();
                BeginDelay();
            } else if (_tapHold->CurrSecs >= _tapHold->MaxSecs) {
                _tapHoldEndedEvent->Add();
                _tapHold->CurrSecs = _tapHold->MaxSecs;
                BeginDelay();
            } else if (secs >= _config->SecsBetweenTapInHold) {
                ResetTimer();
                HoldTick();
            }
            break;
    }
}

void TapHoldSystem::BeginHolding() {
    ResetTimer();
    _state = EState::Holding;
    _tapHoldStartedEvent->Add();
    // The first tick comes at once rather than a period later, so even a brief hold yields one.
    HoldTick();
}

void TapHoldSystem::BeginDelay() {
    ResetTimer();
    _state = EState::DelayBeforeRestoring;
}

void TapHoldSystem::BeginRestoring() {
    ResetTimer();
    _state = EState::Restoring;
    RestoreStep();
}

void TapHoldSystem::HoldTick() {
    if (!_supplies->IsGoing(shell::ESupplyId::UnlimitedHold)) {
        _tapHold->CurrSecs += _config->SecsBetweenTapInHold * _config->BatteryDrainSpeedMultiplier;
        // The cap keeps an overshooting tick from pushing the ratio past 1: 0.95 of 1 used plus
        // 0.1 ends at 1, not 1.05.
        if (_tapHold->CurrSecs > _tapHold->MaxSecs) _tapHold->CurrSecs = _tapHold->MaxSecs;
    }
    _tapHoldTickEvent->Add().HoldRatio = _tapHold->Ratio();
}

void TapHoldSystem::RestoreStep() {
    _tapHold->CurrSecs = std::max(_tapHold->CurrSecs - _restoreSecsPerTick, 0.0f);
    _tapHoldRestoreEvent->Add().HoldRatio = _tapHold->Ratio();
}

// The part of the frame beyond the period is dropped, so ticks come at most once a run.
void TapHoldSystem::ResetTimer() { _timer->PopAndReset(); }

}  // namespace tapcast::features
