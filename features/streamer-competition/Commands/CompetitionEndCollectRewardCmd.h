#pragma once
// The end view's claim and close buttons: the ended competition's reward is paid and the cooldown begins. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CompetitionEndCollectRewardCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
