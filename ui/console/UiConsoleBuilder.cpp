/*
 * Lays out the console as a tree of scene objects and hands the finished parts to one UiConsole on
 * the root. Some helpers place a rectangle against its parent by anchors and offsets, others make
 * the recurring controls. Build creates the console first and returns null if there is none,
 * before it touches the scene. Templates are built inside the tree and switched off, to be cloned
 * later. The UiConsole component comes last, because its constructor takes the parts and it reads
 * their active states when it is created.
 */
#include "ui/console/UiConsoleBuilder.h"

#include <string>

#include "platform/scene/Canvas.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/Slider.h"
#include "platform/scene/TextInput.h"
#include "platform/scene/Toggle.h"

namespace tapcast::ui {

using namespace platform::scene;

namespace {

constexpr float kFontSize = 26;
constexpr float kMargin = 10;
// The 70 must match the cell height of the tab grid in Build. With one gap between the rows this
// is 2 * 70 + 10 = 150, room for ten tabs at five columns.
constexpr float kTabsHeight = 2 * 70 + kMargin;  // two rows of tab buttons
const Color kButtonColor{0.25f, 0.25f, 0.3f, 1};

// Fills the parent, inset by `min` at the lower left and `max` at the upper right.
void Stretch(SceneObject& object, Vector2 min = {}, Vector2 max = {}) {
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin(min);
    // Offsets count to the right and upwards from the anchor, so an inset from the upper right is
    // negative: {10, 80} becomes {-10, -80}.
    rect.SetOffsetMax({-max.x, -max.y});
}

// A strip of `height` along the top of the parent, inset by kMargin.
void AlongTop(SceneObject& object, float height) {
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // Both anchors lie on the top edge, so the strip hangs below it: a height of 150 runs from
    // -160 to -10.
    rect.SetOffsetMin({kMargin, -kMargin - height});
    rect.SetOffsetMax({-kMargin, -kMargin});
}

// A button of `size` at the lower right corner of the parent, inset by kMargin.
void AtLowerRight(SceneObject& object, Vector2 size, float fromRight = 0) {
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({-kMargin - fromRight, kMargin});
}

GridLayoutGroup& AddGrid(SceneObject& object, Vector2 cell) {
    auto& grid = object.AddComponent<GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {kMargin, kMargin};
    return grid;
}

Label& AddLabel(Scene& scene, SceneObject& parent, std::string name, std::string text = {}) {
    auto& label = scene.CreateUiObject(std::move(name), &parent).AddComponent<Label>();
    label.SetText(std::move(text));
    // The text takes no touches, so they reach the control it lies on.
    label.SetRaycastTarget(false);
    label.SetFontSize(kFontSize);
    return label;
}

// An image with a button and a "label" child.
UiConsoleActionButton& AddButton(Scene& scene, SceneObject& parent, std::string name, std::string text) {
    SceneObject& object = scene.CreateUiObject(std::move(name), &parent);
    auto& image = object.AddComponent<Image>();
    image.SetColor(kButtonColor);
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Label& label = AddLabel(scene, object, "label", std::move(text));
    label.SetAlignment(TextAlignment::Center);
    Stretch(label.Owner(), {4, 0}, {4, 0});
    return object.AddComponent<UiConsoleActionButton>(&label, &button);
}

TextInput& AddInput(Scene& scene, SceneObject& parent, std::string name) {
    SceneObject& object = scene.CreateUiObject(std::move(name), &parent);
    // The image gives touches something to hit, since the text label below ignores them.
    object.AddComponent<Image>();
    auto& input = object.AddComponent<TextInput>();
    input.SetTextComponent(&AddLabel(scene, object, "text"));
    return input;
}

// The component is added after the controls because it takes them in its constructor; the row
// stays inactive, as it serves as a template.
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
    // Read before the settings are moved into the console, after which their fields can't be
    // relied on.
    const Vector2 actionButtonSize = settings.ActionButtonSize;
    auto console = plix::PlixConsole::CreateIfQa(isQa, std::move(settings));
    if (!console) return nullptr;

    SceneObject& root = scene.CreateUiObject(ROOT_NAME, parent);
    // Without a parent the root has to be a canvas itself; with one, it is laid out inside that
    // parent.
    if (parent == nullptr) {
        auto& canvas = root.AddComponent<Canvas>();
        canvas.SetSortingOrder(1000);  // above every screen
        canvas.SetReferenceResolution({1080, 1920}, 0);  // the game's canvas units on any screen
        root.AddComponent<GraphicRaycaster>();              // so a finger reaches its buttons
    }
    Stretch(root);

