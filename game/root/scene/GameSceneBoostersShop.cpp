// The gold shops, laid out by data/scene/BoostersShop.json: the boosters shop's button with
// its badge on the bottom panel; the boosters shop with its header (title, supplies bulk
// switch), its two tab buttons and its upgrades and supplies tabs, each a scroll list of rows
// in id order; and the side icons of the running supplies on the supplies column.

#include <string>
#include <vector>

#include "features/boosters-shop/UI/UiBoostersShopButton.h"
#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "features/supplies/UI/UiSupplyIcon.h"
#include "framework/values/PlixEnum.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/types/EIconId.h"
#include "game/shell/types/EUpgradeId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/RectTransform.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiElementState.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// Bundles the scene with the creation calls, so the functions below pass only a parent, a values
// object and a key. `r` is the object that holds the entry, not the entry itself, and `name`
// serves both as the JSON key and as the name of the new child. Callers that need further fields
// of the same entry open it themselves with r.Object(name).
struct Builder {
    platform::scene::Scene& scene;

    SceneObject& Object(SceneObject& parent, const ConfigJsonReader& r, const char* name) const {
        return SceneReads::Object(scene, parent, name, r.Object(name));
    }
    SceneObject& Image(SceneObject& parent, const ConfigJsonReader& r, const char* name) const {
        return SceneReads::AddImage(scene, parent, r, name).Owner();
    }
    // Goes through AddText and then fetches the Label from the object it made. The result is
    // dereferenced without a test, so this works only as long as AddText leaves a Label on that
    // object.
    platform::scene::Label& Label(SceneObject& parent, const ConfigJsonReader& r, const char* name) const {
        return *GameSceneParts::AddText(scene, parent, r, name).GetComponent<platform::scene::Label>();
    }
    // Unlike Label above, this starts from a bare label and adds the localization component
    // itself, with no text reference yet. The caller has to call SetReference afterwards, as the
    // supply rows do with their info key.
    platform::LocalizedTextComponent& LocalizedLabel(SceneObject& parent, const ConfigJsonReader& r, const char* name) const {
        SceneObject& object = SceneReads::AddLabel(scene, parent, r, name).Owner();
        return object.AddComponent<platform::LocalizedTextComponent>();
    }
    ui::UiButton& Button(SceneObject& parent, const ConfigJsonReader& r, const char* name) const {
        return GameSceneParts::AddButton(scene, parent, r, name);
    }

    // A scroll list in `parent`: a masked viewport that takes the drags, and its content,
    // `contentHeight` tall, hung from the viewport's top.
    ui::UiScrollView& Scroll(SceneObject& parent, const ConfigJsonReader& r, float contentHeight, SceneObject*& content) const {
        // The mask and the scroll view both sit on the viewport's own object. `content` is an out
        // parameter: it is set here, so rows can be added only after this call returns.
        SceneObject& viewport = Image(parent, r, "Viewport");
        viewport.AddComponent<platform::scene::RectMask>();
        content = &scene.CreateUiObject("Content", &viewport);
        platform::scene::RectTransform& rt = *content->GetRectTransform();
        // Both anchors lie on the viewport's top edge, from its left to its right corner. A width
        // delta of 0 therefore means the full width of the viewport, while the height delta is the
        // whole height of the content. With the pivot at the top, a taller content grows downwards
        // and its first row stays in place.
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetAnchoredPosition({0, 0});
        rt.SetSizeDelta({0, contentHeight});
        auto& view = viewport.AddComponent<ui::UiScrollView>();
        view.SetViewport(*viewport.GetRectTransform());
        view.SetContent(rt);
        return view;
    }

    // Row i of a list, placed by the list's top padding and row step.
    SceneObject& Row(SceneObject& content, const ConfigJsonReader& list, const std::string& name, int index) const {
        // All rows of a list share this one "Row" entry; only the name and the vertical position
        // differ from row to row.
        const ConfigJsonReader row = list.Object("Row");
        SceneObject& object = scene.CreateUiObject(name, &content);
        SceneReads::Rect(row, "Rect", *object.GetRectTransform());
        // Set after Rect, so the computed y replaces the one from the file and the rest of the
        // rectangle stays. Y grows upwards, hence the minus: with a TopPadding of 10 and a RowStep
        // of 100, row 0 lies at -10 and row 2 at -210.
        object.GetRectTransform()->SetAnchoredPositionY(-(list.NotNegativeFloat("TopPadding") + index * list.PositiveFloat("RowStep")));
        SceneReads::ImageOn(object, row);
        return object;
    }
};

