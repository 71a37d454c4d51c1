// The four stuffs screens, the bottom panel's stuffs toggles and the top panel's toast, laid
// out by data/scene/StuffsScreens.json. A screen fills the space between the panels: its head
// with the bulk switch and the close button, and a scrolled list of one row per item of its
// type, in index-in-type order.

#include <array>
#include <string>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/stuffs/UI/UiStuffChangedNotif.h"
#include "features/stuffs/UI/UiStuffDelayedUpgradeDecreaseAdButtonController.h"
#include "features/stuffs/UI/UiStuffToggle.h"
#include "features/stuffs/UI/UiStuffsScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/texts/SceneFormat.h"
#include "game/shell/texts/TimeSpanFormat.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/RectTransform.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiIndicator.h"
#include "ui/widgets/UiProgressBars.h"
#include "ui/widgets/UiSwitchView.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;
using shell::EStuffType;

// Indexed by the number of an EStuffType, so the order has to follow that enum. The names also
// serve as keys in "Titles" and "TogglePlaces" and as parts of object names: entry 1 gives
// "StuffsEquipmentScreen" and "ToggleEquipment". Renaming one means changing the JSON too.
constexpr std::array<const char*, 4> kTypeNames = {"Property", "Equipment", "Style", "Skill"};

// A format field of `r` that must hold its "{0}".
std::string ReadSlotFormat(const ConfigJsonReader& r, std::string_view name) {
    const std::string& format = r.String(name);
    // Check returns a value only when the format is wrong, and that value is the message to
    // report. The error therefore appears while the file is being read and not when a row first
    // shows its text.
    if (const auto wrong = shell::SceneFormat::Check(format)) r.Fail(name, *wrong);
    return format;
}

// Makes a reference into "TextTable" from a key in the file. The check here covers an empty key
// and nothing more.
platform::LocalizedString ReadTextId(const ConfigJsonReader& r, std::string_view name) {
    const std::string& key = r.String(name);
    if (key.empty()) r.Fail(name, "must not be empty");
    return platform::LocalizedString("TextTable", key);
}

// A bar: its back from the image values, its filler growing from the left edge.
ui::UiProgressBar& AddBar(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r, const char* name) {
    // The bar's values are read at two levels: the back's from the parent's reader under the given
    // name, the filler's from inside that same object.
    platform::scene::Image& back = SceneReads::AddImage(scene, parent, r, name);
    auto& bar = back.Owner().AddComponent<ui::UiProgressBar>();
    platform::scene::Image& filler = SceneReads::AddImage(scene, back.Owner(), r.Object(name), "Filler");
    // The bar gets the filler's rect and not its image, since progress is shown by changing the
    // filler's size.
    bar._fillerRT = filler.Owner().GetRectTransform();
    return bar;
}

// The values a row shares with every other: its parts' places, the buy button's sprites and
// the hold's delays, the postponement panel's formats.
struct RowValues {
    // Height and spacing are used both to place each row and to size the scrolled content, so the
    // two calculations have to use these same values.
    float height = 0;
    float spacing = 0;
    float comboInitDelay = 0;
    float comboIterDelay = 0;
    std::string greenSprite, redSprite, greySprite;
    std::string timerFormat, adFormat, adSkipFormat;
    platform::LocalizedString skipTextId, minsTextId;
    // The number of lock icons made for each row, with the horizontal step from one to the next.
    // Zero icons is allowed and gives a locker without buttons.
    int lockIcons = 0;
    float lockIconStep = 0;
};

