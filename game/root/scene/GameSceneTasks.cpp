// The tasks panel of the HUD, laid out by data/scene/TasksPanel.json: the tasks button with
// its badge on the left edge, and the two-entry short list that slides out from under it.
// The tasks screen, laid out by data/scene/TasksScreen.json: a popup window with its head and
// close button over one row per task slot. A row holds the task's icon with its unlock, level
// up and plus marks, its name, description, progress bar and reward, and the take-reward
// button, whose element state greys it and makes it unpressable while the task is not
// complete.

#include <stdexcept>
#include <string>

#include "features/tasks/Services/TasksService.h"
#include "features/tasks/UI/UiTaskItem.h"
#include "features/tasks/UI/UiTasksPanel.h"
#include "features/tasks/UI/UiTasksPanelAnim.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/screens/UiMainPanelShower.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiElementState.h"
#include "ui/widgets/UiProgressBars.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// Reads the image from the member `name` of `r` and hides its object at once. The object is
// returned instead of the image because showing the mark later means switching the whole object
// active. The task rows and the short list's entries both get their marks here.
SceneObject& AddMark(platform::scene::Scene& scene, SceneObject& icon, const ConfigJsonReader& r, const char* name) {
    SceneObject& mark = SceneReads::AddImage(scene, icon, r, name).Owner();
    mark.SetActive(false);
    return mark;
}

// `items` is the "Items" object: the vertical spacing is read from it directly, and the look of a
// row from its "Row" member. Each slot reads the same values, so freshly built rows differ only in
// name and height. The returned item holds pointers to the widgets made here; the row object
// itself carries the item.
features::UiTaskItem& BuildRow(platform::scene::Scene& scene, SceneObject& window, const ConfigJsonReader& items, int slot) {
    const ConfigJsonReader r = items.Object("Row");
    SceneObject& row = SceneReads::AddImage(scene, window, items, "Row").Owner();
    // AddImage names the object after its member, which would call each row "Row"; the slot number
    // tells them apart.
    row.SetName("Task" + std::to_string(slot));
    auto* rt = row.GetRectTransform();
    // The x from the row's own rect is kept and only y is replaced. With FirstY 300 and StepY 120,
    // slot 0 stands at 300 and slot 2 at 300 - 240 = 60.
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, items.Float("FirstY") - items.Float("StepY") * static_cast<float>(slot)});
    auto& item = row.AddComponent<features::UiTaskItem>();

    platform::scene::Image& icon = SceneReads::AddImage(scene, row, r, "Icon");
    item._iconImage = &icon;
    const ConfigJsonReader iconValues = r.Object("Icon");
    // The three marks are read from inside "Icon" and hang from the icon's object, so their rects
    // are relative to the icon, not to the row.
    item._iconUnlockGo = &AddMark(scene, icon.Owner(), iconValues, "Unlock");
    item._iconUpGO = &AddMark(scene, icon.Owner(), iconValues, "Up");
    item._iconPlusGO = &AddMark(scene, icon.Owner(), iconValues, "Plus");
    item._nameText = &SceneReads::AddLabel(scene, row, r, "Name");
    SceneObject& desc = GameSceneParts::AddText(scene, row, r, "Desc");
    item._descLocalize = desc.GetComponent<platform::LocalizedTextComponent>();
    // A description without its localized component would leave a null in the item, so the build
    // stops here and names the missing key.
    if (item._descLocalize.Get() == nullptr) r.Object("Desc").Fail("TextKey", "missing");
    desc.GetComponent<platform::scene::Label>()->SetRichTextEnabled(true);

    platform::scene::Image& back = SceneReads::AddImage(scene, row, r, "Bar");
    auto& bar = back.Owner().AddComponent<ui::UiProgressBar>();
    // The filler is a child of the bar's back and is read from inside "Bar". The bar receives the
    // filler's rect, not its image.
    bar._fillerRT = SceneReads::AddImage(scene, back.Owner(), r.Object("Bar"), "Filler").Owner().GetRectTransform();
    item._progressBar = &bar;

    platform::scene::Label& reward = SceneReads::AddLabel(scene, row, r, "Reward");
    reward.SetRichTextEnabled(true);
    item._rewardText = &reward;

    const ConfigJsonReader takeValues = r.Object("TakeReward");
    ui::UiButton& take = GameSceneParts::AddButton(scene, row, r, "TakeReward");
    auto& state = take.Owner().AddComponent<ui::UiElementState>();
    // The two rules are parallel lists: the same position in both describes the same element
    // state. Positions 0 and 1 share the idle sprite and stay pressable, while position 2 takes
    // UnableSprite and is not pressable. A state added to one list needs its entry in the other.
    auto& sprites = state.AddRule<ui::RuleImageSprite>();
    sprites._image = take.Owner().GetComponent<platform::scene::Image>();
    const std::string idle = takeValues.String("Sprite");
    sprites._sprites = {idle, idle, takeValues.String("UnableSprite")};
    auto& interactable = state.AddRule<ui::RuleButton>();
    interactable._button = &take;
    interactable._isInteractable = {true, true, false};
    item._takeRewardButtonState = &state;
    return item;
}

}  // namespace

