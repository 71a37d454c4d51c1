#pragma once
// The QA console's narrative skip: ends the playing scene's frames. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct QaNarrativeSkipCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
