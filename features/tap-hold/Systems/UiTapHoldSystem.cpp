/*
 * Relays the hold's events to the bar and the world effect, both resolved once in Init and kept as
 * raw pointers, so they must stay alive while the system runs. Start is handled before end, so if
 * both arrive in one run the effect finishes hidden.
 */
#include "features/tap-hold/Systems/UiTapHoldSystem.h"

#include <stdexcept>
#include <utility>

#include "features/tap-hold/UI/UiTapHoldBar.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "world/WorldContext.h"
#include "world/taphold/WorldTapHold.h"

namespace tapcast::features {

UiTapHoldSystem::UiTapHoldSystem(BarAccess bar) : _barAccess(std::move(bar)) {
    if (!_barAccess) throw std::invalid_argument("UiTapHoldSystem needs the hold bar");
}

void UiTapHoldSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _bar = &_barAccess(context);
    _effect = &context.World().TapHold.Require();
}

void UiTapHoldSystem::Run() {
    if (!_tapHoldStartedEvent->IsEmpty()) {
        _bar->StartHoldAnim();
        _effect->Show();
    }
    if (!_tapHoldEndedEvent->IsEmpty()) {
        _bar->EndHoldAnim();
        _effect->Hide();
    }
    // With several ratios in one run, the last one set stays on the bar.
    for (const TapHoldTickEvent& e : _tapHoldTickEvent) _bar->Set(e.HoldRatio);
    for (const TapHoldRestoreEvent& e : _tapHoldRestoreEvent) _bar->Set(e.HoldRatio);
}

}  // namespace tapcast::features
