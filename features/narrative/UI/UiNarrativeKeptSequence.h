#pragma once
// The narrative screen's effects build their sequence at the first play, keep it paused at
// its ends and play it forwards or backwards from where it stands.

#include <functional>

#include "platform/tween/Tween.h"

namespace tapcast::features {

// Builds `tween` through `build` when it holds none yet; returns its whole length.
float PlayKeptSequence(platform::Sequence& tween, bool forward, const std::function<void(platform::Sequence&)>& build);

}  // namespace tapcast::features
