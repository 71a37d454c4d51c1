// The donation shop, laid out by data/scene/donate_shop.json: its button with a badge on the
// bottom panel, and its screen holding the three views (simple, extended with the free gifts
// and supplies, tickets), each a window whose panels stack from the top in the order the view
// lists them, scrolled in the two richer views. Every view stays inactive until the shop
// chooses it at start.

#include <string>
#include <type_traits>
#include <vector>

#include "features/donate-shop/UI/UiDonateShopButton.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/models/ESupplyId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/RectTransform.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::Scene;
using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// Builds the donation shop from JSON and wires its widgets to the feature classes. BuildDonateShop
// makes the bottom-panel button and the screen, then runs BuildView once per view type; BuildView
// stacks the panels named in that view's list and passes the names it knows to the matching
// builder. Those builders fill the view's pointers and item lists, keeping the order of the data
// or of the supply ids. The screen has to exist before its views, because each view adds itself to
// the screen's list and a scrolled one also adds its scroll to the screen's shower.
SceneObject& Image(Scene& scene, SceneObject& parent, const ConfigJsonReader& r, const char* name) {
    return SceneReads::AddImage(scene, parent, r, name).Owner();
}

// Returns the Label itself, for widgets that write their text at run time. It relies on AddText
// leaving a Label component on the object it makes.
platform::scene::Label& Label(Scene& scene, SceneObject& parent, const ConfigJsonReader& r, const char* name) {
    return *GameSceneParts::AddText(scene, parent, r, name).GetComponent<platform::scene::Label>();
}

// Places `object` at entry `index` of the list "Positions" of `positions`.
void PlaceAt(SceneObject& object, const ConfigJsonReader& positions, std::size_t index) {
    // `index` must lie inside "Positions"; the callers keep to that by looping up to the size of
    // the same list.
    const ConfigJsonReader at = positions.Entry("Positions", index);
    object.GetRectTransform()->SetAnchoredPosition({at.Float("X"), at.Float("Y")});
}

// A discount badge with its "VAL" text.
platform::LocalizedTextComponent& DiscountBadge(Scene& scene, SceneObject& parent, const ConfigJsonReader& r) {
    // The text's values are nested in the badge's own, so its key is read from
    // Discount.Text.TextKey. The localized component is returned so that the item can fill in the
    // value later.
    SceneObject& badge = Image(scene, parent, r, "Discount");
    const ConfigJsonReader values = r.Object("Discount");
    SceneObject& text = SceneReads::AddLabel(scene, badge, values, "Text").Owner();
    auto& localize = text.AddComponent<platform::LocalizedTextComponent>();
    localize.SetReference("TextTable", values.Object("Text").String("TextKey"));
    return localize;
}

// Works on the panel it is given, adding the component to that very object, where the gold and
// ticket builders make a child object per item. The "full" mark and the info bubble start hidden,
// and the item receives their objects.
features::UiDonateShopPiggyItem& BuildPiggy(Scene& scene, SceneObject& piggyObject, const ConfigJsonReader& piggyValues) {
    auto& piggy = piggyObject.AddComponent<features::UiDonateShopPiggyItem>();
    Image(scene, piggyObject, piggyValues, "Icon");
    Label(scene, piggyObject, piggyValues, "Title");
    piggy._goldBaseText = &Label(scene, piggyObject, piggyValues, "GoldBase");
    piggy._goldBonusText = &Label(scene, piggyObject, piggyValues, "GoldBonus");
    SceneObject& full = Image(scene, piggyObject, piggyValues, "Full");
    Label(scene, full, piggyValues.Object("Full"), "Text");
    // Switched off after its text was added beneath it, so the mark and its text appear and vanish
    // together.
    full.SetActive(false);
    piggy._fullGO = &full;
    piggy._donateButton = &GameSceneParts::AddDonateButton(scene, piggyObject, piggyValues, "Buy");
    piggy._infoButton = &GameSceneParts::AddButton(scene, piggyObject, piggyValues, "InfoButton");
    const ConfigJsonReader infoValues = piggyValues.Object("Info");
    SceneObject& info = Image(scene, piggyObject, piggyValues, "Info");
    piggy._infoText = &Label(scene, info, infoValues, "Text");
    piggy._infoSelectorRT = Image(scene, info, infoValues, "Selector").GetRectTransform();
    // Both heights are only stored here. The selector itself starts where its own "Selector" entry
    // places it.
    piggy._infoFirstPosY = infoValues.Float("FirstPosY");
    piggy._infoLastPosY = infoValues.Float("LastPosY");
    info.SetActive(false);
    piggy._infoGO = &info;
    return piggy;
}

