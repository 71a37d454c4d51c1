// The game restart's screens laid out by data/scene/GameRestart.json: the restart offer (a
// popup with the gold it grants, a confirm locked by its countdown and a close), the restart
// icon on the right offers column, and the narrative screen with its two curtains, the
// speech bubble and the Next button.

#include "features/game-restart/UI/UiGameRestartScreen.h"
#include "features/narrative/UI/UiNarrativeMessage.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiButtonCountdownLock.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;
using Popup = GameSceneParts::Popup;

void BuildRestartScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "GameRestartScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiGameRestartScreen>(popup);
    SceneObject& window = *popup.window;
    SceneReads::AddImage(scene, window, r, "Icon");
    GameSceneParts::AddText(scene, window, r, "Text");
    SceneReads::AddImage(scene, window, r, "GoldIcon");
    screen._goldText = &SceneReads::AddLabel(scene, window, r, "Gold");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    // The confirm shows its caption once unlocked and the seconds left until then.
    const ConfigJsonReader confirmValues = r.Object("Confirm");
    ui::UiButton& confirm = GameSceneParts::AddButton(scene, window, r, "Confirm");
    auto& lock = confirm.Owner().AddComponent<ui::UiButtonCountdownLock>();
    lock._button = &confirm;
    lock._spriteEnabled = confirmValues.String("Sprite");
    lock._spriteDisabled = confirmValues.String("SpriteLocked");
    lock._enabledGO = GameSceneParts::CaptionOf(confirm.Owner());
    platform::scene::Label& countdown = SceneReads::AddLabel(scene, confirm.Owner(), confirmValues, "Countdown");
    countdown.Owner().SetActive(false);
    lock._countDownText = &countdown;
    screen._confirmButton = &lock;
    ui.AddScreen(screen);
}

void BuildNarrativeScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    SceneObject& root = SceneReads::Object(scene, canvasRoot, "NarrativeScreen", r);
    auto& screen = root.AddComponent<features::UiNarrativeScreen>();
    GameSceneParts::AddCanvas(root, screen.Shower());
    screen.SetMode(shell::EScreenMode::Fullscreen);
    // The curtains come first: the bubble is drawn over them or under them by its place.
    const ConfigJsonReader curtainsValues = r.Object("Curtains");
    SceneObject& curtains = SceneReads::Object(scene, root, "Curtains", curtainsValues);
    screen._effectCurtains._leftRT = SceneReads::AddImage(scene, curtains, curtainsValues, "Left").Owner().GetRectTransform();
    screen._effectCurtains._rightRT = SceneReads::AddImage(scene, curtains, curtainsValues, "Right").Owner().GetRectTransform();

    const ConfigJsonReader bubbleValues = r.Object("Bubble");
    SceneObject& bubble = SceneReads::Object(scene, root, "Bubble", bubbleValues);
    SceneReads::ImageOn(bubble, bubbleValues);
    auto& message = bubble.AddComponent<features::UiNarrativeMessage>();
    message._curtainsTr = &curtains.GetTransform();
    message._mainRT = bubble.GetRectTransform();
    message._headRT = SceneReads::AddImage(scene, bubble, bubbleValues, "Head").Owner().GetRectTransform();
    message._tailRT = SceneReads::AddImage(scene, bubble, bubbleValues, "Tail").Owner().GetRectTransform();
    message._msgText = &SceneReads::AddLabel(scene, bubble, bubbleValues, "Text");
    screen._message = &message;
    screen._nextButton = &GameSceneParts::AddButton(scene, root, r, "Next");
    ui.AddScreen(screen);
}

}  // namespace

void GameSceneObjects::BuildGameRestart(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                        ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "GameRestart");
    const ConfigJsonReader& values = file.Root();
    BuildRestartScreen(scene, canvasRoot, ui, values.Object("Screen"));
    GameSceneParts::AddSideIcon(scene, panels.OffersRightPanel.Require(), values.Object("Icon"), "GameRestartIcon",
                                shell::EIconId::GameRestart);
    BuildNarrativeScreen(scene, canvasRoot, ui, values.Object("Narrative"));
}

}  // namespace tapcast::root
