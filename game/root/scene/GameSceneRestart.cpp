// The game restart's screens laid out by data/scene/GameRestart.json: the restart offer (a
// popup with the gold it grants, a confirm locked by its countdown and a close), the restart
// icon on the right offers column, and the narrative screen with its letterbox borders, two
// curtains, the speech bubble (head with the speaker's name, tail, text) and the Next, Back,
// audio and auto-play buttons.

#include "features/game-restart/UI/UiGameRestartScreen.h"
#include "features/narrative/UI/UiNarrativeMessage.h"
#include "features/narrative/UI/UiNarrativeMessageSizeFitter.h"
#include "features/narrative/UI/UiNarrativeMessageText.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/StateGroup.h"
#include "ui/states/StateComponentElements.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiButtonCountdownLock.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;
using Popup = GameSceneParts::Popup;

// Builds the offer as a popup and hands the screen just the parts it works with: the gold label,
// the close button and the locked confirm. The pictures and the text are fixed by the layout, so
// no pointer to them is kept.
void BuildRestartScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "GameRestartScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiGameRestartScreen>(popup);
    SceneObject& window = *popup.window;
    SceneReads::AddImage(scene, window, r, "Icon");
    GameSceneParts::AddText(scene, window, r, "Text");
    SceneReads::AddImage(scene, window, r, "GoldIcon");
    // The amount is a label of its own, apart from the "Text" line, so the screen can set it
    // without touching the rest.
    screen._goldText = &SceneReads::AddLabel(scene, window, r, "Gold");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    // The confirm shows its caption once unlocked and the seconds left until then.
    screen._confirmButton = &GameSceneParts::AddCountdownLockButton(scene, window, r, "Confirm");
    // The screen is registered after its fields are set, so the context isn't handed a half-built
    // one.
    ui.AddScreen(screen);
}

// A button whose look follows a two-state group: its "On" child in Enabled, its "Off" child
// in Disabled (UiNarrativeScreen::EState's order).
ui::StateGroup& AddOnOffLooks(platform::scene::Scene& scene, ui::UiButton& button, const ConfigJsonReader& r) {
    auto& group = button.Owner().AddComponent<ui::StateGroup>();
    // The count must agree with the names below and with the number of infos given to each look,
    // since all three are indexed by the same state number.
    group.States().resize(2);
    // The position in this array is the state's number, so swapping the names would swap the
    // looks.
    const char* names[] = {"On", "Off"};
    for (std::size_t state = 0; state < 2; ++state) {
        SceneObject& look = SceneReads::AddImage(scene, button.Owner(), r, names[state]).Owner();
        // The element sits on the very object it switches, so each look carries its own rule.
        auto& element = look.AddComponent<ui::StateSceneObject>();
        element.SetTarget(&look);
        for (std::size_t i = 0; i < 2; ++i) {
            ui::StateSceneObjectInfo info;
            // Each look is active in its own state alone: "On" gets true, false and "Off" gets
            // false, true, so exactly one of them shows in either state.
            info._active = i == state;
            element.States().push_back(info);
        }
        group.AddElement(element);
    }
    return group;
}

