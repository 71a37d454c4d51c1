// The ad boosts in the game's scene, laid out by data/scene/AdBoosts.json: the passive and the
// tap boost's icons on the left offers column (the call to take the boost, the time left, the
// no-ads mark that replaces the timer for an owner of the no-ads-full product and the sliding
// multiplier info), and the two offer screens (head, picture, offer text, the video and close
// buttons and the no-ads-full banner).

#include "features/ad-boosts/UI/UiAdBoostIcon.h"
#include "features/ad-boosts/UI/UiAdBoostScreen.h"
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/icons/UiIconInfo.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// One body serves both boosts. TScreen has to offer the four fields set below under the same
// names, and `r` is the section of that one screen.
template <class TScreen>
void BuildBoostScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r,
                      const char* name) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, name, r);
    auto& screen = GameSceneParts::AddScreen<TScreen>(popup);
    SceneReads::AddImage(scene, *popup.window, r, "Icon");
    // The localised text component goes on the label's own object, and the screen keeps the
    // component, not the label.
    SceneObject& text = SceneReads::AddLabel(scene, *popup.window, r, "Text").Owner();
    screen._textLocalize = &text.AddComponent<platform::LocalizedTextComponent>();
    screen._closeButton = &GameSceneParts::AddButton(scene, *popup.window, r, "Close");
    screen._uiAdButton = &GameSceneParts::AddAdButton(scene, *popup.window, r, "Ad");
    // Hangs on the popup's root, not in its window as the other parts do, so its place does not
    // depend on the window's rectangle.
    screen._noAdsFullBanner = &GameSceneParts::AddNoAdsBanner(scene, *popup.root, r);
    // Registered last, when the fields are filled.
    ui.AddScreen(screen);
}

// `icon` is the layout that both boosts share, while `own` holds what differs: the picture and the
// key of the info text. The panel that owns the column becomes the parent.
void BuildBoostIcon(platform::scene::Scene& scene, ui::UiIconsPanel& column, const ConfigJsonReader& icon,
                    const ConfigJsonReader& own, const char* name, shell::EIconId id) {
    SceneObject& object = SceneReads::Object(scene, column.Owner(), name, icon);
    SceneReads::ImageOn(object, own);
    ui::UiButton& button = object.AddComponent<ui::UiButton>();
    GameSceneParts::SetSound(button, icon);
    auto& boostIcon = object.AddComponent<features::UiAdBoostIcon>();
    boostIcon._button = &button;
    boostIcon._rtMain = object.GetRectTransform();
    // The animation works on the same rectangle as _rtMain, that is, on the whole icon with its
    // texts.
    boostIcon._anim._rt = object.GetRectTransform();

    SceneObject& propose = GameSceneParts::AddText(scene, object, icon, "Propose");
    boostIcon._proposeGO = &propose;
    platform::scene::Label& timerText = SceneReads::AddLabel(scene, object, icon, "Timer");
    // The timer sits on its label's object, so switching that object off hides the time left as
    // well.
    auto& timer = timerText.Owner().AddComponent<ui::UiTimer>();
    timer._text = &timerText;
    boostIcon._timer = &timer;
    SceneObject& noAdsMark = GameSceneParts::AddText(scene, object, icon, "NoAdsMark");
    auto& switcher = object.AddComponent<features::UiNoAdsSwitcher>();
    switcher._adsOnGOes = {&timerText.Owner()};
    switcher._adsOffGOes = {&noAdsMark};
    // Set after both lists are filled, so the first state already finds the timer and the mark
    // that replaces it.
    switcher.SetState(false);
    boostIcon._noAdsSwitcher = &switcher;

    boostIcon._info = &GameSceneParts::AddIconInfo(scene, object, icon, own.String("InfoKey"));
    // Starts hidden; the icon is only made known to the column here.
    object.SetActive(false);
    // The id ties the entry to its icon. BuildAdBoosts calls this for the passive boost first, so
    // that one precedes the tap boost in the list.
    column._iconDatas.push_back({id, &boostIcon});
}

}  // namespace

// Has to run after the main panels are built, because it requires the left offers panel. The
// screens go straight to the UI context, the icons to the column.
void GameSceneObjects::BuildAdBoosts(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                     ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "AdBoosts");
    const ConfigJsonReader& values = file.Root();
    BuildBoostScreen<features::UiAdPassiveBoostScreen>(scene, canvasRoot, ui, values.Object("PassiveScreen"),
                                                       "AdPassiveBoostScreen");
    BuildBoostScreen<features::UiAdTapBoostScreen>(scene, canvasRoot, ui, values.Object("TapScreen"), "AdTapBoostScreen");
    ui::UiIconsPanel& column = panels.OffersLeftPanel.Require();
    // The same section is passed for both icons, so a change to it moves both; only the "Passive"
    // and "Tap" sections under "Icons" tell them apart.
    const ConfigJsonReader icon = values.Object("Icon");
    const ConfigJsonReader icons = values.Object("Icons");
    BuildBoostIcon(scene, column, icon, icons.Object("Passive"), "AdPassiveBoostIcon", shell::EIconId::AdPassiveBoost);
    BuildBoostIcon(scene, column, icon, icons.Object("Tap"), "AdTapBoostIcon", shell::EIconId::AdTapBoost);
}

}  // namespace tapcast::root