// Reads and checks the shared values once, ahead of the four screens, so the checks are not
// repeated for each row. Values that a single part needs, such as its place, are read again from
// the "Row" reader when that part is built.
RowValues ReadRowValues(const ConfigJsonReader& r) {
    RowValues v;
    // A row must have some height, but the spacing may be zero, in which case the rows touch each
    // other and the edges.
    v.height = r.PositiveFloat("Height");
    v.spacing = r.NotNegativeFloat("Spacing");
    const ConfigJsonReader purchaser = r.Object("Purchaser");
    v.comboInitDelay = purchaser.PositiveFloat("_comboInitDelay");
    v.comboIterDelay = purchaser.PositiveFloat("_comboIterDelay");
    const ConfigJsonReader sprites = r.Object("BuyButton").Object("Sprites");
    v.greenSprite = sprites.String("Green");
    v.redSprite = sprites.String("Red");
    v.greySprite = sprites.String("Grey");
    const ConfigJsonReader postponed = r.Object("Postponed");
    v.timerFormat = postponed.String("_upgradeTimerTextFormat");
    // The timer's format is a time pattern, so it goes through its own checker and not through the
    // "{0}" check used for the two ad formats below.
    if (const auto wrong = shell::TimeSpanFormat::Check(v.timerFormat)) postponed.Fail("_upgradeTimerTextFormat", *wrong);
    v.adFormat = ReadSlotFormat(postponed, "_adButtonTextFormat");
    v.adSkipFormat = ReadSlotFormat(postponed, "_adSkipButtonTextFormat");
    v.skipTextId = ReadTextId(postponed, "_skipTextId");
    v.minsTextId = ReadTextId(postponed, "_minsTextId");
    const ConfigJsonReader locker = r.Object("Locker");
    v.lockIcons = locker.NotNegativeInt("IconsCount");
    v.lockIconStep = locker.NotNegativeFloat("IconStep");
    return v;
}

// Makes the row's lock icons and leaves both the icons and the locker inactive. Showing a lock
// therefore takes two steps: activating the locker and activating the icons it needs.
features::UiStuffItemLocker& BuildLocker(platform::scene::Scene& scene, SceneObject& row, const ConfigJsonReader& r,
                                         const RowValues& v) {
    const ConfigJsonReader values = r.Object("Locker");
    SceneObject& object = SceneReads::Object(scene, row, "Locker", values);
    auto& locker = object.AddComponent<features::UiStuffItemLocker>();
    for (int i = 0; i < v.lockIcons; ++i) {
        ui::UiButton& icon = GameSceneParts::AddButton(scene, object, values, "Icon");
        // The buttons are built from the same "Icon" values, so they start with one name and one
        // position; the index tells them apart.
        icon.Owner().SetName("Icon" + std::to_string(i));
        platform::scene::RectTransform& rt = *icon.Owner().GetRectTransform();
        // Shifts each icon from the shared start position: with a start of 20 and a step of 30,
        // the icons land at 20, 50 and 80. The first one stays where the file puts it.
        rt.SetAnchoredPositionX(rt.AnchoredPosition().x + v.lockIconStep * static_cast<float>(i));
        icon.Owner().SetActive(false);
        locker._buttons.emplace_back(icon);
    }
    object.SetActive(false);
    return locker;
}

// Builds the panel for a postponed upgrade: progress, icon, time left, next level and an ad button
// that shortens the wait. The formats and text ids come from the values already checked in
// ReadRowValues, and the panel is left inactive.
features::UiStuffItemDelayedUpgradePanel& BuildPostponedPanel(platform::scene::Scene& scene, SceneObject& row,
                                                              const ConfigJsonReader& r, const RowValues& v) {
    const ConfigJsonReader values = r.Object("Postponed");
    SceneObject& object = SceneReads::Object(scene, row, "Postponed", values);
    SceneReads::ImageOn(object, values);
    auto& panel = object.AddComponent<features::UiStuffItemDelayedUpgradePanel>();
    panel._upgradeProgressBar = &AddBar(scene, object, values, "Bar");
    panel._iconImage = &SceneReads::AddImage(scene, object, values, "Icon");
    panel._upgradeTimerText = &SceneReads::AddLabel(scene, object, values, "Timer");
    panel._nextUpgradeText = &SceneReads::AddLabel(scene, object, values, "NextLvl");
    features::UiAdButton& ad = GameSceneParts::AddAdButton(scene, object, values, "Ad");
    panel._adButton = &ad;
    // The controller goes on the ad button's own object, next to the UiAdButton it works with.
    panel._adButtonController = &ad.Owner().AddComponent<features::UiStuffDelayedUpgradeDecreaseAdButtonController>();
    // The video look and the ticket look each carry their own text.
    panel._adButtonText = &SceneReads::AddLabel(scene, ad._btnStateRegular.Require(), values.Object("Ad"), "VideoText");
    // The text's parent is the ticket look itself, so it appears and disappears with that look.
    // Its values still come from "Ad", as those of the video text do.
    panel._adSkipButtonText = &SceneReads::AddLabel(scene, ad._btnStateAdSkipTicket.Require(), values.Object("Ad"), "TicketText");
    panel._upgradeTimerTextFormat = v.timerFormat;
    panel._adButtonTextFormat = v.adFormat;
    panel._adSkipButtonTextFormat = v.adSkipFormat;
    panel._skipTextId = v.skipTextId;
    panel._minsTextId = v.minsTextId;
    object.SetActive(false);
    return panel;
}

