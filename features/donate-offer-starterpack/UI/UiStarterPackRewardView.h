#pragma once
// One reward line of the starter pack's screen.

#include "features/rewards/UI/UiRewardLineView.h"

namespace tapcast::features {

class UiStarterPackRewardView final : public UiRewardLineView {};

}  // namespace tapcast::features
