// The special and the money offers' screens, laid out by data/scene/DonateOfferSpecialMoney.json.
// Special: head, the hidden description, background and character pictures, the discount
// badge, the reward rows' parent (stacked from the top) with the template row (plus sign, icon
// and text, the icon's centred place), the price before the discount and the price, the buy
// button without a price, the countdown, the close button and the debug product id. Money: head,
// description, the money and the subscriber rows, the badge, the buy button with its prices,
// the countdown, the close button and the debug product id.

#include "features/donate-offer-money/UI/UiDonateOfferMoneyScreen.h"
#include "features/donate-offer-special/UI/UiDonateOfferSpecialItem.h"
#include "features/donate-offer-special/UI/UiDonateOfferSpecialScreen.h"
#include "features/donate/UI/UiDonateButton.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/widgets/UiAligners.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// Adds the badge picture with its text as a child and returns the text's localization component
// rather than its label, since the screens keep that for the discount. The result is dereferenced
// without a test, so AddText must leave such a component on the object.
platform::LocalizedTextComponent& AddBadge(platform::scene::Scene& scene, SceneObject& window, const ConfigJsonReader& r) {
    SceneObject& badge = SceneReads::AddImage(scene, window, r, "Badge").Owner();
    return *GameSceneParts::AddText(scene, badge, r.Object("Badge"), "Text").GetComponent<platform::LocalizedTextComponent>();
}

// The text is created switched off, so it stays hidden until something activates it. Both screens
// take its Label from the returned object, which works on an inactive object too.
SceneObject& AddDebugId(platform::scene::Scene& scene, SceneObject& window, const ConfigJsonReader& r) {
    SceneObject& debug = GameSceneParts::AddText(scene, window, r, "DebugId");
    debug.SetActive(false);
    return debug;
}

void BuildSpecialScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "DonateOfferSpecialScreen", r);
    SceneObject& window = *popup.window;
    auto& screen = GameSceneParts::AddScreen<features::UiDonateOfferSpecialScreen>(popup);
    // The background comes first and the character second, so the description, the badge and the
    // rows added later are drawn over them.
    screen._bgSprite = &SceneReads::AddImage(scene, window, r, "Background");
    screen._characterSprite = &SceneReads::AddImage(scene, window, r, "Character");
    // The head is made by BuildPopup together with the window, so it is fetched from the popup
    // here instead of being added again.
    screen._headText = popup.headText->GetComponent<platform::scene::Label>();
    screen._descText = &SceneReads::AddLabel(scene, window, r, "Desc");
    screen._discountLocalize = &AddBadge(scene, window, r);

    SceneObject& content = SceneReads::Object(scene, window, "Content", r.Object("Content"));
    // The aligner stacks the children of `content` from the top with "Space" between them. The
    // screen gets both the parent, to put rows in, and the aligner.
    auto& aligner = content.AddComponent<ui::UiVerticalAligner>();
    aligner._space = r.Object("Content").NotNegativeFloat("Space");
    screen.contentTransform = &content;
    screen._contentAligner = &aligner;

    const ConfigJsonReader rowValues = r.Object("Row");
    // The template is a child of the window, not of `content`, so it takes no place in the stack
    // of real rows.
    SceneObject& row = SceneReads::Object(scene, window, "RowTemplate", rowValues);
    auto& item = row.AddComponent<features::UiDonateOfferSpecialItem>();
    item._plusSign = &GameSceneParts::AddText(scene, row, rowValues, "Plus");
    item._icon = &SceneReads::AddImage(scene, row, rowValues, "Icon");
    item._text = &SceneReads::AddLabel(scene, row, rowValues, "Text");
    // A second position for the icon, kept next to its normal one from "Icon", for a row that
    // shows the icon without text.
    item._centeredIconPosition = SceneReads::Vector2(rowValues, "CenteredIconPos");
    // The template itself stays hidden; the screen holds the whole object as the pattern for its
    // reward rows, so a row taken from it has to be activated.
    row.SetActive(false);
    screen.donateOfferSpecialItem = &row;

    screen._priceWithoutDiscountText = &SceneReads::AddLabel(scene, window, r, "OldPrice");
    screen._priceText = &SceneReads::AddLabel(scene, window, r, "Price");
    const ConfigJsonReader buyValues = r.Object("Buy");
    // Put together by hand because the component here is UiDonateButtonNoPrice, while
    // AddDonateButton on the money screen yields the button with prices. The picture, the sound
    // and the label therefore have to be added one by one, and the two prices are labels of the
    // window above.
    SceneObject& buyObject = SceneReads::Object(scene, window, "Buy", buyValues);
    SceneReads::ImageOn(buyObject, buyValues);
    auto& buy = buyObject.AddComponent<features::UiDonateButtonNoPrice>();
    GameSceneParts::SetSound(buy, buyValues);
    buy._donate_btn_text = &SceneReads::AddLabel(scene, buyObject, buyValues, "Label");
    screen._donateButton = &buy;
    screen._timer = &GameSceneParts::AddTimer(scene, window, r, "Timer");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    screen._debugItemID = AddDebugId(scene, window, r).GetComponent<platform::scene::Label>();
    // The screen is registered only once its references are set; the money screen keeps the same
    // order.
    ui.AddScreen(screen);
}

void BuildMoneyScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "DonateOfferMoneyScreen", r);
    SceneObject& window = *popup.window;
    auto& screen = GameSceneParts::AddScreen<features::UiDonateOfferMoneyScreen>(popup);
    screen._headText = popup.headText->GetComponent<platform::scene::Label>();
    screen._descText = &SceneReads::AddLabel(scene, window, r, "Desc");
    // The icon never changes, so no reference to it is kept; only the amount beside it is handed
    // to the screen.
    SceneReads::AddImage(scene, window, r, "MoneyIcon");
    screen._moneyText = &SceneReads::AddLabel(scene, window, r, "Money");
    const ConfigJsonReader subsValues = r.Object("SubsRow");
    // The subscriber icon and text share a parent of their own, and the screen gets that parent as
    // `_subsRewardGO`. Switching this one object hides or shows the whole reward, while the money
    // part has no such parent and lies directly in the window.
    SceneObject& subsRow = SceneReads::Object(scene, window, "SubsRow", subsValues);
    SceneReads::AddImage(scene, subsRow, subsValues, "Icon");
    screen._subsText = &SceneReads::AddLabel(scene, subsRow, subsValues, "Text");
    screen._subsRewardGO = &subsRow;
    screen._discountLocalize = &AddBadge(scene, window, r);
    screen._donateButton = &GameSceneParts::AddDonateButton(scene, window, r, "Buy");
    screen._timer = &GameSceneParts::AddTimer(scene, window, r, "Timer");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    screen._debugItemID = AddDebugId(scene, window, r).GetComponent<platform::scene::Label>();
    ui.AddScreen(screen);
}

}  // namespace

// One values file serves both screens, each reading only its own section, so the two builders do
// not depend on each other's order.
void GameSceneObjects::BuildDonateOfferSpecialMoney(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                                    const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "DonateOfferSpecialMoney");
    BuildSpecialScreen(scene, canvasRoot, ui, file.Root().Object("SpecialScreen"));
    BuildMoneyScreen(scene, canvasRoot, ui, file.Root().Object("MoneyScreen"));
}

}  // namespace tapcast::root
