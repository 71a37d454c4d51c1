// The head-up display of the main screen, laid out by data/scene/MainPanels.json: the top
// panel with its counters, the bottom panel, the offer and supplies columns, the fireboost's
// icon and effect, the flying rewards' targets and the hold area between the panels.

#include <string>

#include "features/fireboost/UI/UiFireboostEffect.h"
#include "features/fireboost/UI/UiFireboostIcon.h"
#include "features/qa/QaAreaProgress.h"
#include "features/tap-hold/UI/UiTapHoldBar.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "ui/flying/UiFlyingRewardsPanel.h"
#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToFast.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/screens/UiMainPanelShower.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// A panel object of `r` with its picture, and the shower that slides it and switches its canvas.
ui::UiMainPanelShower& AddPanel(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                                const char* name, ui::EAnimType type, bool withPicture) {
    // Reads the placement from `r` itself, so the caller passes the panel's own values and not
    // their parent.
    SceneObject& object = SceneReads::Object(scene, parent, name, r);
    ui::UiMainPanelShower& shower = object.AddComponent<ui::UiMainPanelShower>();
    shower.SetType(type);
    // The canvas is tied to the shower's inner object, so the shower component has to be added
    // before this call.
    GameSceneParts::AddCanvas(object, shower.Shower());
    // The top and bottom panels pass true and need picture values in `r`; the side columns pass
    // false and are bare containers for their icons.
    if (withPicture) SceneReads::ImageOn(object, r);
    return shower;
}

// The stacking of a column of side icons.
void ReadStacking(const ConfigJsonReader& r, ui::UiIconsPanelBase& panel) {
    panel._appearPos = SceneReads::Vector2(r, "AppearPos");
    panel._startPos = SceneReads::Vector2(r, "StartPos");
    panel._side = r.Float("Side");
    // The side is a sign, so a value such as 0 or 0.5 is refused. Comparing floats exactly is fine
    // here, because 1 and -1 have exact representations.
    if (panel._side != 1 && panel._side != -1) r.Fail("Side", "1 (upward) or -1 (downward) is expected");
    // Zero is accepted for the spacing and for the duration below, unlike a negative value.
    panel._spaceBetween = r.NotNegativeFloat("SpaceBetween");
    panel._moveDur = r.NotNegativeFloat("MoveDur");
}

// A counter of the top panel: its icon, and its number with the number animation and colours
// on one object.
template <class TNumb>
void AddCounter(platform::scene::Scene& scene, SceneObject& panel, const ConfigJsonReader& parent, const char* name,
                platform::scene::Ref<TNumb>& numb, platform::scene::Ref<ui::UiNumbColor>& color,
                ui::UiTopCurrencyIconAnim& icon) {
    // TNumb is deduced from the field passed as `numb`, so the declared type of the panel's field
    // decides which number animation is added.
    const ConfigJsonReader r = parent.Object(name);
    // This transform is more than decoration: BuildFlyingRewards later takes the money and gold
    // ones as the targets of the flying icons.
    icon._icon = &SceneReads::AddImage(scene, panel, r, "Icon").Owner().GetTransform();
    // The counters share the member names "Icon" and "Number", so the objects are renamed after
    // the counter. For "Money" they become "MoneyIcon" and "Money".
    icon._icon->Owner().SetName(std::string(name) + "Icon");
    SceneObject& object = SceneReads::AddLabel(scene, panel, r, "Number").Owner();
    object.SetName(name);
    numb = &object.AddComponent<TNumb>();
    color = &object.AddComponent<ui::UiNumbColor>();
    const ConfigJsonReader colors = r.Object("Colors");
    color->SetColors(SceneReads::Color(colors, "Normal"), SceneReads::Color(colors, "Increase"),
                     SceneReads::Color(colors, "Decrease"));
}

