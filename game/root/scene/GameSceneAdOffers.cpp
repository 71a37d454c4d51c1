// The ad offers in the game's scene, laid out by data/scene/AdOffers.json: the money, gold and
// supply offers' screens (head, picture, description, amount, the video and take-free buttons
// with their switch, the close button and the no-ads-full banner), their side icons on the
// right offers column, the no-ads-full product's screen, and the top panel's ticket notifier.

#include <string>

#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/ad-skip-tickets/UI/UiAdSkipTicketNotif.h"
#include "features/donate/UI/UiDonateButton.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// The popup of an offer screen with its picture and description, its amount when it shows
// one ("Amount"), and its buttons and banner.
template <class TScreen>
TScreen& BuildOfferScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r,
                          const char* name, platform::scene::Ref<platform::scene::Label>* amount = nullptr) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, name, r);
    auto& screen = GameSceneParts::AddScreen<TScreen>(popup);
    SceneReads::AddImage(scene, *popup.window, r, "Icon");
    GameSceneParts::AddText(scene, *popup.window, r, "Text");
    if (amount != nullptr) *amount = &SceneReads::AddLabel(scene, *popup.window, r, "Amount");
    GameSceneParts::AddAdOfferButtons(scene, popup, r, screen);
    ui.AddScreen(screen);
    return screen;
}

// The ticket notifier of the top panel: a back with the ticket icon and the count, the empty
// mark for a spent last ticket; the whole of it opens the shop. Hidden until a ticket is spent.
void BuildTicketNotif(platform::scene::Scene& scene, ui::UiMainPanels& panels, const ConfigJsonReader& r) {
    ui::UiTopPanel& top = panels.TopPanel.Require();
    SceneObject& object = SceneReads::Object(scene, top.Owner(), "AdSkipTicketNotif", r);
    auto& notif = object.AddComponent<features::UiAdSkipTicketNotif>();
    notif._showSecs = r.PositiveFloat("ShowSecs");
    notif._delayAfterShow = r.NotNegativeFloat("DelayAfterShow");
    notif._delayBeforeHide = r.NotNegativeFloat("DelayBeforeHide");
    if (notif._delayAfterShow + notif._delayBeforeHide > notif._showSecs)
        r.Fail("DelayBeforeHide", "with DelayAfterShow must fit into ShowSecs");
    platform::scene::Image& back = SceneReads::AddImage(scene, object, r, "Back");
    ui::UiButton& tap = back.Owner().AddComponent<ui::UiButton>();
    GameSceneParts::SetSound(tap, r.Object("Back"));
    notif._tapButton = &tap;
    notif._anim._back = &back.Owner().GetTransform();
    notif._anim._icon = &SceneReads::AddImage(scene, object, r, "Icon").Owner().GetTransform();
    SceneObject& count = SceneReads::AddLabel(scene, object, r, "Count").Owner();
    auto& numb = count.AddComponent<ui::UiNumbFastToSlow>();
    numb.SetUseStrNumb(false);
    numb.SetFracCount(0);
    notif._numb = &numb;
    SceneObject& empty = SceneReads::AddImage(scene, object, r, "Empty").Owner();
    empty.SetActive(false);
    notif._emptyGO = &empty;
    object.SetActive(false);
    top.AdSkipTicketNotif.Widget = &notif;
}

void BuildNoAdsFullScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "NoAdsFullScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiNoAdsFullScreen>(popup);
    SceneObject& window = *popup.window;
    SceneReads::AddImage(scene, window, r, "Icon");
    GameSceneParts::AddText(scene, window, r, "Text");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    screen._timer = &GameSceneParts::AddTimer(scene, window, r, "Timer");
    // The discount badge: its back and the "VAL" percent text.
    const ConfigJsonReader badgeValues = r.Object("Badge");
    SceneObject& badge = SceneReads::AddImage(scene, window, r, "Badge").Owner();
    screen._discountLocalize =
        GameSceneParts::AddCaption(SceneReads::AddLabel(scene, badge, badgeValues, "Text").Owner(), badgeValues.Object("Text"));
    // One buy button per price; the state group shows the one of the current period.
    auto& states = scene.CreateUiObject("ButtonStates", popup.root).AddComponent<ui::StateGroup>();
    states.States().resize(2);
    screen._donateButtonStateGroup = &states;
    features::UiDonateButton& discount = GameSceneParts::AddDonateButton(scene, window, r, "DiscountButton");
    GameSceneParts::ShowInStates(states, discount.Owner(), {true, false});
    screen._donateButtonDiscount = &discount;
    features::UiDonateButton& full = GameSceneParts::AddDonateButton(scene, window, r, "FullButton");
    GameSceneParts::ShowInStates(states, full.Owner(), {false, true});
    screen._donateButtonFull = &full;
    // The badge belongs to the discounted price.
    GameSceneParts::ShowInStates(states, badge, {true, false});
    ui.AddScreen(screen);
}

}  // namespace

void GameSceneObjects::BuildAdOffers(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                     ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "AdOffers");
    const ConfigJsonReader& values = file.Root();

    platform::scene::Ref<platform::scene::Label> amount;
    BuildOfferScreen<features::UiAdMoneyScreen>(scene, canvasRoot, ui, values.Object("MoneyScreen"), "AdMoneyScreen", &amount)
        ._moneyText = amount;
    BuildOfferScreen<features::UiAdGoldScreen>(scene, canvasRoot, ui, values.Object("GoldScreen"), "AdGoldScreen", &amount)
        ._goldText = amount;
    BuildOfferScreen<features::UiAdSupplyScreen>(scene, canvasRoot, ui, values.Object("SupplyScreen"), "AdSupplyScreen");

    ui::UiIconsPanel& column = panels.OffersRightPanel.Require();
    const ConfigJsonReader icons = values.Object("Icons");
    GameSceneParts::AddSideIcon(scene, column, icons.Object("AdMoney"), "AdMoney", shell::EIconId::AdMoney);
    GameSceneParts::AddSideIcon(scene, column, icons.Object("AdGold"), "AdGold", shell::EIconId::AdGold);
    GameSceneParts::AddSideIcon(scene, column, icons.Object("AdSupply"), "AdSupply", shell::EIconId::AdSupply);

    BuildNoAdsFullScreen(scene, canvasRoot, ui, values.Object("NoAdsFullScreen"));
    BuildTicketNotif(scene, panels, values.Object("AdSkipTicketNotif"));
}

}  // namespace tapcast::root
