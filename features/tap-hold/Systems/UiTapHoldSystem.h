#pragma once
// Drives the top panel's battery bar and the particles under the finger from the hold's
// events: the swell and the particles at a hold's start, the squash and their stop at its
// end, and the bar's fill at every tick and restore step.

#include <functional>

#include "features/tap-hold/Events/TapHoldRestoreEvent.h"
#include "features/tap-hold/Events/TapHoldTickEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"

namespace tapcast::shell {
class IContextForSystems;
}
namespace tapcast::world {
class WorldTapHold;
}

namespace tapcast::features {

class UiTapHoldBar;

class UiTapHoldSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Where the bar lives: the UI context sits above the features, so the composition root
    // says how to reach it.
    using BarAccess = std::function<UiTapHoldBar&(shell::IContextForSystems&)>;

    // Throws std::invalid_argument without an access.
    explicit UiTapHoldSystem(BarAccess bar);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::TapHoldStartedEvent, plix::Consume> _tapHoldStartedEvent{this};
    plix::Pool<shell::TapHoldEndedEvent, plix::Consume> _tapHoldEndedEvent{this};
    plix::Pool<TapHoldTickEvent, plix::Consume> _tapHoldTickEvent{this};
    plix::Pool<TapHoldRestoreEvent, plix::Consume> _tapHoldRestoreEvent{this};

    BarAccess _barAccess;
    UiTapHoldBar* _bar = nullptr;
    world::WorldTapHold* _effect = nullptr;
};

}  // namespace tapcast::features