// The popup comes first because the close button and the rows hang from its window. The screen is
// handed to `ui` last, when its button and rows are wired, so a layout error thrown on the way
// leaves no half-built screen registered.
void GameSceneObjects::BuildTasksScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                        const std::filesystem::path& dataRoot) {
    // `r` is a reference into `file`, so `file` has to live until the last value is read.
    const SceneValues file(dataRoot, "TasksScreen");
    const ConfigJsonReader& r = file.Root();
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "TasksScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiTasksScreen>(popup);
    screen.SetMode(shell::EScreenMode::Popup);
    screen._closeButton = &GameSceneParts::AddButton(scene, *popup.window, r, "Close");
    const ConfigJsonReader items = r.Object("Items");
    // The number of rows comes from the service, not from the layout file. Rows are appended in
    // slot order, so their order in `_tasks` follows the slots.
    for (int slot = 0; slot < features::TasksService::kSlotsCount; ++slot)
        screen._tasks.emplace_back(&BuildRow(scene, *popup.window, items, slot));
    ui.AddScreen(screen);
}

// Needs the top panel to exist already, since the HUD object is found through it. One anim is
// shared by the list and the button, and its fields are filled as their objects are created. The
// finished panel is published in `panels` at the very end.
void GameSceneObjects::BuildTasksPanel(platform::scene::Scene& scene, ui::UiMainPanels& panels,
                                       const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "TasksPanel");
    const ConfigJsonReader& r = file.Root();
    // The tasks panel becomes a sibling of the top panel, under the same parent.
    SceneObject* hud = panels.TopPanel.Require().Owner().Parent();
    if (hud == nullptr) throw std::logic_error("The top panel is not under the main panels' object.");

    SceneObject& object = SceneReads::Object(scene, *hud, "TasksPanel", r.Object("Panel"));
    auto& shower = object.AddComponent<ui::UiMainPanelShower>();
    shower.SetType(ui::EAnimType::TasksPanel);
    GameSceneParts::AddCanvas(object, shower.Shower());
    auto& panel = object.AddComponent<features::UiTasksPanel>();
    panel._shower = &shower;
    auto& anim = object.AddComponent<features::UiTasksPanelAnim>();

    // The list lies under the button, which it slides out from.
    const ConfigJsonReader listValues = r.Object("ShortList");
    // The list hangs from this place and not from the panel itself, so the list's position is
    // counted relative to the place's rect.
    SceneObject& place = SceneReads::Object(scene, object, "ListPlace", r.Object("ListPlace"));
    ui::UiButton& listButton = GameSceneParts::AddButton(scene, place, r, "ShortList");
    SceneObject& listObject = listButton.Owner();
    listObject.SetName("TasksShortList");
    auto& list = listObject.AddComponent<features::UiTasksShortList>();
    list._anim = &anim;
    list._button = &listButton;
    const ConfigJsonReader items = listValues.Object("Items");
    const ConfigJsonReader itemValues = items.Object("Item");
    // The size of `_items` sets how many entries are built; the layout gives one "Item" that all
    // of them share.
    for (std::size_t i = 0; i < list._items.size(); ++i) {
        SceneObject& itemObject = SceneReads::Object(scene, listObject, "TasksShortItem" + std::to_string(i), itemValues);
        auto* rt = itemObject.GetRectTransform();
        // Same spacing rule as the rows of the screen: FirstY 20 and StepY 40 put the entries at
        // 20 and -20.
        rt->SetAnchoredPosition({rt->AnchoredPosition().x, items.Float("FirstY") - items.Float("StepY") * static_cast<float>(i)});
        auto& item = itemObject.AddComponent<features::UiTasksShortItem>();
        SceneObject& text = GameSceneParts::AddText(scene, itemObject, itemValues, "Text");
        item._textLocalize = text.GetComponent<platform::LocalizedTextComponent>();
        if (item._textLocalize.Get() == nullptr) itemValues.Object("Text").Fail("TextKey", "missing");
        text.GetComponent<platform::scene::Label>()->SetRichTextEnabled(true);
        item._completedGO = &AddMark(scene, itemObject, itemValues, "Completed");
        list._items[i] = &item;
    }
    anim._listRT = listObject.GetRectTransform();
    // Only the hidden x is given separately; the list is built at the position from its own rect.
    anim._listHiddenPosX = listValues.Float("ListHiddenPosX");
    anim._ease = SceneReads::Ease(listValues, "Ease");

    // Made after ListPlace on purpose: a later sibling is drawn over an earlier one, so moving
    // this block above the list would put the list on top of the button.
    ui::UiButton& buttonWidget = GameSceneParts::AddButton(scene, object, r, "Button");
    buttonWidget.Owner().SetName("TasksButton");
    auto& button = buttonWidget.Owner().AddComponent<features::UiTasksButton>();
    button._anim = &anim;
    button._button = &buttonWidget;
    button._completedIndicator = &GameSceneParts::AddBadge(scene, buttonWidget.Owner(), r.Object("Button"));
    anim._buttonRT = buttonWidget.Owner().GetRectTransform();

    panel.ShortList = &list;
    panel.Button = &button;
    panels.TasksPanel.Widget = &panel;
}

}  // namespace tapcast::root
