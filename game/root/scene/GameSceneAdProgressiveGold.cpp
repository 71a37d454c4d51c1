// The progressive gold offer in the game's scene, laid out by data/scene/AdProgressiveGold.json:
// its screen (head, description, the chain's reward cells with a check mark under each, the
// bar of rewards taken, the video button and the take-free button that stands in its place for
// no-ads-full owners) and its timed icon on the right offers column.

#include <array>
#include <string>

#include "features/ad-progressive-gold/Configs/ConfigAdProgressive.h"
#include "features/ad-progressive-gold/UI/UiAdProgressiveGoldScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;
using Screen = features::UiAdProgressiveGoldScreen;

// By EAdProgressiveRewardState: Taken, Available, Locked.
constexpr std::array kCellTaken{true, false, false};
// Here and in the arrays below, the position is the state's number and the value says whether the
// object is shown in it. State 1 therefore reads false, true, false over its three positions,
// which shows this mark in the middle state and hides it in the other two.
constexpr std::array kCellAvailable{false, true, false};
constexpr std::array kCellLocked{false, false, true};
// By EAdProgressiveCheckState: Normal, Taken.
constexpr std::array kCheckNormal{true, false};
constexpr std::array kCheckTaken{false, true};
// By EAdProgressiveButtonState: Ad, Get.
constexpr std::array kAdShown{true, false};
constexpr std::array kGetShown{false, true};

// The three marks are laid over the same cell and the state group picks between them: each state
// has exactly one true among the three arrays, so one mark is visible at a time. The icon and the
// count are not tied to the group and stay visible in every state.
features::UiAdProgressiveRewardView& BuildCell(platform::scene::Scene& scene, SceneObject& row, const ConfigJsonReader& r,
                                               int index) {
    SceneObject& object = GameSceneParts::AddInRow(scene, row, r, "Cell", index);
    SceneReads::ImageOn(object, r);
    auto& cell = object.AddComponent<features::UiAdProgressiveRewardView>();
    SceneReads::AddImage(scene, object, r, "Icon");
    cell._countText = &SceneReads::AddLabel(scene, object, r, "Count");
    // The group is sized from a flags array so that the number of states and the number of flags
    // cannot drift apart. A new reward state needs a longer array for every mark.
    auto& states = GameSceneParts::AddStateGroup(scene, object, "States", kCellTaken.size());
    cell.StateGroup = &states;
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, object, r, "Taken").Owner(), states, kCellTaken);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, object, r, "Available").Owner(), states, kCellAvailable);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, object, r, "Locked").Owner(), states, kCellLocked);
    // The state is set after the marks have joined the group, so the starting look covers all
    // three of them. Until the screen sets another state, the cell reads as locked.
    states.SetState(static_cast<int>(features::EAdProgressiveRewardState::Locked));
    return cell;
}

// Works like a cell with two marks instead of three, but puts no image on its own object, so what
// is seen of a check is the mark of its current state.
features::UiAdProgressiveCheckView& BuildCheck(platform::scene::Scene& scene, SceneObject& row, const ConfigJsonReader& r,
                                               int index) {
    SceneObject& object = GameSceneParts::AddInRow(scene, row, r, "Check", index);
    auto& check = object.AddComponent<features::UiAdProgressiveCheckView>();
    auto& states = GameSceneParts::AddStateGroup(scene, object, "States", kCheckNormal.size());
    check._stateGroup = &states;
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, object, r, "Normal").Owner(), states, kCheckNormal);
    GameSceneParts::ShownInStates(SceneReads::AddImage(scene, object, r, "Taken").Owner(), states, kCheckTaken);
    states.SetState(static_cast<int>(features::EAdProgressiveCheckState::Normal));
    return check;
}

}  // namespace

void GameSceneObjects::BuildAdProgressiveGold(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                              ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "AdProgressiveGold");
    // This is a reference into the loaded file, so the file object has to stay alive for as long
    // as the values are read.
    const ConfigJsonReader& values = file.Root();
    const ConfigJsonReader r = values.Object("Screen");
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "AdProgressiveGoldScreen", r);
    SceneObject& window = *popup.window;
    auto& screen = GameSceneParts::AddScreen<Screen>(popup);
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    GameSceneParts::AddText(scene, window, r, "Description");
    screen._progressBarMask = &GameSceneParts::AddHorizontalBar(scene, window, r, "Bar");

    SceneObject& row = SceneReads::Object(scene, window, "Row", r.Object("Row"));
    const ConfigJsonReader cellValues = r.Object("Cell");
    const ConfigJsonReader checkValues = r.Object("Check");
    // Cell and check are made in the same pass with the same index and row, so entry i of both
    // lists belongs to the same reward. Splitting the loop or skipping an entry in one list would
    // put check marks under the wrong cells.
    for (int i = 0; i < static_cast<int>(features::ConfigAdProgressive::kRewardCellsCount); ++i) {
        screen._rewardViews.emplace_back(&BuildCell(scene, row, cellValues, i));
        screen._checkStates.emplace_back(&BuildCheck(scene, row, checkValues, i));
    }

    // The group has an object of its own under the popup's root, apart from both buttons, so
    // hiding either button does not switch the group off with it.
    auto& states = GameSceneParts::AddStateGroup(scene, *popup.root, "ButtonStates", kAdShown.size());
    screen._adButtonStateGroup = &states;
    features::UiAdButton& ad = GameSceneParts::AddAdButton(scene, window, r, "Ad");
    GameSceneParts::ShownInStates(ad.Owner(), states, kAdShown);
    screen._adButton = &ad;
    ui::UiButton& get = GameSceneParts::AddButton(scene, window, r, "Get");
    GameSceneParts::ShownInStates(get.Owner(), states, kGetShown);
    screen._getButton = &get;
    // The video button is the starting look and the take-free button starts hidden. This comes
    // after both have joined the group, so neither is left out of the first switch.
    states.SetState(static_cast<int>(features::EAdProgressiveButtonState::Ad));
    ui.AddScreen(screen);

    GameSceneParts::AddSideIcon(scene, panels.OffersRightPanel.Require(), values.Object("Icon"), "AdProgressiveGold",
                                shell::EIconId::AdProgressiveGold);
}

}  // namespace tapcast::root
