#pragma once
// Raised when the income figures change. One-frame; the top panel only asks whether one came.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct IncomeChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
