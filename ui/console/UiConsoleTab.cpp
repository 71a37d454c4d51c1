/*
 * Fills an action page with buttons cloned from a template and works out their grid cells itself.
 * Bind makes buttons for the actions already there and then subscribes for later ones; both ways
 * lead through AddButton, which places the copy by its index and ties its click to the same index
 * on the page.
 */
#include "ui/console/UiConsoleTab.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::ui {

using namespace platform::scene;

void PlaceInGrid(const GridLayoutGroup& grid, SceneObject& child, std::size_t index) {
    // The test for a positive count also keeps the division below from dividing by zero.
    const std::size_t columns =
        grid.constraint == GridConstraint::FixedColumnCount && grid.constraintCount > 0 ? grid.constraintCount : 1;
    const float column = static_cast<float>(index % columns);
    const float row = static_cast<float>(index / columns);
    RectTransform& rect = *child.GetRectTransform();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(grid.cellSize);
    // With five columns, cells of 200 by 70, gaps of 10 and no padding, index 7 is column 2 of row
    // 1, at x = 420 and y = -80.
    rect.SetAnchoredPosition({static_cast<float>(grid.padding.left) + column * (grid.cellSize.x + grid.spacing.x),
                              -static_cast<float>(grid.padding.top) - row * (grid.cellSize.y + grid.spacing.y)});
}

void UiConsoleTab::Bind(plix::PlixConsoleTab& page) {
    // Set before the loop, because PlaceInGrid reads the cell size for each button.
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
    PlaceInGrid(*grid, copy, index);
    const plix::PlixConsoleAction& action = page.ActionAt(index);
    copy.GetComponent<UiConsoleActionButton>()->Setup(action.ObjectName(), action.Label(),
                                                      [&page, index] { page.Click(index); });
}

void UiConsoleTab::RemapReferences(const CloneMap& map) {
    map.Remap(template_);
    map.Remap(grid_);
}

}  // namespace tapcast::ui
