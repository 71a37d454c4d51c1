#pragma once
// The ad-for-equipment offer began for the item the service names. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdStuffStartedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
