#pragma once
// The HUD's ways into this game: the main panels of the UI context, the screens, the
// narrative's state and the balances and incomes of the services.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::root {

ui::UiPanelsAccess GameUiPanelsAccess();

}  // namespace tapcast::root
