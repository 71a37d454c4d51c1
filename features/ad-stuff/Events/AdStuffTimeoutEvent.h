#pragma once
// The going ad-for-equipment offer ran out without being taken. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdStuffTimeoutEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