// The length of "Positions" decides how many items there are, and "Item" gives them one common
// look: six positions make Gold0 to Gold5, an empty list makes none. It takes the base view type,
// so that the three views can share it.
void BuildGolds(Scene& scene, SceneObject& panel, const ConfigJsonReader& r, features::UiDonateShopView& view) {
    const ConfigJsonReader item = r.Object("Item");
    const std::size_t count = r.Array("Positions").size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject& object = SceneReads::Object(scene, panel, "Gold" + std::to_string(i), item);
        SceneReads::ImageOn(object, item);
        // The copies are made from the same "Item" values, so this step is what sets them apart on
        // the panel.
        PlaceAt(object, r, i);
        auto& gold = object.AddComponent<features::UiDonateShopGoldItem>();
        Image(scene, object, item, "Icon");
        gold._goldText = &Label(scene, object, item, "Gold");
        gold._discountLocalize = &DiscountBadge(scene, object, item);
        gold._donateButton = &GameSceneParts::AddDonateButton(scene, object, item, "Buy");
        // Items are added in the order of "Positions", so index i in the view's list is also place
        // i on the panel.
        view._goldsItems.emplace_back(&gold);
    }
}

// Here an entry of "Positions" carries more than a place: it also names the object, the icon, the
// caption and the kind of gift. The remaining layout comes from the shared "Item".
void BuildGifts(Scene& scene, SceneObject& panel, const ConfigJsonReader& r, features::UiDonateShopExtendedView& view) {
    const ConfigJsonReader item = r.Object("Item");
    const std::size_t count = r.Array("Positions").size();
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigJsonReader own = r.Entry("Positions", i);
        SceneObject& object = SceneReads::Object(scene, panel, own.String("Object"), item);
        SceneReads::ImageOn(object, item);
        PlaceAt(object, r, i);
        auto& gift = object.AddComponent<features::UiDonateShopGiftItem>();
        // The flag also picks the view's slot at the end of the loop, true for _goldGift and false
        // for _moneyGift. The list should hold one entry of each kind, because a second one of the
        // same kind takes over the slot.
        gift._isGoldGift = own.Bool("IsGoldGift");
        // The shared entry gives the icon's place and size; the sprite is then replaced by the
        // gift's own.
        SceneReads::AddImage(scene, object, item, "Icon").SetSprite(own.String("Icon"));
        // Read from the gift's entry and not from "Item", so each gift brings its own "Name"
        // values.
        Label(scene, object, own, "Name");
        ui::UiButton& take = GameSceneParts::AddButton(scene, object, item, "Take");
        gift._button = &take;
        gift._takeButtonGO = &take.Owner();
        ui::UiTimer& timer = GameSceneParts::AddTimer(scene, object, item, "Timer");
        gift._timer = &timer;
        gift._timerGO = &timer.Owner();
        gift._indicator = &GameSceneParts::AddBadge(scene, object, item);
        (gift._isGoldGift ? view._goldGift : view._moneyGift) = &gift;
    }
}

// The number of rows comes from the enum, not from the data. The loop runs from 0 up to and
// including Rewind2, so the ids must be contiguous and Rewind2 must stay the last one; an id added
// after it would get no row until this bound is moved.
void BuildSupplies(Scene& scene, SceneObject& panel, const ConfigJsonReader& r, features::UiDonateShopExtendedView& view) {
    const ConfigJsonReader row = r.Object("Row");
    for (int i = 0; i <= static_cast<int>(shell::ESupplyId::Rewind2); ++i) {
        SceneObject& object = SceneReads::Object(scene, panel, "Supply" + std::to_string(i), row);
        SceneReads::ImageOn(object, row);
        // Rows go down from the top, hence the minus sign. With a TopPadding of 20 and a RowStep
        // of 100, rows 0, 1 and 2 sit at -20, -120 and -220.
        object.GetRectTransform()->SetAnchoredPositionY(-(r.NotNegativeFloat("TopPadding") + static_cast<float>(i) * r.PositiveFloat("RowStep")));
        auto& supply = object.AddComponent<features::UiDonateShopSupplyItem>();
        // "Icons" is indexed by supply id, so its order must follow the enum. A list that is too
        // short makes at() throw instead of leaving a row without its icon.
        SceneReads::AddImage(scene, object, row, "Icon").SetSprite(r.Array("Icons").at(static_cast<std::size_t>(i)).get<std::string>());
        supply._nameText = &Label(scene, object, row, "Name");
        supply._multText = &Label(scene, object, row, "Mult");
        supply._durationText = &Label(scene, object, row, "Duration");
        ui::UiButton& buy = GameSceneParts::AddButton(scene, object, row, "Buy");
        supply._button = &buy;
        // The cost is a child of the buy button and is read from Row.Buy.Cost, so it moves with
        // the button.
        supply._costText = &Label(scene, buy.Owner(), row.Object("Buy"), "Cost");
        // As the loop counts through the ids from 0, a row's index in this list equals its supply
        // id.
        view._supplies.emplace_back(&supply);
    }
}