// Builds one row with its parts and returns the component that ties them together. The index
// decides the row's place and the id goes into the object's name; the component itself is not
// given the id here.
features::UiStuffItem& BuildRow(platform::scene::Scene& scene, SceneObject& content, const ConfigJsonReader& r,
                                const RowValues& v, shell::EStuffId id, int index) {
    SceneObject& object = scene.CreateUiObject(std::string("Row_") + plix::EnumToString(id), &content);
    platform::scene::RectTransform& rt = *object.GetRectTransform();
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    // The row is stretched across the content, so a negative width delta narrows it: with a
    // spacing of 10 and a content width of 600, the row is 580 wide with 10 free on each side.
    rt.SetSizeDelta({-2 * v.spacing, v.height});
    // The y axis points up, hence the minus sign. With a height of 100 and a spacing of 10, rows
    // 0, 1 and 2 have their tops at -10, -120 and -230.
    rt.SetAnchoredPosition({0, -(v.spacing + static_cast<float>(index) * (v.height + v.spacing))});
    SceneReads::ImageOn(object, r.Object("Background"));
    auto& row = object.AddComponent<features::UiStuffItem>();
    row._rt = &rt;
    row._iconImage = &SceneReads::AddImage(scene, object, r, "Icon");
    row._nameText = &SceneReads::AddLabel(scene, object, r, "Name");

    // Inactive before its label's parts are added: the label drops its fitter the first time
    // the lock shows, so the fitter never runs.
    SceneObject& lockObject = SceneReads::AddImage(scene, object, r, "DefaultLock").Owner();
    lockObject.SetActive(false);
    SceneObject& lockedText = GameSceneParts::AddText(scene, lockObject, r.Object("DefaultLock"), "Text");
    auto& fitter = lockedText.AddComponent<platform::scene::ContentSizeFitter>();
    // Fits the height alone, leaving the width as the file sets it. The text component gets the
    // fitter on the next line because it is the one that removes it.
    fitter.verticalFit = platform::scene::FitMode::PreferredSize;
    lockedText.AddComponent<features::UIStuffItemLockedText>()._sizer = &fitter;
    row._defaultLockGO = &lockObject;

    SceneObject& lvl = SceneReads::AddLabel(scene, object, r, "Lvl").Owner();
    auto& lvlText = lvl.AddComponent<features::UiStuffItemLvlText>();
    // The component sits on the label's own object and takes the label from there. The bulk text
    // further down is built the same way.
    lvlText._lvlText = lvl.GetComponent<platform::scene::Label>();
    row._lvlText = &lvlText;
    ui::UiProgressBar& bar = AddBar(scene, object, r, "LvlBar");
    auto& lvlBar = bar.Owner().AddComponent<features::UiStuffItemLvlBar>();
    lvlBar._lvlBar = &bar;
    row._lvlBar = &lvlBar;

    const ConfigJsonReader incomeValues = r.Object("Income");
    SceneObject& income = SceneReads::Object(scene, object, "Income", incomeValues);
    auto& incomePanel = income.AddComponent<features::UiStuffItemIncomePanel>();
    incomePanel._passiveIncomeText = &SceneReads::AddLabel(scene, income, incomeValues, "Passive");
    incomePanel._tapIncomeText = &SceneReads::AddLabel(scene, income, incomeValues, "Tap");
    row._incomePanel = &incomePanel;
    // Built before the buy button because the purchaser needs a pointer to it. The row and the
    // purchaser share this one locker.
    features::UiStuffItemLocker& locker = BuildLocker(scene, object, r, v);
    row._locker = &locker;

    ui::UiButton& areaButton = GameSceneParts::AddButton(scene, object, r, "AreaLock");
    auto& areaLock = areaButton.Owner().AddComponent<features::UiStuffItemAreaLock>();
    areaLock._button = &areaButton;
    // The button over the row's area starts inactive, so it takes no presses until the area lock
    // is shown.
    areaButton.Owner().SetActive(false);
    row._areaLock = &areaLock;

    SceneObject& bulk = SceneReads::AddLabel(scene, object, r, "LvlsInBulk").Owner();
    auto& bulkText = bulk.AddComponent<features::UiStuffItemLvlsInBulkText>();
    bulkText._text = bulk.GetComponent<platform::scene::Label>();
    bulk.SetActive(false);
    row._lvlsInBulkText = &bulkText;

    // The buy button buys on its press: its pointer events drive the purchaser and the
    // squeeze, and its own press animation stays off.
    ui::UiButton& buy = GameSceneParts::AddButton(scene, object, r, "BuyButton");
    buy._isPressAnimOn = false;
    auto& anim = buy.Owner().AddComponent<features::UiStuffPurchaseButtonAnim>();
    // The squeeze takes the buy button as its event source, which is why the button's own press
    // animation was turned off above: otherwise two animations would work on one object.
    anim._eventTrigger = &buy;
    auto& look = buy.Owner().AddComponent<features::UiStuffItemButton>();
    // The look gets its three sprites by name and the button's image, so it can change colour with
    // the row's state. None of them is applied here.
    look._greenSprite = v.greenSprite;
    look._redSprite = v.redSprite;
    look._greySprite = v.greySprite;
    look._anim = &anim;
    look._image = buy.Owner().GetComponent<platform::scene::Image>();
    SceneObject* caption = GameSceneParts::CaptionOf(buy.Owner());
    // The price is written to this caption, so a buy button without a label stops the build; the
    // next line uses the pointer without a further check.
    if (caption == nullptr) r.Object("BuyButton").Fail("Label", "missing");
    look._text = caption->GetComponent<platform::scene::Label>();
    row._button = &look;
    auto& purchaser = buy.Owner().AddComponent<features::UiStuffItemPurchaser>();
    purchaser._comboInitDelay = v.comboInitDelay;
    purchaser._comboIterDelay = v.comboIterDelay;
    purchaser._locker = &locker;
    // Starts disabled, so the component does no work of its own until it is enabled.
    purchaser.SetEnabled(false);
    row._purchaser = &purchaser;
    // The listeners hold Refs and look the component up at each event. A component that no longer
    // exists gives null and is skipped, which a captured raw pointer could not tell.
    platform::scene::Ref<features::UiStuffItemPurchaser> purchaserRef(purchaser);
    platform::scene::Ref<features::UiStuffPurchaseButtonAnim> animRef(anim);
    // On a press the purchaser is called before the squeeze, so the purchase is handled first.
    // Both lookups are separate, and one missing component does not stop the other.
    buy.EvPointerDown.AddListener([purchaserRef, animRef] {
        if (auto* p = purchaserRef.Get()) p->OnPointerDown();
        if (auto* a = animRef.Get()) a->OnPointerDown();
    });
    // The release goes to the squeeze alone, to let the button return to its size.
    buy.EvPointerUp.AddListener([animRef] {
        if (auto* a = animRef.Get()) a->OnPointerUp();
    });

    features::UiAdButton& adButton = GameSceneParts::AddAdButton(scene, object, r, "AdButton");
    // Hidden at first: the row shows either this button or the ordinary one as the item's state
    // requires.
    adButton.Owner().SetActive(false);
    row._purchaseForAdButton = &adButton;
    row._delayedUpgradePanel = &BuildPostponedPanel(scene, object, r, v);
    return row;
}

