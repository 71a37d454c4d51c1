#pragma once
// Grant the stage reward, with the video multiplier when the player watched one. Added by
// the stage reward screen for the next frame. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SubsApplyStageRewardCmd : plix::IPlixSignal {
    bool enabledRvReward = false;
};

}  // namespace tapcast::features
