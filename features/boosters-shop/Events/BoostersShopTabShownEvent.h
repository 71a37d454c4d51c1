#pragma once
// The boosters shop showed a tab: at every opening (upgrades) and for every tab request, also
// one for the tab already shown. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct BoostersShopTabShownEvent : plix::IPlixSignal {
    bool IsSupplies = false;  // false: the upgrades tab
};

}  // namespace tapcast::features