// Makes two versions of the head under one object, one empty and one with the bulk switch, and
// gives both to the component that chooses between them. The title and the close button are added
// later by BuildStuffsScreen to the common head, so they do not depend on the choice.
features::UiStuffsScreenBulkHead& BuildHead(platform::scene::Scene& scene, SceneObject& root, const ConfigJsonReader& r) {
    const ConfigJsonReader values = r.Object("Head");
    SceneObject& headObject = SceneReads::Object(scene, root, "Head", values);
    SceneReads::ImageOn(headObject, values);
    auto& head = headObject.AddComponent<features::UiStuffsScreenBulkHead>();
    head._headWithoutBulkSwitch = &SceneReads::Object(scene, headObject, "WithoutBulkSwitch", values.Object("WithoutBulkSwitch"));
    const ConfigJsonReader withValues = values.Object("WithBulkSwitch");
    SceneObject& with = SceneReads::Object(scene, headObject, "WithBulkSwitch", withValues);
    head._headWithBulkSwitch = &with;
    GameSceneParts::AddText(scene, with, withValues, "Text");
    ui::UiButton& switchButton = GameSceneParts::AddButton(scene, with, withValues, "Switch");
    auto& view = switchButton.Owner().AddComponent<ui::UiSwitchView>();
    view._button = &switchButton;
    // The two knob images are children of the switch button, so they move with it, and their
    // values sit inside "Switch". The view gets their objects, not the images, as it shows one and
    // hides the other.
    view._pointOn = &SceneReads::AddImage(scene, switchButton.Owner(), withValues.Object("Switch"), "PointOn").Owner();
    view._pointOff = &SceneReads::AddImage(scene, switchButton.Owner(), withValues.Object("Switch"), "PointOff").Owner();
    head._switchView = &view;
    return head;
}