// Puts the shower and the UiTopPanel on one object, then creates the children and stores them in
// the panel's fields. The panel is published in `panels` at the end, where BuildFlyingRewards
// expects to find it together with its money and gold icons.
void BuildTopPanel(platform::scene::Scene& scene, SceneObject& hud, const ConfigJsonReader& values,
                   ui::UiMainPanels& panels) {
    const ConfigJsonReader r = values.Object("TopPanel");
    ui::UiMainPanelShower& shower = AddPanel(scene, hud, r, "TopPanel", ui::EAnimType::TopPanel, true);
    SceneObject& top = shower.Owner();
    ui::UiTopPanel& panel = top.AddComponent<ui::UiTopPanel>();
    panel._shower = &shower;
    AddCounter(scene, top, r, "Money", panel.MoneyText._moneyNumb, panel.MoneyText._moneyColor, panel.MoneyText._moneyIcon);
    AddCounter(scene, top, r, "Gold", panel.GoldText._goldNumb, panel.GoldText._goldColor, panel.GoldText._goldIcon);
    AddCounter(scene, top, r, "Income", panel.IncomeText._incomeNumb, panel.IncomeText._incomeColor,
               panel.IncomeText._incomeIcon);
    // The values are nested under "Income", but the label is a child of the top panel, a sibling
    // of the income number. It stays outside the number's animation and colour components.
    SceneObject& secs = SceneReads::AddLabel(scene, top, r.Object("Income"), "Secs").Owner();
    secs.SetName("IncomeSecs");
    panel.IncomeText._secsText = secs.GetComponent<platform::scene::Label>();
    panel._settingsButton = &GameSceneParts::AddButton(scene, top, r, "Settings");
    // As with the seconds label, the values come from inside "Gold" while the button hangs on the
    // top panel. The new name tells which counter the plus belongs to.
    panel.GoldText._plusButton = &GameSceneParts::AddButton(scene, top, r.Object("Gold"), "Plus");
    panel.GoldText._plusButton->Owner().SetName("GoldPlus");

    const ConfigJsonReader barValues = r.Object("TapHoldBar");
    // AddImage looks up "TapHoldBar" in `r` by itself, whereas `barValues` is that same member
    // opened for the colours and the filler.
    platform::scene::Image& back = SceneReads::AddImage(scene, top, r, "TapHoldBar");
    auto& bar = back.Owner().AddComponent<features::UiTapHoldBar>();
    const ConfigJsonReader colors = barValues.Object("Colors");
    bar._holdHighColor = SceneReads::Color(colors, "High");
    bar._holdMediumColor = SceneReads::Color(colors, "Medium");
    bar._holdLowColor = SceneReads::Color(colors, "Low");
    platform::scene::Image& filler = SceneReads::AddImage(scene, back.Owner(), barValues, "Filler");
    // The fill method, origin and amount below take effect with the Filled type. With an amount of
    // 0.25 the left quarter of the picture would be shown.
    filler.SetType(platform::scene::ImageType::Filled);
    filler.SetFillMethod(platform::scene::FillMethod::Horizontal);
    filler.SetFillOrigin(0);  // the battery drains towards the left
    filler.SetFillAmount(1);
    filler.SetColor(bar._holdHighColor);  // a full battery until the first hold
    bar._fillerImage = &filler;
    // The bar keeps the background's transform. The filler is its child, so moving or scaling the
    // background carries the filler along.
    bar._trans = &back.Owner().GetTransform();
    panel.TapHoldBar.Widget = &bar;

    // The precise area progress of QA builds, shown only when the panel's flag asks for it.
    panel.ShowAreaProgressDebug = r.Bool("ShowAreaProgressDebug");
    platform::scene::Label& progressText = SceneReads::AddLabel(scene, top, r, "QaAreaProgress");
    panel.QaAreaProgress.Widget = &progressText.Owner().AddComponent<features::QaAreaProgress>(&progressText);
    // The label starts hidden whatever the flag says; here the flag is just stored on the panel.
    progressText.Owner().SetActive(false);
    panels.TopPanel = &panel;
}

