#pragma once
// What an item's next purchase can do and what stops it, as flags.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

PLIX_ENUM(EStuffPurchasingState, int32_t,
          None = 0, PurchasePossible = 1, AdPurchase = 2, InitialLock = 4, AreaLock = 8, NeighbourLock = 16,
          NarrativeLock = 32, MaxLevel = 64, DelayedUpgrade = 128)

// Flag operations of EStuffPurchasingState.
struct Extension {
    // Every bit of flag is set (so any state has None).
    static constexpr bool Has(EStuffPurchasingState state, EStuffPurchasingState flag) {
        return (static_cast<int32_t>(state) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
    }
    static constexpr void Append(EStuffPurchasingState& state, EStuffPurchasingState flag) {
        state = static_cast<EStuffPurchasingState>(static_cast<int32_t>(state) | static_cast<int32_t>(flag));
    }
    static constexpr void Remove(EStuffPurchasingState& state, EStuffPurchasingState flag) {
        state = static_cast<EStuffPurchasingState>(static_cast<int32_t>(state) & ~static_cast<int32_t>(flag));
    }
};

// What the next purchase of an item buys.
struct StuffPurchasingStateDTO {
    EStuffPurchasingState State = EStuffPurchasingState::None;
    int LevelsCount = 0;      // levels the next purchase buys
    float LevelsCost = 0;     // its price, or the next step's price when nothing can be bought
    int LevelsCountToNextTier = 0;

    friend bool operator==(const StuffPurchasingStateDTO&, const StuffPurchasingStateDTO&) = default;
};

}  // namespace tapcast::features
