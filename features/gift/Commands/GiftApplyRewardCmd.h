#pragma once
// Grant the free gift's reward, with the video multiplier when the player watched one. The
// gift screen adds it for the next frame; the gift's own reward system reads it. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct GiftApplyRewardCmd : plix::IPlixSignal {
    bool enabledRvReward = false;
};

}  // namespace tapcast::features
