#pragma once
// One reward line of the welcome offer's screen.

#include "features/rewards/UI/UiRewardLineView.h"

namespace tapcast::features {

class UiWelcomeRewardView final : public UiRewardLineView {};

}  // namespace tapcast::features
