// The tasks screen, laid out by data/scene/TasksScreen.json: a popup window with its head and
// close button over one row per task slot. A row holds the task's icon with its unlock, level
// up and plus marks, its name, description, progress bar and reward, and the take-reward
// button, whose element state greys it and makes it unpressable while the task is not
// complete.

#include <string>

#include "features/tasks/Services/TasksService.h"
#include "features/tasks/UI/UiTaskItem.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiElementState.h"
#include "ui/widgets/UiProgressBars.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

SceneObject& AddMark(platform::scene::Scene& scene, SceneObject& icon, const ConfigJsonReader& r, const char* name) {
    SceneObject& mark = SceneReads::AddImage(scene, icon, r, name).Owner();
    mark.SetActive(false);
    return mark;
}

features::UiTaskItem& BuildRow(platform::scene::Scene& scene, SceneObject& window, const ConfigJsonReader& items, int slot) {
    const ConfigJsonReader r = items.Object("Row");
    SceneObject& row = SceneReads::AddImage(scene, window, items, "Row").Owner();
    row.SetName("Task" + std::to_string(slot));
    auto* rt = row.GetRectTransform();
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, items.Float("FirstY") - items.Float("StepY") * static_cast<float>(slot)});
    auto& item = row.AddComponent<features::UiTaskItem>();

    platform::scene::Image& icon = SceneReads::AddImage(scene, row, r, "Icon");
    item._iconImage = &icon;
    const ConfigJsonReader iconValues = r.Object("Icon");
    item._iconUnlockGo = &AddMark(scene, icon.Owner(), iconValues, "Unlock");
    item._iconUpGO = &AddMark(scene, icon.Owner(), iconValues, "Up");
    item._iconPlusGO = &AddMark(scene, icon.Owner(), iconValues, "Plus");
    item._nameText = &SceneReads::AddLabel(scene, row, r, "Name");
    SceneObject& desc = GameSceneParts::AddText(scene, row, r, "Desc");
    item._descLocalize = desc.GetComponent<platform::LocalizedTextComponent>();
    if (item._descLocalize.Get() == nullptr) r.Object("Desc").Fail("TextKey", "missing");
    desc.GetComponent<platform::scene::Label>()->SetRichTextEnabled(true);

    platform::scene::Image& back = SceneReads::AddImage(scene, row, r, "Bar");
    auto& bar = back.Owner().AddComponent<ui::UiProgressBar>();
    bar._fillerRT = SceneReads::AddImage(scene, back.Owner(), r.Object("Bar"), "Filler").Owner().GetRectTransform();
    item._progressBar = &bar;

    platform::scene::Label& reward = SceneReads::AddLabel(scene, row, r, "Reward");
    reward.SetRichTextEnabled(true);
    item._rewardText = &reward;

    const ConfigJsonReader takeValues = r.Object("TakeReward");
    ui::UiButton& take = GameSceneParts::AddButton(scene, row, r, "TakeReward");
    auto& state = take.Owner().AddComponent<ui::UiElementState>();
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

void GameSceneObjects::BuildTasksScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                        const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "TasksScreen");
    const ConfigJsonReader& r = file.Root();
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "TasksScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiTasksScreen>(popup);
    screen.SetMode(shell::EScreenMode::Popup);
    screen._closeButton = &GameSceneParts::AddButton(scene, *popup.window, r, "Close");
    const ConfigJsonReader items = r.Object("Items");
    for (int slot = 0; slot < features::TasksService::kSlotsCount; ++slot)
        screen._tasks.emplace_back(&BuildRow(scene, *popup.window, items, slot));
    ui.AddScreen(screen);
}

}  // namespace tapcast::root
