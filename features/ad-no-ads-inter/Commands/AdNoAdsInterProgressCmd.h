#pragma once
// A video (or ticket, or take-free tap) for the cumulative no-interstitials offer. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdNoAdsInterProgressCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
