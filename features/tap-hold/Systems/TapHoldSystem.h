#pragma once
// The hold state machine and its battery. A hold drains the battery one tick per
// SecsBetweenTapInHold of game time (each tick pays tap income further down the group); when
// the finger lifts or the battery runs out the hold ends, and after HoldDelayBeforeRestore
// the battery restores one step per period. The UnlimitedHold supply keeps the battery from
// draining. A new hold may begin from the delay or from restoring while charge is left.

#include "features/tap-hold/Events/TapHoldInputEvent.h"
#include "features/tap-hold/Events/TapHoldRestoreEvent.h"
#include "features/tap-hold/Events/TapHoldTickEvent.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class ConfigMoney;
class SuppliesService;
class TapHoldService;
class UpgradesService;

class TapHoldSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    enum class EState { Restoring = 0, DelayBeforeRestoring = 1, Holding = 2 };

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    EState State() const { return _state; }

private:
    float GetNewMaxSecs() const;
    float GetNewRestoreSecsPerTick() const;

    void BeginHolding();
    void BeginDelay();
    void BeginRestoring();
    void HoldTick();
    void RestoreStep();
    void ResetTimer();

    plix::Pool<TapHoldInputEvent, plix::Consume> _tapHoldInputEvent{this};
    plix::Pool<UpgradePurchasedEvent, plix::Consume> _upgradePurchasedEvent{this};
    plix::Pool<shell::TapHoldStartedEvent, plix::Produce> _tapHoldStartedEvent{this};
    plix::Pool<shell::TapHoldEndedEvent, plix::Produce> _tapHoldEndedEvent{this};
    plix::Pool<TapHoldTickEvent, plix::Produce> _tapHoldTickEvent{this};
    plix::Pool<TapHoldRestoreEvent, plix::Produce> _tapHoldRestoreEvent{this};

    const ConfigMoney* _config = nullptr;
    TapHoldService* _tapHold = nullptr;
    UpgradesService* _upgrades = nullptr;
    SuppliesService* _supplies = nullptr;
    shell::ITimer* _timer = nullptr;

    EState _state = EState::Restoring;
    bool _shouldBeHolding = false;
    float _restoreSecsPerTick = 0;
};

}  // namespace tapcast::features
