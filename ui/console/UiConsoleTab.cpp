#include "ui/console/UiConsoleTab.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"

namespace tapcast::ui {

using namespace platform::scene;

void UiConsoleTab::Bind(plix::PlixConsoleTab& page) {
    if (GridLayoutGroup* grid = grid_.Get()) grid->cellSize = page.CellSize();
    for (std::size_t i = 0; i < page.ActionCount(); ++i) AddButton(page, i);
    Ref<UiConsoleTab> self(this);
    // The page cannot leave its event, so a destroyed view is skipped through its handle.
    page.EvActionAdded.Subscribe([self, &page](std::size_t index) {
        if (UiConsoleTab* view = self.Get()) view->AddButton(page, index);
    });
}

void UiConsoleTab::AddButton(const plix::PlixConsoleTab& page, std::size_t index) {
    UiConsoleActionButton* original = template_.Get();
    GridLayoutGroup* grid = grid_.Get();
    if (original == nullptr || grid == nullptr) return;
    SceneObject& copy = GetScene().Instantiate(original->Owner(), &grid->Owner());
    const plix::PlixConsoleAction& action = page.ActionAt(index);
    copy.GetComponent<UiConsoleActionButton>()->Setup(action.ObjectName(), action.Label(),
                                                      [&page, index] { page.Click(index); });
}

void UiConsoleTab::RemapReferences(const CloneMap& map) {
    map.Remap(template_);
    map.Remap(grid_);
}

}  // namespace tapcast::ui
