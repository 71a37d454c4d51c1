#pragma once
// Offline seconds arrived this frame; the income screen refreshes its data.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct OfflineIncomeRewardChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