// Built like the top panel, but it is also a stack of icons: UiBotPanel shares the stacking fields
// with the side columns. Its stacking values sit in the nested "Icons" member, while a column
// keeps them beside its placement.
void BuildBotPanel(platform::scene::Scene& scene, SceneObject& hud, const ConfigJsonReader& values,
                   ui::UiMainPanels& panels) {
    const ConfigJsonReader r = values.Object("BotPanel");
    ui::UiMainPanelShower& shower = AddPanel(scene, hud, r, "BotPanel", ui::EAnimType::BotPanel, true);
    ui::UiBotPanel& panel = shower.Owner().AddComponent<ui::UiBotPanel>();
    panel._shower = &shower;
    ReadStacking(r.Object("Icons"), panel);
    panels.BotPanel = &panel;
}

// `name` is both the member of `values` and the name of the object. The returned pointer is
// borrowed from the component on that object, and the caller stores it in the matching field of
// the panels.
ui::UiIconsPanel* BuildColumn(platform::scene::Scene& scene, SceneObject& hud, const ConfigJsonReader& values,
                              const char* name, ui::EAnimType type) {
    const ConfigJsonReader r = values.Object(name);
    ui::UiMainPanelShower& shower = AddPanel(scene, hud, r, name, type, false);
    ui::UiIconsPanel& panel = shower.Owner().AddComponent<ui::UiIconsPanel>();
    panel._shower = &shower;
    ReadStacking(r, panel);
    return &panel;
}

// The fireboost's side icon on the right column, its timer shown while it is going.
void BuildFireboostIcon(platform::scene::Scene& scene, const ConfigJsonReader& values, ui::UiMainPanels& panels) {
    const ConfigJsonReader r = values.Object("FireboostIcon");
    // The icon is parented to the right offers column, so that column must have been built
    // already.
    SceneObject& iconObject = SceneReads::Object(scene, panels.OffersRightPanel->Owner(), "FireboostIcon", r);
    SceneReads::ImageOn(iconObject, r);
    ui::UiButton& button = iconObject.AddComponent<ui::UiButton>();
    GameSceneParts::SetSound(button, r);
    auto& icon = iconObject.AddComponent<features::UiFireboostIcon>();
    platform::scene::RectTransform* rt = iconObject.GetRectTransform();
    icon._button = &button;
    // The icon and its appearance animation work on the same rectangle, that of the icon's root
    // object, so the title and timer beneath it move with it.
    icon._rtMain = rt;
    icon._anim._rt = rt;
    GameSceneParts::AddText(scene, iconObject, r, "Title");
    SceneObject& timerObject = SceneReads::AddLabel(scene, iconObject, r, "Timer").Owner();
    ui::UiTimer& timer = timerObject.AddComponent<ui::UiTimer>();
    timer._text = timerObject.GetComponent<platform::scene::Label>();
    // Both the timer's object and its component are kept: the object can be switched on and off,
    // and the component writes the time into the label.
    icon._timerGO = &timerObject;
    icon._timer = &timer;
    iconObject.SetActive(false);
    // The icon is registered with the column under its id even though its object is inactive. The
    // pointer stays good, as deactivating an object does not destroy its components.
    panels.OffersRightPanel->_iconDatas.push_back({shell::EIconId::Fireboost, &icon});
}

// The fireboost's full-screen effect between the panels, hidden until the fireboost goes.
void BuildFireboostEffect(platform::scene::Scene& scene, SceneObject& hud, const ConfigJsonReader& values,
                          ui::UiMainPanels& panels) {
    const ConfigJsonReader effectValues = values.Object("FireboostEffect");
    // AddImage is given the parent values and finds "FireboostEffect" in them; `effectValues` is
    // the same member, opened for the offset.
    SceneObject& effectObject = SceneReads::AddImage(scene, hud, values, "FireboostEffect").Owner();
    auto& effect = effectObject.AddComponent<features::UiFireboostEffect>();
    effect._offset = effectValues.NotNegativeFloat("Offset");
    effect._rt = effectObject.GetRectTransform();
    effectObject.SetActive(false);
    panels.FireboostEffect.Widget = &effect;
}