// Builds one screen for a type of stuff. The four screens share the layout and row values and
// differ in component class, name, title and items. The class and the type are passed separately,
// so the caller has to pair them correctly.
template <class TScreen>
void BuildStuffsScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r,
                 const RowValues& rows, EStuffType type) {
    // The type's number is used directly as an index into kTypeNames, so it has to lie between 0
    // and 3.
    const auto typeIndex = static_cast<std::size_t>(static_cast<int>(type));
    const ConfigJsonReader screenValues = r.Object("Screen");
    SceneObject& root = SceneReads::Object(scene, canvasRoot, std::string("Stuffs") + kTypeNames[typeIndex] + "Screen", screenValues);
    SceneReads::ImageOn(root, screenValues);
    auto& screen = root.AddComponent<TScreen>();
    screen.SetMode(shell::EScreenMode::WithTopAndBotPanels);
    GameSceneParts::AddCanvas(root, screen.Shower());
    screen._stuffType = type;

    features::UiStuffsScreenBulkHead& head = BuildHead(scene, root, r);
    screen._bulkHead = &head;
    const ConfigJsonReader titles = r.Object("Titles");
    // The title is placed under the head, but its values are read from the top level of the file,
    // beside "Head" and not inside it. The same holds for the close button.
    SceneObject& title = SceneReads::AddLabel(scene, head.Owner(), r, "Title").Owner();
    // The title's text key is chosen by the type's name, so "Titles" needs an entry for each of
    // the four.
    title.AddComponent<platform::LocalizedTextComponent>().SetReference("TextTable", titles.String(kTypeNames[typeIndex]));
    screen._closeButton = &GameSceneParts::AddButton(scene, head.Owner(), r, "Close");

    const ConfigJsonReader viewportValues = r.Object("Viewport");
    SceneObject& viewport = SceneReads::Object(scene, root, "Viewport", viewportValues);
    SceneReads::ImageOn(viewport, viewportValues);  // the list's drag area
    screen.Shower().AddMask(viewport.AddComponent<platform::scene::RectMask>());
    SceneObject& content = scene.CreateUiObject("Content", &viewport);
    // The number of items sets both the content's height and the number of rows built below, so
    // the two cannot drift apart.
    const int count = shell::StuffIdAndTypeExt::CountInType(type);
    platform::scene::RectTransform& contentRt = *content.GetRectTransform();
    contentRt.SetAnchors({0, 1}, {1, 1});
    contentRt.SetPivot({0.5f, 1});
    // One gap at the top, then a row and a gap for each item. Three rows of 100 with a spacing of
    // 10 give 340; BuildRow puts the last from 230 to 330 below the top, which leaves the final 10
    // free. With no items the height is just the spacing.
    contentRt.SetSizeDelta({0, rows.spacing + static_cast<float>(count) * (rows.height + rows.spacing)});
    contentRt.SetAnchoredPosition({0, 0});
    auto& scroll = viewport.AddComponent<ui::UiScrollView>();
    scroll.SetViewport(*viewport.GetRectTransform());
    scroll.SetContent(contentRt);
    screen.Shower().AddScroll(scroll);
    screen._scrollView = &scroll;
    const ConfigJsonReader rowValues = r.Object("Row");
    // Rows are appended in order, so the position in _items equals the item's index in its type.
    // Sorting or skipping here would break that match and leave holes in the layout.
    for (int i = 0; i < count; ++i)
        screen._items.emplace_back(BuildRow(scene, content, rowValues, rows, shell::StuffIdAndTypeExt::Get(type, i), i));
    ui.AddScreen(screen);
}