// Must use the same padding and step as Builder::Row, or the last rows would not fit the scroll
// range. The padding counts twice, above the first row and below the last: 5 rows with a padding
// of 10 and a step of 100 give 2 * 10 + 5 * 100 = 520. With no rows only the padding remains.
float ListHeight(const ConfigJsonReader& list, int rows) {
    return 2 * list.NotNegativeFloat("TopPadding") + rows * list.PositiveFloat("RowStep");
}

// An element state whose rules switch the image's sprite, and (with interactable flags) the
// button, per state Idle, Selected, Unable.
ui::UiElementState& AddButtonState(SceneObject& button, const ConfigJsonReader& r, bool withInteractable) {
    // The rules look up the image and the button on this same object, so it must already carry
    // both, as the objects from Builder::Button do here.
    auto& state = button.AddComponent<ui::UiElementState>();
    auto& sprites = state.AddRule<ui::RuleImageSprite>();
    sprites._image = button.GetComponent<platform::scene::Image>();
    const std::string idle = r.String("Sprite");
    // The position in the list is the state: Idle and Selected share the normal sprite, and only
    // Unable has its own.
    sprites._sprites = {idle, idle, r.String("UnableSprite")};
    if (withInteractable) {
        auto& rule = state.AddRule<ui::RuleButton>();
        rule._button = button.GetComponent<ui::UiButton>();
        // Same order as the sprites: only the third state, Unable, stops the taps. Without this
        // rule the state changes the look alone.
        rule._isInteractable = {true, true, false};
    }
    return state;
}

features::UiUpgradeItem& BuildUpgradeRow(const Builder& b, SceneObject& content, const ConfigJsonReader& list, int index) {
    const ConfigJsonReader r = list.Object("Row");
    // The row index is cast straight to the id, and the caller takes the number of rows from the
    // number of enum entries. This holds only while the values run from 0 without gaps: with the
    // values 0, 1 and 3 the third row would get 2, which is no entry.
    const auto id = static_cast<shell::EUpgradeId>(index);
    SceneObject& row = b.Row(content, list, "Upgrade" + plix::EnumToString(id), index);
    auto& item = row.AddComponent<features::UiUpgradeItem>();
    item._rt = row.GetRectTransform();
    item._iconImage = &SceneReads::AddImage(b.scene, row, r, "Icon");
    item._nameText = &b.Label(row, r, "Name");

    const ConfigJsonReader infoValues = r.Object("Info");
    SceneObject& infoObject = b.Object(row, r, "Info");
    auto& info = infoObject.AddComponent<features::UiUpgradeItemInfo>();
    // The box and the text share the info's rectangle, so the box sits in the text's space.
    SceneObject& box = b.Image(infoObject, infoValues, "MultBox");
    info._multBoxRT = box.GetRectTransform();
    // Added after the box, so the text is drawn over it.
    platform::scene::Label& text = SceneReads::AddLabel(b.scene, infoObject, infoValues, "Text");
    info._text = &text;
    info._textRT = text.Owner().GetRectTransform();
    info._textLocalize = &text.Owner().AddComponent<platform::LocalizedTextComponent>();
    // The key is built from the enum entry's name, so renaming an entry also changes the
    // text-table key that its row asks for, as well as the name of the row's object.
    info._textLocalize->SetReference("TextTable", "upgrade_" + plix::EnumToString(id) + "_info");
    info._lines._linesCount = infoValues.NotNegativeInt("LinesCount");
    info._lines._posYDelta = infoValues.Float("PosYDelta");
    item._infoView = &info;

    const ConfigJsonReader lvlValues = r.Object("Lvl");
    SceneObject& lvlObject = b.Object(row, r, "Lvl");
    auto& lvl = lvlObject.AddComponent<features::UiUpgradeItemLvl>();
    SceneObject& bar = b.Image(lvlObject, lvlValues, "Bar");
    auto& progress = bar.AddComponent<ui::UiProgressBar>();
    // The filler's values are nested inside "Bar", just as its object is a child of the bar. The
    // progress bar component sits on the bar and gets only the filler's rectangle.
    progress._fillerRT = b.Image(bar, lvlValues.Object("Bar"), "Filler").GetRectTransform();
    lvl._lvlBar = &progress;
    platform::scene::Label& percent = SceneReads::AddLabel(b.scene, lvlObject, lvlValues, "Percent");
    lvl._percentNumb = &percent.Owner().AddComponent<ui::UiNumbPercents>();
    item._lvlView = &lvl;

    const ConfigJsonReader buttonValues = r.Object("Buy");
    ui::UiButton& buyButton = b.Button(row, r, "Buy");
    auto& buy = buyButton.Owner().AddComponent<features::UiUpgradeItemButton>();
    buy._button = &buyButton;
    buy._image = buyButton.Owner().GetComponent<platform::scene::Image>();
    // "Sprite" is read a second time here so that the row's button can return to it after showing
    // the grey one. The upgrade button holds its two sprites itself, where the supply rows use an
    // element state.
    buy._greenSprite = buttonValues.String("Sprite");
    buy._greySprite = buttonValues.String("GreySprite");
    // The caption is dereferenced at once, so the "Buy" entry has to produce a button with a
    // caption that carries a Label. The supply row and the tab buttons depend on the same.
    buy._text = GameSceneParts::CaptionOf(buyButton.Owner())->GetComponent<platform::scene::Label>();
    item._purchaseButton = &buy;
    return item;
}

