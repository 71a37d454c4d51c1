/*
 * Ties the notifications page to its scene widgets: clicks go to the page, and the page's
 * rows-changed event rebuilds the list. Bind connects both directions and draws once, ShowRows
 * redraws everything from the page, and OnDestroy unhooks the buttons and forgets the page.
 */
#include "ui/console/UiConsoleTabNotifications.h"

#include "platform/scene/Scene.h"

namespace tapcast::ui {

using namespace platform::scene;

UiConsoleTabNotifications::UiConsoleTabNotifications(const Parts& parts)
    : rowsParent_(parts.rowsParent),
      rowTemplate_(parts.rowTemplate),
      generate_(parts.generate),
      forceUpdate_(parts.forceUpdate),
      clear_(parts.clear) {}

void UiConsoleTabNotifications::Bind(plix::PlixConsoleTabNotifications& page) {
    page_ = &page;
    const auto hook = [](const Ref<Button>& button, std::function<void()> call) {
        if (Button* b = button.Get()) {
            // Old listeners go first, so binding again leaves one handler per button, aimed at the
            // newest page.
            b->OnClick().RemoveAllListeners();
            b->OnClick().AddListener(std::move(call));
        }
    };
    hook(generate_, [&page] { page.Generate(); });
    hook(forceUpdate_, [&page] { page.ForceUpdate(); });
    hook(clear_, [&page] { page.Clear(); });
    // The subscription is not undone in OnDestroy, so it holds the component weakly and checks it
    // at every event.
    Ref<UiConsoleTabNotifications> self(this);
    page.EvRowsChanged.Subscribe([self] {
        if (UiConsoleTabNotifications* view = self.Get()) view->ShowRows();
    });
    ShowRows();
}

void UiConsoleTabNotifications::ShowRows() {
    if (page_ == nullptr) return;
    for (Button* b : {forceUpdate_.Get(), clear_.Get()})
        if (b != nullptr) b->SetInteractable(page_->HasSchedule());
    SceneObject* parent = rowsParent_.Get();
    UiConsoleNotificationRow* original = rowTemplate_.Get();
    if (parent == nullptr || original == nullptr) return;
    parent->DestroyChildren();
    for (std::size_t i = 0; i < page_->RowCount(); ++i) {
        SceneObject& copy = GetScene().Instantiate(original->Owner(), parent);
        // Activated explicitly, so the template itself can stay hidden in the scene.
        copy.SetActive(true);
        copy.GetComponent<UiConsoleNotificationRow>()->Bind(page_->RowAt(i));
    }
}

void UiConsoleTabNotifications::OnDestroy() {
    for (Button* b : {generate_.Get(), forceUpdate_.Get(), clear_.Get()})
        if (b != nullptr) b->OnClick().RemoveAllListeners();
    page_ = nullptr;
}

}  // namespace tapcast::ui
