#pragma once
// One-frame: the player refused the age gate.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct PrivacyPolicyDenyCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
