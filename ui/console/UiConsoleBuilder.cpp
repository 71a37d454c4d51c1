#include "ui/console/UiConsoleBuilder.h"

#include <string>

#include "platform/scene/Canvas.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/Slider.h"
#include "platform/scene/TextInput.h"
#include "platform/scene/Toggle.h"

namespace tapcast::ui {

using namespace platform::scene;

namespace {

Label& AddLabel(Scene& scene, SceneObject& parent, std::string name, std::string text = {}) {
    auto& label = scene.CreateUiObject(std::move(name), &parent).AddComponent<Label>();
    label.SetText(std::move(text));
    label.SetRaycastTarget(false);
    return label;
}

// An image with a button and a "label" child.
UiConsoleActionButton& AddButton(Scene& scene, SceneObject& parent, std::string name, std::string text) {
    SceneObject& object = scene.CreateUiObject(std::move(name), &parent);
    auto& image = object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Label& label = AddLabel(scene, object, "label", std::move(text));
    return object.AddComponent<UiConsoleActionButton>(&label, &button);
}

TextInput& AddInput(Scene& scene, SceneObject& parent, std::string name) {
    SceneObject& object = scene.CreateUiObject(std::move(name), &parent);
    object.AddComponent<Image>();
    auto& input = object.AddComponent<TextInput>();
    input.SetTextComponent(&AddLabel(scene, object, "text"));
    return input;
}

UiConsoleNotificationRow& AddRowTemplate(Scene& scene, SceneObject& parent) {
    SceneObject& row = scene.CreateUiObject("row_template", &parent);
    row.SetActive(false);
    UiConsoleNotificationRow::Parts parts;
    parts.index = &AddLabel(scene, row, "index");
    parts.id = &AddLabel(scene, row, "id");
    SceneObject& toggleObject = scene.CreateUiObject("activity", &row);
    auto& check = scene.CreateUiObject("check", &toggleObject).AddComponent<Image>();
    parts.activity = &toggleObject.AddComponent<Toggle>();
    parts.activity->SetCheckGraphic(&check);
    parts.trigger = &AddInput(scene, row, "trigger_minutes");
    SceneObject& sliderObject = scene.CreateUiObject("priority", &row);
    sliderObject.AddComponent<Image>();
    parts.priority = &sliderObject.AddComponent<Slider>();
    parts.priorityLabel = &AddLabel(scene, row, "priority_label");
    parts.text = &AddInput(scene, row, "text");
    return row.AddComponent<UiConsoleNotificationRow>(parts);
}

}  // namespace

UiConsole* UiConsoleBuilder::Build(Scene& scene, bool isQa, plix::PlixConsoleSettings settings, SceneObject* parent) {
    auto console = plix::PlixConsole::CreateIfQa(isQa, std::move(settings));
    if (!console) return nullptr;

    SceneObject& root = scene.CreateUiObject(ROOT_NAME, parent);
    if (parent == nullptr) root.AddComponent<Canvas>().SetSortingOrder(1000);  // above every screen

    UiConsole::Parts parts;
    parts.openButton = AddButton(scene, root, "open_button", "Console").GetButton();

    SceneObject& window = scene.CreateUiObject("window", &root);
    parts.window = &window.AddComponent<Image>();
    window.SetActive(false);

    SceneObject& tabs = scene.CreateUiObject("tabs", &window);
    parts.tabButtonsHolder = &tabs;
    parts.tabButtonTemplate = &AddButton(scene, tabs, "tab_button_template", "");
    parts.tabButtonTemplate->Owner().SetActive(false);

    SceneObject& pages = scene.CreateUiObject("pages", &window);
    parts.pagesHolder = &pages;

    SceneObject& pageTemplate = scene.CreateUiObject("page_template", &pages);
    pageTemplate.SetActive(false);
    auto& grid = scene.CreateUiObject("buttons", &pageTemplate).AddComponent<GridLayoutGroup>();
    auto& buttonTemplate = AddButton(scene, pageTemplate, "button_template", "");
    buttonTemplate.Owner().SetActive(false);
    parts.pageTemplate = &pageTemplate.AddComponent<UiConsoleTab>(&buttonTemplate, &grid);

    SceneObject& logs = scene.CreateUiObject("logs", &pages);
    Label& logsText = AddLabel(scene, logs, "text");
    Button* share = AddButton(scene, logs, "share_button", "Share").GetButton();
    parts.logs = &logs.AddComponent<UiConsoleTabLogs>(&logsText, share);

    SceneObject& notifications = scene.CreateUiObject("notifications", &pages);
    notifications.SetActive(false);
    UiConsoleTabNotifications::Parts notificationParts;
    notificationParts.generate = AddButton(scene, notifications, "generate_button", "Generate").GetButton();
    notificationParts.forceUpdate = AddButton(scene, notifications, "force_update_button", "Force update").GetButton();
    notificationParts.clear = AddButton(scene, notifications, "clear_button", "Clear").GetButton();
    notificationParts.rowsParent = &scene.CreateUiObject("rows", &notifications);
    notificationParts.rowTemplate = &AddRowTemplate(scene, notifications);
    parts.notifications = &notifications.AddComponent<UiConsoleTabNotifications>(notificationParts);

    return &root.AddComponent<UiConsole>(std::move(console), parts);
}

}  // namespace tapcast::ui