// The places the rewards fly to: the counters' icons, and the places of the widgets that are
// still to come on the panels.
void BuildFlyingRewards(platform::scene::Scene& scene, SceneObject& hud, const ConfigJsonReader& values,
                        ui::UiMainPanels& panels) {
    ui::UiFlyingRewardsPanel& flying = scene.CreateUiObject("FlyingRewards", &hud).AddComponent<ui::UiFlyingRewardsPanel>();
    // Anchors at opposite corners with a zero size delta stretch the layer over its whole parent,
    // so it follows the display's size without values of its own.
    flying.Owner().GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    flying.Owner().GetRectTransform()->SetSizeDelta({0, 0});
    // Require() states the precondition that the top and bottom panels are already built.
    ui::UiTopPanel& top = panels.TopPanel.Require();
    ui::UiBotPanel& bot = panels.BotPanel.Require();
    const auto target = [&](SceneObject& parent, const ConfigJsonReader& r, const char* name) {
        // Creates an object that just marks a place and returns its transform. For "Property" it
        // reads StuffTargets.Property and names the object "TargetProperty".
        return &SceneReads::Object(scene, parent, std::string("Target") + name, r.Object(name)).GetTransform();
    };
    const ConfigJsonReader topValues = values.Object("TopPanel");
    const ConfigJsonReader botValues = values.Object("BotPanel");
    const ConfigJsonReader stuffs = botValues.Object("StuffTargets");
    // Money and gold fly to the icons that AddCounter made, so these two need no marker objects.
    flying.FlyingIconTweenTargetMoney = top.MoneyText._moneyIcon._icon.Get();
    flying.FlyingIconTweenTargetGold = top.GoldText._goldIcon._icon.Get();
    // The markers are children of the panels and not of the flying layer, so they keep their place
    // on a panel while it slides.
    flying.FlyingIconTweenTargetSubs = target(top.Owner(), topValues, "SubsTarget");
    flying.FlyingIconTweenTargetProperty = target(bot.Owner(), stuffs, "Property");
    flying.FlyingIconTweenTargetEquipment = target(bot.Owner(), stuffs, "Equipment");
    flying.FlyingIconTweenTargetStyle = target(bot.Owner(), stuffs, "Style");
    flying.FlyingIconTweenTargetSkill = target(bot.Owner(), stuffs, "Skill");
    flying.FlyingIconTweenTargetBoosterShop = target(bot.Owner(), botValues, "BoosterShopTarget");
    panels.FlyingRewardsPanel = &flying;
}

}  // namespace

// The order of the calls matters twice over. Objects created later under the same parent lie above
// earlier ones, and later builders use what earlier ones left in `panels`.
void GameSceneObjects::BuildMainPanels(platform::scene::Scene& scene, SceneObject& canvasRoot, ui::UiMainPanels& panels,
                                       const std::filesystem::path& dataRoot) {
    // Kept alive to the end of the build, since the readers handed to the builders start from its
    // root.
    const SceneValues file(dataRoot, "MainPanels");
    const ConfigJsonReader& values = file.Root();
    SceneObject& hud = SceneReads::Object(scene, canvasRoot, "MainPanels", values.Object("Root"));
    // Where a touch holds to earn: between the panels and the columns, over the world.
    SceneReads::Object(scene, hud, "HoldArea", values.Object("HoldArea"));
    // The effect lies under the panels it overlaps.
    BuildFireboostEffect(scene, hud, values, panels);
    BuildTopPanel(scene, hud, values, panels);
    BuildBotPanel(scene, hud, values, panels);
    panels.OffersLeftPanel = BuildColumn(scene, hud, values, "OffersLeft", ui::EAnimType::LeftOffersPanel);
    panels.OffersRightPanel = BuildColumn(scene, hud, values, "OffersRight", ui::EAnimType::RightOffersPanel);
    panels.SuppliesPanel = BuildColumn(scene, hud, values, "Supplies", ui::EAnimType::SuppliesPanel);
    // Has to come after the right offers column, which holds the icon and its registration.
    BuildFireboostIcon(scene, values, panels);
    // Runs last: it needs both panels and the counters' icons, and as the last child of the
    // display its layer lies over the panels and columns.
    BuildFlyingRewards(scene, hud, values, panels);
}

}  // namespace tapcast::root