// The balance label belongs to the panel as a whole and is made once; the ticket items follow, one
// per entry of "Positions".
void BuildTickets(Scene& scene, SceneObject& panel, const ConfigJsonReader& r, features::UiDonateShopExtendedAdSkipTicketView& view) {
    view._adSkipTicketText = &Label(scene, panel, r, "Balance");
    const ConfigJsonReader item = r.Object("Item");
    const std::size_t count = r.Array("Positions").size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject& object = SceneReads::Object(scene, panel, "Ticket" + std::to_string(i), item);
        SceneReads::ImageOn(object, item);
        PlaceAt(object, r, i);
        auto& ticket = object.AddComponent<features::UiDonateShopAdSkipTicketItem>();
        ticket._rt = object.GetRectTransform();
        Image(scene, object, item, "Icon");
        ticket._adSkipTicketText = &Label(scene, object, item, "Tickets");
        ticket._discountLocalize = &DiscountBadge(scene, object, item);
        const ConfigJsonReader goldValues = item.Object("GoldBuy");
        ui::UiButton& goldButton = GameSceneParts::AddButton(scene, object, item, "GoldBuy");
        // Sits on the button's own object, which is why the Image fetched from that object two
        // lines below is the button's picture.
        auto& gold = goldButton.Owner().AddComponent<features::UiDonateShopAdSkipTicketItemButton>();
        gold._button = &goldButton;
        gold._image = goldButton.Owner().GetComponent<platform::scene::Image>();
        // Both sprite names are only stored here, so the widget can change the picture later
        // without going back to the data.
        gold._greenSprite = goldValues.String("Sprite");
        gold._greySprite = goldValues.String("GreySprite");
        gold._text = &Label(scene, goldButton.Owner(), goldValues, "Cost");
        ticket._purchaseButton = &gold;
        // An item ends up with two separate buttons: the gold one wrapped in _purchaseButton, and
        // this donate button.
        ticket._donateButton = &GameSceneParts::AddDonateButton(scene, object, item, "Buy");
        view._adSkipTicketItems.emplace_back(&ticket);
    }
}