// Builds the narrative screen directly on an object of its own instead of through BuildPopup, so
// the canvas and the mode are set here by hand. Children are created from back to front: borders,
// curtains, bubble, then the buttons. The bubble's parts are wired to one another first, and the
// finished message is then given to the screen.
void BuildNarrativeScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    SceneObject& root = SceneReads::Object(scene, canvasRoot, "NarrativeScreen", r);
    auto& screen = root.AddComponent<features::UiNarrativeScreen>();
    // The canvas is set up together with the screen's shower, which AddScreen isn't called to do
    // here.
    GameSceneParts::AddCanvas(root, screen.Shower());
    screen.SetMode(shell::EScreenMode::Fullscreen);
    // The borders slide in from their layout places above and below the canvas.
    const ConfigJsonReader bordersValues = r.Object("Borders");
    screen._effectBorders._topRT = SceneReads::AddImage(scene, root, bordersValues, "Top").Owner().GetRectTransform();
    screen._effectBorders._botRT = SceneReads::AddImage(scene, root, bordersValues, "Bottom").Owner().GetRectTransform();
    // The curtains come first: the bubble is drawn over them or under them by its place.
    const ConfigJsonReader curtainsValues = r.Object("Curtains");
    // Both curtains share one parent object, so the bubble can be placed before or after the pair
    // as a whole.
    SceneObject& curtains = SceneReads::Object(scene, root, "Curtains", curtainsValues);
    screen._effectCurtains._leftRT = SceneReads::AddImage(scene, curtains, curtainsValues, "Left").Owner().GetRectTransform();
    screen._effectCurtains._rightRT = SceneReads::AddImage(scene, curtains, curtainsValues, "Right").Owner().GetRectTransform();

    const ConfigJsonReader bubbleValues = r.Object("Bubble");
    SceneObject& bubble = SceneReads::Object(scene, root, "Bubble", bubbleValues);
    // The picture goes on the bubble object itself, not on a child, so it takes the size the
    // fitter gives that object.
    SceneReads::ImageOn(bubble, bubbleValues);
    auto& message = bubble.AddComponent<features::UiNarrativeMessage>();
    message._posDeltaYMaxScreen = bubbleValues.Float("PosDeltaYMaxScreen");
    // Refers to the shared parent of the curtains, which is why they have to be built before the
    // bubble.
    message._curtainsTr = &curtains.GetTransform();
    message._mainRT = bubble.GetRectTransform();
    // AddImage finds "Head" by name in the bubble's values, but the name label is nested one level
    // deeper and needs the head's own values.
    const ConfigJsonReader headValues = bubbleValues.Object("Head");
    SceneObject& head = SceneReads::AddImage(scene, bubble, bubbleValues, "Head").Owner();
    message._headRT = head.GetRectTransform();
    // The label is a child of the head and so moves along with it.
    message._personNameText = &SceneReads::AddLabel(scene, head, headValues, "Name");
    message._tailRT = SceneReads::AddImage(scene, bubble, bubbleValues, "Tail").Owner().GetRectTransform();
    platform::scene::Label& label = SceneReads::AddLabel(scene, bubble, bubbleValues, "Text");
    // The text component is added to the label's own object and then pointed at that label, so the
    // message reaches the label through it.
    auto& text = label.Owner().AddComponent<features::UiNarrativeMessageText>();
    text._text = &label;
    text._hindiFaceDilate = bubbleValues.Float("HindiFaceDilate");
    message._msgText = &text;
    const ConfigJsonReader fitValues = bubbleValues.Object("SizeFitter");
    // The fitter sits on the bubble, the object to be resized, while the text it measures is the
    // child label set as its content below.
    auto& fitter = bubble.AddComponent<features::UiNarrativeMessageSizeFitter>();
    // Both directions follow the content; the limits below are there to bound the result.
    fitter.horizontalFit = platform::scene::FitMode::PreferredSize;
    fitter.verticalFit = platform::scene::FitMode::PreferredSize;
    fitter._minWidth = fitValues.Float("MinWidth");
    fitter._maxWidth = fitValues.Float("MaxWidth");
    fitter._minHeight = fitValues.Float("MinHeight");
    fitter._heightMaxOnMinScreen = fitValues.Float("HeightMaxOnMinScreen");
    fitter._heightMaxOnMaxScreen = fitValues.Float("HeightMaxOnMaxScreen");
    fitter._minRatioResolution = fitValues.Float("MinRatioResolution");
    fitter._maxRatioResolution = fitValues.Float("MaxRatioResolution");
    // This is the same label the message text writes to, so a new line of text changes what the
    // fitter measures.
    fitter._content = &label;
    fitter._padding = SceneReads::Vector2(fitValues, "Padding");
    message._sizeFitter = &fitter;
    screen._message = &message;
    screen._nextButton = &GameSceneParts::AddButton(scene, root, r, "Next");
    screen._backButton = &GameSceneParts::AddButton(scene, root, r, "Back");
    // The audio and auto-play buttons side by side in the middle row.
    const ConfigJsonReader middleValues = r.Object("Middle");
    // The two buttons are made children of this object rather than of the root, so that the
    // horizontal layout on it can arrange them.
    SceneObject& middle = SceneReads::Object(scene, root, "Middle", middleValues);
    auto& row = middle.AddComponent<ui::HorizontalLayout>();
    row.SetSpacing(middleValues.Float("Spacing"));
    screen._middleButtonsLayoutElement = &row;
    ui::UiButton& audio = GameSceneParts::AddButton(scene, middle, middleValues, "Audio");
    screen._audioButton = &audio;
    // AddButton takes the enclosing values and a name, whereas AddOnOffLooks needs the button's
    // own values, because "On" and "Off" are members of "Audio" itself.
    screen._audioButtonStateGroup = &AddOnOffLooks(scene, audio, middleValues.Object("Audio"));
    ui::UiButton& autoPlay = GameSceneParts::AddButton(scene, middle, middleValues, "AutoPlay");
    screen._autoPlayButton = &autoPlay;
    // A second group, separate from the audio button's, so the two buttons change their looks
    // independently.
    screen._autoPlayButtonStateGroup = &AddOnOffLooks(scene, autoPlay, middleValues.Object("AutoPlay"));
    ui.AddScreen(screen);
}

}  // namespace

// Reads one file whose three sections, "Screen", "Icon" and "Narrative", feed the offer popup, the
// side icon and the narrative screen in turn. `values` is a reference obtained from `file`, so
// `file` has to stay in scope until the last section has been built.
void GameSceneObjects::BuildGameRestart(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                        ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "GameRestart");
    const ConfigJsonReader& values = file.Root();
    BuildRestartScreen(scene, canvasRoot, ui, values.Object("Screen"));
    // Require is called on the right offers panel here, so the main panels must be built and
    // linked before this function runs.
    GameSceneParts::AddSideIcon(scene, panels.OffersRightPanel.Require(), values.Object("Icon"), "GameRestartIcon",
                                shell::EIconId::GameRestart);
    BuildNarrativeScreen(scene, canvasRoot, ui, values.Object("Narrative"));
}

}  // namespace tapcast::root
