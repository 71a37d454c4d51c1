/*
 * Connects the console model to scene objects that are already laid out. Events of the model
 * switch objects on and off or clone templates, and clicks go back to the model. OnCreated runs
 * Bind, which first copies the scene's visibility into the model and then subscribes to it;
 * OnInited wires the open button and reveals the root. An added tab gets a button from a template,
 * and an action tab gets a page as well. Update hands the scene's input on to the model.
 */
#include "ui/console/UiConsole.h"

#include <stdexcept>

#include "framework/console/PlixConsoleNames.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::ui {

using namespace platform::scene;

UiConsole::UiConsole(std::unique_ptr<plix::PlixConsole> console, const Parts& parts)
    : console_(std::move(console)),
      window_(parts.window),
      openButton_(parts.openButton),
      tabButtonsHolder_(parts.tabButtonsHolder),
      tabButtonTemplate_(parts.tabButtonTemplate),
      pagesHolder_(parts.pagesHolder),
      pageTemplate_(parts.pageTemplate),
      logs_(parts.logs),
      notifications_(parts.notifications) {
    // The other methods dereference console_ without a test, so a null is refused before the
    // component exists.
    if (!console_) throw std::logic_error("UiConsole needs a console.");
}

void UiConsole::OnCreated() {
    if (!console_->IsInited()) Owner().SetActive(false);
    Bind();
}

void UiConsole::Bind() {
    // A second pass would subscribe every handler again, and one added tab would then produce two
    // buttons.
    if (bound_) return;
    bound_ = true;
    plix::PlixConsole& console = *console_;
    // The scene decides what is shown before the first tab press and whether the window is open.
    if (Image* window = window_.Get()) console.SetWindowOpen(window->Owner().ActiveSelf());
    if (UiConsoleTabLogs* logs = logs_.Get()) {
        logs->Bind(console.TabLogs());
        FollowPage(console.TabLogs(), logs->Owner());
    }
    if (UiConsoleTabNotifications* notifications = notifications_.Get()) {
        notifications->Bind(console.TabNotifications());
        FollowPage(console.TabNotifications(), notifications->Owner());
    }
    // The console lives as long as this component, so these handlers never outlive it.
    console.EvInited.Subscribe([this] { OnInited(); });
    console.EvWindowChanged.Subscribe([this](bool open) {
        if (Image* window = window_.Get()) window->Owner().SetActive(open);
    });
    console.Tabs().EvTabAdded.Subscribe([this](std::size_t index) { OnTabAdded(index); });
    // The console may have been initialised before the subscription above, so the same work is
    // done directly.
    if (console.IsInited()) OnInited();
}

// The object's own state seeds the page once; from then on the page drives the object. The handler
// keeps a Ref, so an object that has been destroyed is skipped.
void UiConsole::FollowPage(plix::PlixConsolePage& page, SceneObject& object) {
    page.SetActive(object.ActiveSelf());
    pages_.emplace_back(&page, Ref<SceneObject>(object));
    Ref<SceneObject> handle(object);
    page.EvActiveChanged.Subscribe([handle](bool active) {
        if (SceneObject* o = handle.Get()) o->SetActive(active);
    });
}

void UiConsole::OnInited() {
    if (Button* open = openButton_.Get()) {
        // Clearing first leaves a single toggle if this runs again; two toggles would open and
        // close the window on one click.
        open->OnClick().RemoveAllListeners();
        open->OnClick().AddListener([this] { console_->ToggleWindow(); });
    }
    if (Image* window = window_.Get()) window->SetColor(console_->Settings().WindowColor);
    Owner().SetActive(true);
}

void UiConsole::OnTabAdded(std::size_t index) {
    plix::PlixConsoleTabsHolder& tabs = console_->Tabs();
    const plix::PlixConsoleTabsHolder::Entry& entry = tabs.TabAt(index);
    // A page of another type gives null here and gets no clone, just the tab button below.
    if (auto* actionPage = dynamic_cast<plix::PlixConsoleTab*>(entry.Page)) {
        UiConsoleTab* original = pageTemplate_.Get();
        SceneObject* holder = pagesHolder_.Get();
        if (original != nullptr && holder != nullptr) {
            SceneObject& page = GetScene().Instantiate(original->Owner(), holder);
            page.SetName(plix::PlixConsoleNames::Tab(entry.Name));
            FollowPage(*actionPage, page);
            page.GetComponent<UiConsoleTab>()->Bind(*actionPage);
        }
    }
    UiConsoleActionButton* original = tabButtonTemplate_.Get();
    SceneObject* holder = tabButtonsHolder_.Get();
    if (original == nullptr || holder == nullptr) return;
    SceneObject& button = GetScene().Instantiate(original->Owner(), holder);
    // The cell follows from the tab's index, not from the child count, so the template in the same
    // holder takes up no cell.
    if (const GridLayoutGroup* grid = holder->GetComponent<GridLayoutGroup>()) PlaceInGrid(*grid, button, index);
    button.GetComponent<UiConsoleActionButton>()->Setup(plix::PlixConsoleNames::TabButton(entry.Name), entry.Name,
                                                        [&tabs, index] { tabs.Click(index); });
}

// Compares addresses; null means either an unknown page or one whose object is gone.
SceneObject* UiConsole::PageObject(const plix::PlixConsolePage& page) const {
    for (const auto& [p, object] : pages_)
        if (p == &page) return object.Get();
    return nullptr;
}

void UiConsole::Update() {
    console_->Update(GetScene().GetInput());
}

}  // namespace tapcast::ui