features::UiSupplyItem& BuildSupplyRow(const Builder& b, SceneObject& content, const ConfigJsonReader& list, int index) {
    const ConfigJsonReader r = list.Object("Row");
    // The same index-to-id cast as in the upgrade rows, with the same need for enum values that
    // run from 0 without gaps.
    const auto id = static_cast<shell::ESupplyId>(index);
    SceneObject& row = b.Row(content, list, "Supply" + plix::EnumToString(id), index);
    auto& item = row.AddComponent<features::UiSupplyItem>();
    item._iconImage = &SceneReads::AddImage(b.scene, row, r, "Icon");
    item._nameText = &b.Label(row, r, "Name");
    item._infoTextLocalize = &b.LocalizedLabel(row, r, "Info");
    // Only the info line gets its text key here; the name and the count are plain label references
    // handed to the item.
    item._infoTextLocalize->SetReference("TextTable", "supply_" + plix::EnumToString(id) + "_info");
    item._countText = &b.Label(row, r, "Count");

    ui::UiButton& buy = b.Button(row, r, "Buy");
    item._purchaseButton = &buy;
    item._costText = GameSceneParts::CaptionOf(buy.Owner())->GetComponent<platform::scene::Label>();
    // A grey buy button still takes taps: the purchase then opens the donation shop.
    item._purchaseButtonState = &AddButtonState(buy.Owner(), r.Object("Buy"), false);
    ui::UiButton& use = b.Button(row, r, "Use");
    // Passing true adds the interactable rule, so in the Unable state the use button ignores taps,
    // while the buy button above changes only its sprite.
    item._useButtonState = &AddButtonState(use.Owner(), r.Object("Use"), true);
    return item;
}

// The tab button `name`: its picture and label, for the tab animation.
struct TabButton {
    // Plain pointers to components that the scene objects own. BuildTabButton fills all three, and
    // the screen builder copies them into the screen and the tab animation, so the struct is
    // needed only while building.
    ui::UiButton* button = nullptr;
    platform::scene::Image* image = nullptr;
    platform::scene::Label* label = nullptr;
};

TabButton BuildTabButton(const Builder& b, SceneObject& window, const ConfigJsonReader& r, const char* name) {
    TabButton tab;
    tab.button = &b.Button(window, r, name);
    tab.image = tab.button->Owner().GetComponent<platform::scene::Image>();
    tab.label = GameSceneParts::CaptionOf(tab.button->Owner())->GetComponent<platform::scene::Label>();
    return tab;
}

// The header's supplies bulk switch: a button over its back, with the on and off points. It
// starts folded (scale 0); the header animation pops it in on the supplies tab.
ui::UiSwitchView& BuildBulkSwitch(const Builder& b, SceneObject& head, const ConfigJsonReader& r) {
    const ConfigJsonReader values = r.Object("BulkSwitch");
    ui::UiButton& button = b.Button(head, r, "BulkSwitch");
    SceneObject& object = button.Owner();
    auto& view = object.AddComponent<ui::UiSwitchView>();
    // The view shares its object with the button, and the two points are children of it. The
    // screen builder later reads `_button` back from the view, so it must be set here.
    view._button = &button;
    view._pointOn = &b.Image(object, values, "On");
    view._pointOff = &b.Image(object, values, "Off");
    // The label is not kept, because nothing in the view refers to it.
    b.Label(object, values, "Text");
    // Scaling the parent to zero hides the points and the text along with it, while the object
    // stays active.
    object.GetTransform().SetLocalScale({0, 0, 1});
    return view;
}