    UiConsole::Parts parts;
    // A child of the root and not of the window, so it stays reachable while the window is closed.
    parts.openButton = AddButton(scene, root, "open_button", "Console").GetButton();

    // The window leaves the strip of the open button (the game places it) free, so it closes again.
    SceneObject& window = scene.CreateUiObject("window", &root);
    parts.window = &window.AddComponent<Image>();
    // The insets are 10 at the sides, 340 below and 80 above, which leaves 1060 by 1500 on a 1080
    // by 1920 canvas.
    Stretch(window, {kMargin, 340}, {kMargin, 80});
    window.SetActive(false);

    SceneObject& tabs = scene.CreateUiObject("tabs", &window);
    AlongTop(tabs, kTabsHeight);
    GridLayoutGroup& tabsGrid = AddGrid(tabs, {200, 70});
    tabsGrid.constraint = GridConstraint::FixedColumnCount;
    // Five cells fill the strip exactly on a canvas 1080 wide: 5 * 200 + 4 * 10 = 1040, which is
    // 1080 less the side margins of the window and of the strip, 20 each.
    tabsGrid.constraintCount = 5;
    parts.tabButtonsHolder = &tabs;
    parts.tabButtonTemplate = &AddButton(scene, tabs, "tab_button_template", "");
    parts.tabButtonTemplate->Owner().SetActive(false);

    SceneObject& pages = scene.CreateUiObject("pages", &window);
    // The top inset clears the tab strip with a margin on either side of it: 2 * 10 + 150 = 170.
    Stretch(pages, {kMargin, kMargin}, {kMargin, 2 * kMargin + kTabsHeight});
    parts.pagesHolder = &pages;

    SceneObject& pageTemplate = scene.CreateUiObject("page_template", &pages);
    Stretch(pageTemplate);
    pageTemplate.SetActive(false);
    SceneObject& buttons = scene.CreateUiObject("buttons", &pageTemplate);
    Stretch(buttons);
    // This cell size is a starting value; UiConsoleTab::Bind replaces it with the page's own.
    auto& grid = AddGrid(buttons, actionButtonSize);
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 4;
    // The template sits beside the grid holder, not in it, so the holder starts empty and receives
    // just the copies.
    auto& buttonTemplate = AddButton(scene, pageTemplate, "button_template", "");
    buttonTemplate.Owner().SetActive(false);
    parts.pageTemplate = &pageTemplate.AddComponent<UiConsoleTab>(&buttonTemplate, &grid);

    SceneObject& logs = scene.CreateUiObject("logs", &pages);
    Stretch(logs);
    Label& logsText = AddLabel(scene, logs, "text");
    logsText.SetAlignment(TextAlignment::BottomLeft);  // the newest lines, at the bottom
    // The lower 90 units stay free for the share button: its height of 70 and a margin of 10 below
    // and above.
    Stretch(logsText.Owner(), {0, 90}, {});
    Button* share = AddButton(scene, logs, "share_button", "Share").GetButton();
    AtLowerRight(share->Owner(), {200, 70});
    parts.logs = &logs.AddComponent<UiConsoleTabLogs>(&logsText, share);

    SceneObject& notifications = scene.CreateUiObject("notifications", &pages);
    Stretch(notifications);
    // The logs stay active and this page does not; UiConsole copies both states into the console's
    // pages when it binds.
    notifications.SetActive(false);
    UiConsoleTabNotifications::Parts notificationParts;
    notificationParts.generate = AddButton(scene, notifications, "generate_button", "Generate").GetButton();
    notificationParts.forceUpdate = AddButton(scene, notifications, "force_update_button", "Force update").GetButton();
    notificationParts.clear = AddButton(scene, notifications, "clear_button", "Clear").GetButton();
    AtLowerRight(notificationParts.clear->Owner(), {200, 70});
    // Each step to the left is a button's width and a gap, 200 + 10 = 210, so the right edges lie
    // 10, 220 and 430 from the corner.
    AtLowerRight(notificationParts.forceUpdate->Owner(), {200, 70}, 210);
    AtLowerRight(notificationParts.generate->Owner(), {200, 70}, 420);
    notificationParts.rowsParent = &scene.CreateUiObject("rows", &notifications);
    Stretch(*notificationParts.rowsParent, {0, 90}, {});
    notificationParts.rowTemplate = &AddRowTemplate(scene, notifications);
    parts.notifications = &notifications.AddComponent<UiConsoleTabNotifications>(notificationParts);

    // Ownership of the console passes to the component here; the parts remain owned by the scene.
    return &root.AddComponent<UiConsole>(std::move(console), parts);
}

}  // namespace tapcast::ui
