// The multi-reward video offer in the game's scene, laid out by data/scene/AdMultiRv.json:
// its screen (head, description, the row of reward views with their checkboxes under them,
// the bar along the row, the refresh countdown, the video button, the mark that stands in
// its place during the ad cooldown, the paid refresh button and its dimmed look when the gold
// is short) and its button with a badge on the bottom panel.

#include <array>
#include <string>

#include "features/ad-multi-rv/Configs/ConfigAdMultiRv.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvButton.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvRewardView.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;
using Screen = features::UiAdMultiRvScreen;

// By EAdMultiRvRewardState: Taken, ReadyToTake, WaitAd, Locked, AdReady.
constexpr std::array kTakenShown{true, false, false, false, false};
// The index is the number of the state and true means the object is shown in it. In state 1 only
// this table holds true, so of the five marks just the ready one is visible.
constexpr std::array kReadyShown{false, true, false, false, false};
constexpr std::array kWaitShown{false, false, true, false, false};
constexpr std::array kLockedShown{false, false, false, true, false};
constexpr std::array kAdReadyShown{false, false, false, false, true};
// By ECheckboxState: Normal, Available, Taken.
constexpr std::array kBoxNormal{true, false, false};
// Read the same way: exactly one of the three box pictures is shown in each state.
constexpr std::array kBoxAvailable{false, true, false};
constexpr std::array kBoxTaken{false, false, true};
// By EAdButtonState: Available, Locked, ResetRewards, ResetRewardsLocked.
constexpr std::array kAdShown{true, false, false, false};
constexpr std::array kAdLockedShown{false, true, false, false};
// True for two states, because the refresh button stays in view when the gold is short. In state 2
// it is shown plain, and in state 3 the table below adds the dimmed look over it.
constexpr std::array kRefreshShown{false, false, true, true};
constexpr std::array kRefreshDimShown{false, false, false, true};

// Builds the reward view for place `index` of the row. The button, the icon, the count and the
// state marks hang under the body, while the state group stays on the view's own object.
features::UiAdMultiRvRewardView& BuildView(platform::scene::Scene& scene, SceneObject& row, const ConfigJsonReader& r, int index) {
    SceneObject& object = GameSceneParts::AddInRow(scene, row, r, "RewardView", index);
    auto& view = object.AddComponent<features::UiAdMultiRvRewardView>();
    SceneObject& body = SceneReads::AddImage(scene, object, r, "Body").Owner();
    // The pulse moves the body and not the row's object, so the marks and texts pulse along while
    // the view keeps its place in the row.
    view._pulseTransform = &body.GetTransform();
    view._button = &body.AddComponent<ui::UiButton>();
    GameSceneParts::SetSound(*view._button.Get(), r.Object("Body"));
    view._rewardImage = &SceneReads::AddImage(scene, body, r, "Icon");
    view._countText = &SceneReads::AddLabel(scene, body, r, "Count");
    // The group's size comes from a table, 5 here; the tables given to ShownInStates below have
    // the same length, and a new state has to be added to every one of them.
    auto& states = GameSceneParts::AddStateGroup(scene, object, "States", kTakenShown.size());
    view._stateGroup = &states;
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, body, r, "Ready").Owner(), states, kReadyShown);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, body, r, "Video").Owner(), states, kAdReadyShown);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, body, r, "Wait").Owner(), states, kWaitShown);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, body, r, "Lock").Owner(), states, kLockedShown);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, body, r, "Taken").Owner(), states, kTakenShown);
    // Set once the five marks are registered, so it applies to them all: a fresh view shows the
    // lock until the screen gives it a real state.
    states.SetState(static_cast<int>(shell::EAdMultiRvRewardState::Locked));
    return view;
}

// Builds the checkbox for the same `index` as its reward view. It has no button: it only shows one
// of three pictures.
ui::StateGroup& BuildCheckbox(platform::scene::Scene& scene, SceneObject& row, const ConfigJsonReader& r, int index) {
    SceneObject& object = GameSceneParts::AddInRow(scene, row, r, "Checkbox", index);
    auto& states = GameSceneParts::AddStateGroup(scene, object, "States", kBoxNormal.size());
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, object, r, "Normal").Owner(), states, kBoxNormal);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, object, r, "Available").Owner(), states, kBoxAvailable);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, object, r, "Taken").Owner(), states, kBoxTaken);
    states.SetState(static_cast<int>(Screen::ECheckboxState::Normal));
    return states;
}