void BuildBoostersShopScreen(const Builder& b, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    SceneObject& root = SceneReads::Object(b.scene, canvasRoot, "BoostersShopScreen", r);
    auto& screen = root.AddComponent<features::UiBoostersShopScreen>();
    // The screen's canvas is tied to the screen's shower. Each tab below gets a canvas of its own
    // with its own shower, so a tab can be shown or hidden without the rest of the screen.
    GameSceneParts::AddCanvas(root, screen.Shower());
    // Created before the window, so the dim lies under it.
    b.Image(root, r, "Dim");
    SceneObject& window = b.Image(root, r, "Window");

    const ConfigJsonReader headValues = r.Object("Head");
    SceneObject& head = b.Image(window, r, "Head");
    SceneObject& title = GameSceneParts::AddText(b.scene, head, headValues, "Title");
    // The switch is drawn in the header but used from two sides: the tab animation gets its
    // transform and button, and the supplies tab gets the view itself as `_switchView`. That is
    // why it is built before both.
    ui::UiSwitchView& bulkSwitch = BuildBulkSwitch(b, head, headValues);
    screen._closeButton = &b.Button(window, r, "Close");

    const TabButton upgradesButton = BuildTabButton(b, window, r, "UpgradesTabButton");
    const TabButton suppliesButton = BuildTabButton(b, window, r, "SuppliesTabButton");
    screen._upgradesTabButton = upgradesButton.button;
    screen._suppliesTabButton = suppliesButton.button;

    auto& anim = root.AddComponent<features::UiBoostersTabsAnim>();
    const ConfigJsonReader sprites = r.Object("TabSprites");
    anim._spriteUpgradesHead = sprites.String("UpgradesHead");
    anim._spriteSuppliesHead = sprites.String("SuppliesHead");
    anim._spriteUpgradesTab = sprites.String("UpgradesTab");
    anim._spriteSuppliesTab = sprites.String("SuppliesTab");
    // One inactive sprite serves both tab buttons, while the active tab and the header have a
    // sprite for each tab.
    anim._spriteInActiveTab = sprites.String("InActiveTab");
    anim._headBack = head.GetComponent<platform::scene::Image>();
    anim._headText = title.GetRectTransform();
    anim._suppliesSwitcherTr = &bulkSwitch.Owner().GetTransform();
    anim._suppliesSwitcherButton = bulkSwitch._button.Get();
    anim._upgradesTabRT = upgradesButton.button->Owner().GetRectTransform();
    anim._upgradesTabImg = upgradesButton.image;
    anim._upgradesText = upgradesButton.label;
    anim._suppliesTabRT = suppliesButton.button->Owner().GetRectTransform();
    anim._suppliesTabImg = suppliesButton.image;
    anim._suppliesText = suppliesButton.label;
    screen._tabsAnim = &anim;

    // Shared by both lists. Each Scroll call overwrites it, so the upgrade rows must all be built
    // before the supplies list is made, or they would land in the wrong list.
    SceneObject* content = nullptr;
    const ConfigJsonReader upgradesValues = r.Object("UpgradesTab");
    SceneObject& upgradesObject = SceneReads::Object(b.scene, window, "UpgradesTab", upgradesValues);
    auto& upgrades = upgradesObject.AddComponent<features::UiUpgradesTab>();
    GameSceneParts::AddCanvas(upgradesObject, upgrades._shower);
    // The enum decides the length of the list: a new entry adds a row and makes the content taller
    // without a change here, but it needs its text key.
    const int upgradesCount = static_cast<int>(plix::EnumEntries<shell::EUpgradeId>().size());
    upgrades._scrollView = &b.Scroll(upgradesObject, upgradesValues, ListHeight(upgradesValues, upgradesCount), content);
    upgrades._shower.AddScroll(*upgrades._scrollView);
    // Rows are appended in index order, so the position in `_upgrades` equals the numeric id. The
    // supplies list below keeps the same rule.
    for (int i = 0; i < upgradesCount; ++i) upgrades._upgrades.emplace_back(&BuildUpgradeRow(b, *content, upgradesValues, i));
    screen._upgradesTab = &upgrades;

    const ConfigJsonReader suppliesValues = r.Object("SuppliesTab");
    SceneObject& suppliesObject = SceneReads::Object(b.scene, window, "SuppliesTab", suppliesValues);
    auto& supplies = suppliesObject.AddComponent<features::UiSuppliesTab>();
    GameSceneParts::AddCanvas(suppliesObject, supplies._shower);
    const int suppliesCount = static_cast<int>(plix::EnumEntries<shell::ESupplyId>().size());
    supplies._scrollView = &b.Scroll(suppliesObject, suppliesValues, ListHeight(suppliesValues, suppliesCount), content);
    supplies._shower.AddScroll(*supplies._scrollView);
    for (int i = 0; i < suppliesCount; ++i) supplies._supplies.emplace_back(&BuildSupplyRow(b, *content, suppliesValues, i));
    supplies._switchView = &bulkSwitch;
    screen._suppliesTab = &supplies;
    // Registered last, when both tabs, the animation and the buttons are all wired.
    ui.AddScreen(screen);
}

