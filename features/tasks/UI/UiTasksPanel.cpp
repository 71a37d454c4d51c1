/*
 * Hands the UI context on to the panel's two widgets.
 */
#include "features/tasks/UI/UiTasksPanel.h"

namespace tapcast::features {

void UiTasksPanel::Init(const shell::IContextForUi& context) {
    ShortList.Require().Init(context);
    Button.Require().Init(context);
}

}  // namespace tapcast::features