// One view: its window with head and close button, and its panels stacked from the top.
template <class TView>
TView& BuildView(Scene& scene, SceneObject& root, const ConfigJsonReader& r, const char* name,
                 features::UiDonateShopScreen& screen) {
    // Two readers are in play from here on. `own` is this view's entry under "Views" (window
    // rectangle, padding, panel list, scrolling), while `r` is the root of the file, whose window
    // picture, head, close button and panel layouts are shared by the views. A change to a panel's
    // entry in `r` thus shows in each view that lists it.
    const ConfigJsonReader own = r.Object("Views").Object(name);
    SceneObject& window = SceneReads::Object(scene, root, std::string(name) + "View", own.Object("Window"));
    SceneReads::ImageOn(window, r.Object("Window"));
    auto& view = window.AddComponent<TView>();
    Image(scene, window, r, "Head");
    Label(scene, window, r, "HeadText");
    view._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");

    const bool scrolled = own.Bool("Scrolled");
    // The parent of the panels: the window itself, or the scroll's content when the view is
    // scrolled. The stacking loop below works the same way for both.
    SceneObject* holder = &window;
    ui::UiScrollView* scroll = nullptr;
    platform::scene::RectTransform* contentRT = nullptr;
    if (scrolled) {
        SceneObject& viewport = Image(scene, window, r, "Viewport");
        // Clips the content to the viewport; without it, panels scrolled out of range would be
        // drawn over the rest of the window.
        viewport.AddComponent<platform::scene::RectMask>();
        holder = &scene.CreateUiObject("Content", &viewport);
        contentRT = holder->GetRectTransform();
        // Anchored along the viewport's top edge with the pivot at the top: the width follows the
        // viewport, added height grows downwards, and the panels' offsets count from the top.
        contentRT->SetAnchors({0, 1}, {1, 1});
        contentRT->SetPivot({0.5f, 1});
        contentRT->SetAnchoredPosition({0, 0});
        scroll = &viewport.AddComponent<ui::UiScrollView>();
        scroll->SetViewport(*viewport.GetRectTransform());
        scroll->SetContent(*contentRT);
        screen.Shower().AddScroll(*scroll);
    }
    // The depth reached so far, measured from the top. With a TopPadding of 40, a PanelGap of 20
    // and panels 300 and 200 high, the first goes to -40 and the second to -360, and y ends at
    // 580.
    float y = own.Float("TopPadding");
    const float gap = r.NotNegativeFloat("PanelGap");
    for (const auto& entry : own.Array("Panels")) {
        const std::string panelName = entry.get<std::string>();
        // The listed name is both the key of the panel's layout and the switch that picks its
        // builder below.
        const ConfigJsonReader panelValues = r.Object(panelName);
        SceneObject& panel = SceneReads::AddImage(scene, *holder, r, panelName).Owner();
        // Replaces only the Y taken from the panel's "Rect"; its X stays. Changing Y in the data
        // therefore has no effect, the order of the list does.
        panel.GetRectTransform()->SetAnchoredPositionY(-y);
        if (panelValues.Has("Title")) Label(scene, panel, panelValues, "Title");
        // The height comes from the data and not from the built object, so a panel whose height is
        // changed later does not push down those below it.
        y += SceneReads::ReadRect(panelValues, "Rect").Size.y + gap;
        // A name that matches no branch for this view type, such as "Supplies" in the simple view,
        // still gets its picture, its title if it has one, and its room in the stack, but no
        // items.
        if (panelName == "Piggy") {
            view._piggyItem = &BuildPiggy(scene, panel, panelValues);
        } else if (panelName == "Golds") {
            BuildGolds(scene, panel, panelValues, view);
            // With if constexpr the line is left out when the simple view is instantiated; a plain
            // if would still require that class to have the member.
            if constexpr (!std::is_same_v<TView, features::UiDonateShopSimpleView>) view._goldPanelRT = panel.GetRectTransform();
        } else if constexpr (std::is_same_v<TView, features::UiDonateShopExtendedView>) {
            if (panelName == "Gifts") {
                BuildGifts(scene, panel, panelValues, view);
                view._giftsPanelRT = panel.GetRectTransform();
            } else if (panelName == "Supplies") {
                BuildSupplies(scene, panel, panelValues, view);
            }
        } else if constexpr (std::is_same_v<TView, features::UiDonateShopExtendedAdSkipTicketView>) {
            if (panelName == "Tickets") {
                BuildTickets(scene, panel, panelValues, view);
                view._adSkipTicketPanelRT = panel.GetRectTransform();
            }
        }
    }
    // The two richer views must have "Scrolled" set to true in the data, because contentRT and
    // scroll are filled only in the scrolled branch above.
    if constexpr (!std::is_same_v<TView, features::UiDonateShopSimpleView>) {
        // The loop adds a gap after the last panel too, so one is taken off again, and the top
        // padding is repeated at the bottom. In the example above, 580 - 20 + 40 gives a height of
        // 600. The zero keeps the width equal to the viewport's.
        contentRT->SetSizeDelta({0, y - gap + own.Float("TopPadding")});
        view._scrollView = scroll;
        if constexpr (std::is_same_v<TView, features::UiDonateShopExtendedAdSkipTicketView>) view._scrollContentRT = contentRT;
    }
    window.SetActive(false);
    screen._shops.emplace_back(&view);
    return view;
}

}  // namespace

void GameSceneObjects::BuildDonateShop(Scene& scene, SceneObject& canvasRoot, UiContext& ui, ui::UiMainPanels& panels,
                                       const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "donate_shop");
    const ConfigJsonReader& r = file.Root();

    const ConfigJsonReader buttonValues = r.Object("BotPanel");
    ui::UiBotPanel& bot = panels.BotPanel.Require();
    ui::UiButton& button = GameSceneParts::AddButton(scene, bot.Owner(), buttonValues, "ShopButton");
    button.Owner().SetName("DonateShopButton");
    auto& shopButton = button.Owner().AddComponent<features::UiDonateShopButton>();
    shopButton._button = &button;
    shopButton._indicator = &GameSceneParts::AddBadge(scene, button.Owner(), buttonValues.Object("ShopButton"));
    // The bottom panel gets the widget only after its button and badge have been set.
    bot._donateShopButton.Widget = &shopButton;

    SceneObject& root = SceneReads::Object(scene, canvasRoot, "DonateShopScreen", r.Object("Screen"));
    auto& screen = root.AddComponent<features::UiDonateShopScreen>();
    // Ties the canvas to the screen's shower, the same one to which the scrolled views add their
    // scrolls below.
    GameSceneParts::AddCanvas(root, screen.Shower());
    // Added ahead of the views, which makes it an earlier sibling of their windows.
    Image(scene, root, r, "Dim");
    // The order of these three calls is the order of the screen's _shops list: simple, extended,
    // tickets. Code that picks a view by index depends on it.
    BuildView<features::UiDonateShopSimpleView>(scene, root, r, "Simple", screen);
    BuildView<features::UiDonateShopExtendedView>(scene, root, r, "Extended", screen);
    BuildView<features::UiDonateShopExtendedAdSkipTicketView>(scene, root, r, "Tickets", screen);
    ui.AddScreen(screen);
}

}  // namespace tapcast::root
