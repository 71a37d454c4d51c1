#pragma once
// Choices of the players that the playthroughs simulate.

#include <optional>

#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {

// The cheapest step the purchasing state allows now, if any (an unlock, its whole first tier,
// counts as one step).
inline std::optional<shell::EStuffId> CheapestStuffStep(IdleLoopHarness& game) {
    std::optional<shell::EStuffId> best;
    float bestCost = 0;
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
        const auto id = static_cast<shell::EStuffId>(i);
        const features::StuffPurchasingStateDTO s = game.Purchasing().GetStuffPurchasingState(id);
        if (!features::Extension::Has(s.State, features::EStuffPurchasingState::PurchasePossible)) continue;
        if (!best || s.LevelsCost < bestCost) {
            best = id;
            bestCost = s.LevelsCost;
        }
    }
    return best;
}

}  // namespace tapcast::root::test
