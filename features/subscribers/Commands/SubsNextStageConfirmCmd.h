#pragma once
// The stage reward screen was answered: move on from the full stage. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SubsNextStageConfirmCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
