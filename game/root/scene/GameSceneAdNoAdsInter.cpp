// The cumulative no-interstitials offer in the game's scene, laid out by
// data/scene/AdNoAdsInter.json: its screen (head, the description of the three videos and the
// period, the bar of counted videos, the period's timer, the video button and the mark that
// stands in its place while a period runs, the cheapest price and the button to the no-ads-full
// product) and its icon on the right offers column.

#include <array>

#include "features/ad-no-ads-inter/UI/UiAdNoAdsInterScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;
using Screen = features::UiAdNoAdsInterScreen;

constexpr std::array kAdShown{true, false};  // Active, Locked
constexpr std::array kLockedShown{false, true};

}  // namespace

void GameSceneObjects::BuildAdNoAdsInter(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                         ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "AdNoAdsInter");
    const ConfigJsonReader& values = file.Root();
    const ConfigJsonReader r = values.Object("Screen");
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "AdNoAdsInterScreen", r);
    SceneObject& window = *popup.window;
    auto& screen = GameSceneParts::AddScreen<Screen>(popup);
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    screen._mainDescriptionLocalize =
        GameSceneParts::AddCaption(SceneReads::AddLabel(scene, window, r, "MainDescription").Owner(), r.Object("MainDescription"));

    screen._progressBarMask = &GameSceneParts::AddHorizontalBar(scene, window, r, "Bar");

    platform::scene::Label& timerText = SceneReads::AddLabel(scene, window, r, "Timer");
    auto& timer = timerText.Owner().AddComponent<ui::UiTimer>();
    timer._text = &timerText;
    screen._timer = &timer;

    auto& states = scene.CreateUiObject("ButtonStates", popup.root).AddComponent<ui::StateGroup>();
    states.States().resize(2);
    screen._adButtonStateGroup = &states;
    features::UiAdButton& ad = GameSceneParts::AddAdButton(scene, window, r, "Ad");
    GameSceneParts::ShownInStates(ad.Owner(), states, kAdShown);
    screen._adButton = &ad;
    GameSceneParts::ShownInStates(GameSceneParts::AddText(scene, window, r, "Locked"), states, kLockedShown);

    screen._secondDescriptionLocalize = GameSceneParts::AddCaption(SceneReads::AddLabel(scene, window, r, "SecondDescription").Owner(),
                                                                   r.Object("SecondDescription"));
    screen._shopButton = &GameSceneParts::AddButton(scene, window, r, "Shop");
    ui.AddScreen(screen);

    GameSceneParts::AddSideIcon(scene, panels.OffersRightPanel.Require(), values.Object("Icon"), "AdNoAdsCumulative",
                                shell::EIconId::AdNoAdsCumulative);
}

}  // namespace tapcast::root
