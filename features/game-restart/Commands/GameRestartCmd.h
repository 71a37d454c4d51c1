#pragma once

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

// Start the game restart: the restart screen's confirm and the QA console's action.
struct GameRestartCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
