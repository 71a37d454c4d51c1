#pragma once
// The tasks screen: one item per task slot, in slot order, and a close button.

#include <vector>

#include "features/tasks/UI/UiTaskItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiTasksScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    std::vector<platform::scene::Ref<UiTaskItem>> _tasks;
    platform::scene::Ref<ui::UiButton> _closeButton;

    // The item of a slot; null past the scene's items.
    UiTaskItem* GetItem(int slot) const;

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

}  // namespace tapcast::features
