#pragma once
// A press on the screen locker's blocking areas: the bulk-buy mode of the equipment list
// switches. No fields.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct StuffsBulkModeSwitchedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
