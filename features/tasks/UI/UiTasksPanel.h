#pragma once
// The tasks panel of the HUD: the tasks button and the short list, slid in and out with the
// other main panels by its shower.

#include "features/tasks/UI/UiTasksButton.h"
#include "features/tasks/UI/UiTasksShortList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/screens/UiMainPanelShower.h"

namespace tapcast::features {

class UiTasksPanel final : public platform::scene::Component, public virtual ui::IUiHudPanel {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiMainPanelShower> _shower;
    platform::scene::Ref<UiTasksShortList> ShortList;
    platform::scene::Ref<UiTasksButton> Button;

    // Called by the main panels' init: the short list, then the button.
    void Init(const shell::IContextForUi& context) override;
    void ShowPanel(bool withAnim) override { _shower.Require().Show(withAnim); }
    void HidePanel(bool withAnim) override { _shower.Require().Hide(withAnim); }
};

}  // namespace tapcast::features
