#pragma once
// Scrolls the extended shop: to its top, to the gold packs (a supply the gold did not pay for)
// or to the free gifts. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::features {

namespace donate_shop {
PLIX_ENUM(EScroll, int32_t, Top = 0, Golds = 1, Gifts = 2)
}

struct DonateShopScrollCmd : plix::IPlixSignal {
    donate_shop::EScroll Target{};
};

}  // namespace tapcast::features