// Adds the offer's button to the bottom panel, which has to be built by then.
void BuildButton(platform::scene::Scene& scene, const ConfigJsonReader& r, ui::UiMainPanels& panels) {
    ui::UiBotPanel& bot = panels.BotPanel.Require();
    ui::UiButton& button = GameSceneParts::AddButton(scene, bot.Owner(), r, "Button");
    button.Owner().SetName("AdMultiRvButton");
    auto& multiRv = button.Owner().AddComponent<features::UiAdMultiRvButton>();
    multiRv._button = &button;
    multiRv._buttonObject = &button.Owner();
    // The badge's values are nested in the button's own section, so the two are laid out together.
    multiRv._indicator = &GameSceneParts::AddBadge(scene, button.Owner(), r.Object("Button"));
    button.Owner().SetActive(false);  // until the offer starts
    // The panel gets the widget even though its object is inactive, so it can be found before the
    // offer starts.
    bot._adMultiRvButton.Widget = &multiRv;
}

}  // namespace

// Fills the screen's fields first, registers the screen with the UI context and then adds the
// button that belongs to the bottom panel.
void GameSceneObjects::BuildAdMultiRv(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                      ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "AdMultiRv");
    const ConfigJsonReader& values = file.Root();
    const ConfigJsonReader r = values.Object("Screen");
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "AdMultiRvScreen", r);
    SceneObject& window = *popup.window;
    auto& screen = GameSceneParts::AddScreen<Screen>(popup);
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    GameSceneParts::AddText(scene, window, r, "Description");

    // Made before the row, so the reward views and checkboxes are drawn over the bar.
    screen._progressBarMask = &GameSceneParts::AddHorizontalBar(scene, window, r, "Bar");

    SceneObject& row = SceneReads::Object(scene, window, "Row", r.Object("Row"));
    const ConfigJsonReader viewValues = r.Object("RewardView");
    const ConfigJsonReader boxValues = r.Object("Checkbox");
    // The count is the feature's own constant, which keeps the layout in step with its config.
    // Both lists grow together, so entry i of the checkboxes belongs to entry i of the views.
    for (int i = 0; i < static_cast<int>(features::ConfigAdMultiRv::kRewardViewsCount); ++i) {
        screen._rewardViews.emplace_back(&BuildView(scene, row, viewValues, i));
        screen._checkboxStates.emplace_back(&BuildCheckbox(scene, row, boxValues, i));
    }

    ui::UiTimer& timer = GameSceneParts::AddTimer(scene, window, r, "RefreshTimer");
    screen._refreshTimer = &timer;
    // The object is kept beside the timer so the countdown can be hidden as a whole; it starts
    // hidden.
    screen._refreshTimerGO = &timer.Owner();
    timer.Owner().SetActive(false);

    // One group of 4 states decides what stands at the bottom of the screen: 0 shows the video
    // button, 1 the locked mark, 2 the refresh button, 3 the refresh button with its dimming.
    auto& states = GameSceneParts::AddStateGroup(scene, *popup.root, "ButtonStates", kAdShown.size());
    screen._adButtonState = &states;
    features::UiAdButton& ad = GameSceneParts::AddAdButton(scene, window, r, "Ad");
    GameSceneParts::ShownInStates(ad.Owner(), states, kAdShown);
    screen._adButton = &ad;
    GameSceneParts::ShownInStates(GameSceneParts::AddText(scene, window, r, "AdLocked"), states, kAdLockedShown);
    ui::UiButton& refresh = GameSceneParts::AddButton(scene, window, r, "Refresh");
    GameSceneParts::ShownInStates(refresh.Owner(), states, kRefreshShown);
    screen._refreshButton = &refresh;
    // A button without a caption leaves the field unset, and the build goes on.
    if (SceneObject* caption = GameSceneParts::CaptionOf(refresh.Owner()))
        screen._refreshButtonTextLocalize = caption->GetComponent<platform::LocalizedTextComponent>();
    // The dimming is a child of the refresh button, so it also disappears whenever the button is
    // hidden.
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, refresh.Owner(), r.Object("Refresh"), "Dim").Owner(), states,
                                  kRefreshDimShown);
    // Comes after the last ShownInStates call, so all four objects take the starting state: the
    // video button is shown and the other three are hidden.
    states.SetState(static_cast<int>(Screen::EAdButtonState::Available));
    ui.AddScreen(screen);

    BuildButton(scene, values.Object("BotPanel"), panels);
}

}  // namespace tapcast::root
