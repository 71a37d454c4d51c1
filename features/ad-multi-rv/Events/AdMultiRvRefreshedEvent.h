#pragma once
// A new set of the multi-reward video offer replaced the old one (countdown or payment). One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvRefreshedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