// Adds one toggle per type to the bottom panel, which has to exist already. "Toggle" holds what
// the four have in common, and "TogglePlaces" holds each one's place, icons and title.
void BuildToggles(platform::scene::Scene& scene, ui::UiMainPanels& panels, const ConfigJsonReader& r) {
    ui::UiBotPanel& bot = panels.BotPanel.Require();
    const ConfigJsonReader values = r.Object("Toggle");
    const ConfigJsonReader places = r.Object("TogglePlaces");
    const ConfigJsonReader badgeValues = values.Object("Badge");
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        const ConfigJsonReader place = places.Object(kTypeNames[i]);
        SceneObject& object = SceneReads::Object(scene, bot.Owner(), std::string("Toggle") + kTypeNames[i], place);
        SceneReads::ImageOn(object, values);
        auto& button = object.AddComponent<ui::UiButton>();
        GameSceneParts::SetSound(button, values);
        auto& toggle = object.AddComponent<features::UiStuffToggle>();
        toggle._button = &button;
        toggle._rt = object.GetRectTransform();
        // Both backgrounds are kept by name so the toggle can swap them as it is switched.
        toggle._notToggledSprite = values.String("Sprite");
        toggle._toggledSprite = values.String("ToggledSprite");
        platform::scene::Image& on = SceneReads::AddImage(scene, object, values, "IconOn");
        // The shared values give the icon its place and a first sprite, which the type's own
        // sprite then replaces. The off icon is handled in the same way.
        on.SetSprite(place.String("IconOnSprite"));
        platform::scene::Image& off = SceneReads::AddImage(scene, object, values, "IconOff");
        off.SetSprite(place.String("IconOffSprite"));
        // The toggle starts in its off state, with the on icon's image disabled and the off icon
        // left enabled. The image is switched, not its object.
        on.SetEnabled(false);
        toggle._iconOnImage = &on;
        toggle._iconOffImage = &off;
        GameSceneParts::AddText(scene, object, place, "Title");

        SceneObject& badgeObject = SceneReads::AddImage(scene, object, values, "Badge").Owner();
        auto& clips = badgeObject.AddComponent<platform::scene::ClipAnimation>();
        // The keys are put together from the clip's short name: "Show" reads "ShowClip" for the
        // name and "ShowSecs" for the duration.
        for (const char* clip : {"Show", "Shake"}) {
            platform::scene::AnimationClipData data;
            data.name = badgeValues.String(std::string(clip) + "Clip");
            data.duration = badgeValues.PositiveFloat(std::string(clip) + "Secs");
            clips.AddClip(data);
        }
        auto& badge = badgeObject.AddComponent<ui::UiIndicator>();
        badge._anim = &clips;
        badge._rt = badgeObject.GetRectTransform();
        badge._text = &SceneReads::AddLabel(scene, badgeObject, badgeValues, "Text");
        // Read from the same keys as the clips added above, so the names the badge plays match
        // those registered with the animation.
        badge._animShow = badgeValues.String("ShowClip");
        badge._animShake = badgeValues.String("ShakeClip");
        badge._secsBetweenShakes = badgeValues.PositiveFloat("SecsBetweenShakes");
        // The badge stays hidden until there is something to indicate.
        badgeObject.SetActive(false);
        toggle._indicator = &badge;
        // The toggles go into the panel's slots in kTypeNames order, so slot i belongs to type i.
        // The slots have to be there already, as nothing is added to the list here.
        bot._toggles[i].Widget = &toggle;
    }
}

