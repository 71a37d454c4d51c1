#pragma once
// The scene side of one action page: a button from the template under the grid holder for
// every action of its page, named and labelled as the page says.

#include <cstddef>

#include "framework/console/PlixConsoleTab.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayoutComponents.h"
#include "ui/console/UiConsoleActionButton.h"

namespace tapcast::ui {

// Puts the `index`-th child of a grid holder into its cell: rows from the upper left, as many
// columns as the grid's fixed column count (one when it has none), cells and gaps as it says.
void PlaceInGrid(const platform::scene::GridLayoutGroup& grid, platform::scene::SceneObject& child, std::size_t index);

class UiConsoleTab final : public platform::scene::Cloneable<UiConsoleTab, platform::scene::Component> {
public:
    UiConsoleTab() = default;
    UiConsoleTab(UiConsoleActionButton* buttonTemplate, platform::scene::GridLayoutGroup* grid)
        : template_(buttonTemplate), grid_(grid) {}

    // Shows the page's buttons, now and as actions are added. The page must outlive this
    // component's use of it (the console owns both).
    void Bind(plix::PlixConsoleTab& page);

    platform::scene::GridLayoutGroup* Grid() const { return grid_.Get(); }
    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    void AddButton(const plix::PlixConsoleTab& page, std::size_t index);

    platform::scene::Ref<UiConsoleActionButton> template_;
    platform::scene::Ref<platform::scene::GridLayoutGroup> grid_;
};

}  // namespace tapcast::ui