void BuildShopButton(const Builder& b, const ConfigJsonReader& r, ui::UiMainPanels& panels) {
    // The panel must have been built already, since the button becomes its child.
    ui::UiBotPanel& bot = panels.BotPanel.Require();
    ui::UiButton& button = b.Button(bot.Owner(), r, "ShopButton");
    // "ShopButton" is only the key in the values file; the object in the scene gets this fuller
    // name.
    button.Owner().SetName("BoostersShopButton");
    auto& shop = button.Owner().AddComponent<features::UiBoostersShopButton>();
    shop._button = &button;
    shop._indicator = &GameSceneParts::AddBadge(b.scene, button.Owner(), r.Object("ShopButton"));
    // Hands the finished widget to the bottom panel, which keeps it in its slot for this button.
    bot._boostersShopButton.Widget = &shop;
}

// The side icons of the three timed supplies on the supplies column, hidden until one runs.
void BuildSupplyIcons(const Builder& b, const ConfigJsonReader& r, ui::UiMainPanels& panels) {
    ui::UiIconsPanel& column = panels.SuppliesPanel.Require();
    const ConfigJsonReader icon = r.Object("SupplyIcon");
    // `name` is used twice: as the key under "SupplyIcons" and as the ending of the object's name,
    // so "TapIncomeBoost" gives "SupplyIconTapIncomeBoost". `id` is what the column stores next to
    // the icon.
    struct Kind {
        shell::EIconId id;
        const char* name;
    };
    for (const Kind kind : {Kind{shell::EIconId::SupplyUnlimitedHold, "UnlimitedHold"},
                            Kind{shell::EIconId::SupplyPassiveIncomeBoost, "PassiveIncomeBoost"},
                            Kind{shell::EIconId::SupplyTapIncomeBoost, "TapIncomeBoost"}}) {
        // Each icon draws on two entries: `icon` holds what all three share, such as the
        // rectangle, the timer, the multiplier and the info layout, while `own` gives the picture
        // and the info text's key.
        const ConfigJsonReader own = r.Object("SupplyIcons").Object(kind.name);
        SceneObject& object = SceneReads::Object(b.scene, column.Owner(), std::string("SupplyIcon") + kind.name, icon);
        SceneReads::ImageOn(object, own);
        ui::UiButton& button = object.AddComponent<ui::UiButton>();
        auto& supplyIcon = object.AddComponent<features::UiSupplyIcon>();
        supplyIcon._button = &button;
        supplyIcon._rtMain = object.GetRectTransform();
        // The icon and its animation work on the same rectangle, so both references must be set.
        supplyIcon._anim._rt = object.GetRectTransform();
        platform::scene::Label& timerText = SceneReads::AddLabel(b.scene, object, icon, "Timer");
        auto& timer = timerText.Owner().AddComponent<ui::UiTimer>();
        timer._text = &timerText;
        supplyIcon._timer = &timer;
        supplyIcon._multText = &SceneReads::AddLabel(b.scene, object, icon, "Mult");

        supplyIcon._info = &GameSceneParts::AddIconInfo(b.scene, object, icon, own.String("InfoKey"));
        // Switched off only after its children and references are in place. It is still added to
        // the column, which can therefore reach it while it is hidden.
        object.SetActive(false);
        column._iconDatas.push_back({kind.id, &supplyIcon});
    }
}

}  // namespace

void GameSceneObjects::BuildGoldShops(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                      ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    // Has to stay alive until the end of the function, because `r` is a reference into it.
    const SceneValues file(dataRoot, "BoostersShop");
    const ConfigJsonReader& r = file.Root();
    const Builder b{scene};
    // The shop button and the supply icons are attached to panels that must exist before this
    // call; the shop screen needs only the canvas root and registers itself with `ui`.
    BuildShopButton(b, r.Object("BotPanel"), panels);
    BuildSupplyIcons(b, r.Object("SuppliesPanel"), panels);
    BuildBoostersShopScreen(b, canvasRoot, ui, r.Object("Shop"));
}

}  // namespace tapcast::root