// Builds the toast under the top panel and leaves it inactive, ready to be shown with a changing
// text.
void BuildToast(platform::scene::Scene& scene, ui::UiMainPanels& panels, const ConfigJsonReader& r) {
    ui::UiTopPanel& top = panels.TopPanel.Require();
    const ConfigJsonReader values = r.Object("Toast");
    SceneObject& object = SceneReads::Object(scene, top.Owner(), "StuffChangedNotif", values);
    SceneReads::ImageOn(object, values);
    auto& toast = object.AddComponent<features::UiStuffChangedNotif>();
    toast._rt = object.GetRectTransform();
    SceneObject& text = GameSceneParts::AddText(scene, object, values, "Text");
    toast._textLocalize = text.GetComponent<platform::LocalizedTextComponent>();
    // The toast changes its message through the localized text component, so a plain label is not
    // enough. Without that component the build stops and names "TextKey" as the missing value.
    if (toast._textLocalize.Get() == nullptr) values.Object("Text").Fail("TextKey", "missing");
    object.SetActive(false);
    // Hands the toast to the top panel's slot, through which the rest of the interface reaches it.
    top.StuffChangedNotif.Widget = &toast;
}

}  // namespace

// Both main panels have to be built before this is called, because the toggles and the toast are
// attached to them. The shared row values are read first, then the four screens are built, and the
// panels' parts follow.
void GameSceneObjects::BuildStuffsScreens(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                          ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "StuffsScreens");
    const ConfigJsonReader& r = file.Root();
    const RowValues rows = ReadRowValues(r.Object("Row"));
    // Each call pairs a screen class with its type. Nothing checks the pairing, so a new type
    // needs a line here, a name in kTypeNames and a toggle slot in the bottom panel.
    BuildStuffsScreen<features::UiStuffsPropertiesScreen>(scene, canvasRoot, ui, r, rows, EStuffType::Property);
    BuildStuffsScreen<features::UiStuffsEquipmentsScreen>(scene, canvasRoot, ui, r, rows, EStuffType::Equipment);
    BuildStuffsScreen<features::UiStuffsStyleScreen>(scene, canvasRoot, ui, r, rows, EStuffType::Style);
    BuildStuffsScreen<features::UiStuffsSkillsScreen>(scene, canvasRoot, ui, r, rows, EStuffType::Skill);
    BuildToggles(scene, panels, r);
    BuildToast(scene, panels, r);
}

}  // namespace tapcast::root
