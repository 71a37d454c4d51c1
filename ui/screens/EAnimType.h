#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::ui {

// How a head-up display panel enters and leaves the screen.
PLIX_ENUM(EAnimType, int32_t,
          TopPanel = 0, BotPanel = 1, RightOffersPanel = 2, LeftOffersPanel = 3, TasksPanel = 4, SuppliesPanel = 5)

}  // namespace tapcast::ui
