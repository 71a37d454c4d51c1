#pragma once
// The two-entry list that slides out beside the tasks button after a completion; the whole
// list is a button that opens the tasks screen.

#include <array>

#include "features/tasks/UI/UiTasksPanelAnim.h"
#include "features/tasks/UI/UiTasksShortItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiTasksShortList final : public platform::scene::Component {
public:
    using Dto = UiTasksShortDto;

    // Scene fields.
    platform::scene::Ref<UiTasksPanelAnim> _anim;
    std::array<platform::scene::Ref<UiTasksShortItem>, 2> _items;
    platform::scene::Ref<ui::UiButton> _button;

    // Puts the list in its hidden state.
    void Init(const shell::IContextForUi& context);
    // Item 0 shows a and item 1 b; the list slides out unless it already counts as shown
    // (also while it slides back).
    void Show(const Dto& a, const Dto& b);
    // Slides the list back when it counts as shown.
    void Hide();

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
};

}  // namespace tapcast::features
