/*
 * Builds the HUD that the panel tests run on and wires it by hand. The constructor makes host,
 * scene and tween engine current, then creates the top and bottom panels, the icon columns, the
 * effect widgets and the flying-reward targets under one root canvas, storing each in the main
 * panels structure. Feature widgets are replaced by fakes that write to the world's shared log,
 * and their object names become the prefixes in it. Initialising the panels is left to the test.
 */
#include "tests/ui/MainPanelsTestSupport.h"

#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToFast.h"
#include "ui/numbers/UiNumbFastToSlow.h"

namespace tapcast::ui::test {

namespace {

using platform::scene::SceneObject;

// Puts label, number animation and colour animation on one object and fills the caller's
// references with them. The icon is a sibling named after the counter, so "money" gets "moneyIcon"
// under the same parent.
template <class TNumb>
platform::scene::Label& AddCounter(HudWorld& world, SceneObject& parent, const char* name,
                                   platform::scene::Ref<TNumb>& numb, platform::scene::Ref<UiNumbColor>& color,
                                   UiTopCurrencyIconAnim& icon) {
    SceneObject& object = world.Ui(name, &parent);
    platform::scene::Label& label = object.AddComponent<platform::scene::Label>();
    numb = &object.AddComponent<TNumb>();
    color = &object.AddComponent<UiNumbColor>();
    icon._icon = &world.Ui(std::string(name) + "Icon", &parent).GetTransform();
    return label;
}

// Connects the fake in both directions: it gets the world's log to write to, and the slot gets the
// fake as its widget. The name is what the tests later match, as in "area.Init".
template <class TFace>
FakeHudWidget& Place(HudWorld& world, SceneObject& parent, const char* name, UiWidgetSlot<TFace>& slot) {
    FakeHudWidget& widget = world.Ui(name, &parent).AddComponent<FakeHudWidget>();
    widget.log = &world.log;
    slot.Widget = &widget;
    return widget;
}

}  // namespace

HudWorld::HudWorld() : host(HudFrames()), scene(host) {
    // Host, scene and engine are made current before the first object is created, so components
    // that look up the current ones find this world's.
    host.MakeCurrent();
    scene.MakeCurrent();
    engine.MakeCurrent();
    engine.Attach(host);
    // Systems and UI share one assets object, so what a test sets up there is seen by both.
    systemsContext.assets = &context.assets;

    hud = &scene.CreateUiObject("hud");
    hud->AddComponent<platform::scene::Canvas>();

    SceneObject& top = Ui("top", hud);
    UiTopPanel& topPanel = top.AddComponent<UiTopPanel>();
    topPanel._shower = &AddShower(top, EAnimType::TopPanel);
    moneyLabel = &AddCounter(*this, top, "money", topPanel.MoneyText._moneyNumb, topPanel.MoneyText._moneyColor,
                             topPanel.MoneyText._moneyIcon);
    goldLabel = &AddCounter(*this, top, "gold", topPanel.GoldText._goldNumb, topPanel.GoldText._goldColor,
                            topPanel.GoldText._goldIcon);
    incomeLabel = &AddCounter(*this, top, "income", topPanel.IncomeText._incomeNumb, topPanel.IncomeText._incomeColor,
                              topPanel.IncomeText._incomeIcon);
    secsLabel = &Ui("secs", &top).AddComponent<platform::scene::Label>();
    topPanel.IncomeText._secsText = secsLabel;
    settingsButton = &Ui("settings", &top).AddComponent<UiButton>();
    topPanel._settingsButton = settingsButton;
    plusButton = &Ui("plus", &top).AddComponent<UiButton>();
    topPanel.GoldText._plusButton = plusButton;
    Place(*this, top, "area", topPanel.AreaButton);
    Place(*this, top, "subs", topPanel.SubsBar);
    Place(*this, top, "piggy", topPanel.PiggyNotif);
    Place(*this, top, "ticket", topPanel.AdSkipTicketNotif);
    qaProgress = &Place(*this, top, "qa", topPanel.QaAreaProgress);
    // The area progress widget starts inactive, so a test can tell whether something switched it
    // on.
    qaProgress->Owner().SetActive(false);
    panels.TopPanel = &topPanel;

    SceneObject& bot = Ui("bot", hud);
    UiBotPanel& botPanel = bot.AddComponent<UiBotPanel>();
    botPanel._shower = &AddShower(bot, EAnimType::BotPanel);
    // The array index ties three things together: the object's name, the world's pointer and the
    // slot in the bottom panel.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggles[i] = &Ui("toggle" + std::to_string(i), &bot).AddComponent<FakeToggle>();
        botPanel._toggles[i].Widget = toggles[i];
    }
    Place(*this, bot, "boosters", botPanel._boostersShopButton);
    Place(*this, bot, "donate", botPanel._donateShopButton);
    Place(*this, bot, "multiRv", botPanel._adMultiRvButton);
    panels.BotPanel = &botPanel;

    // Icon columns differ only in name and animation type, and each gets a shower and canvas of
    // its own.
    const auto column = [this](const char* name, EAnimType type) {
        SceneObject& object = Ui(name, hud);
        UiIconsPanel& panel = object.AddComponent<UiIconsPanel>();
        panel._shower = &AddShower(object, type);
        return &panel;
    };
    panels.OffersLeftPanel = column("left", EAnimType::LeftOffersPanel);
    panels.OffersRightPanel = column("right", EAnimType::RightOffersPanel);
    panels.SuppliesPanel = column("supplies", EAnimType::SuppliesPanel);
    // The tasks widget hangs directly under the HUD without a shower, so showing and hiding it can
    // be seen only in the log.
    tasks = &Place(*this, *hud, "tasks", panels.TasksPanel);
    Place(*this, *hud, "fireboost", panels.FireboostEffect);
    Place(*this, *hud, "bubble", panels.MoneyBubbleRegular);
    Place(*this, *hud, "goldBubble", panels.MoneyBubbleGold);

    UiFlyingRewardsPanel& flying = Ui("flying", hud).AddComponent<UiFlyingRewardsPanel>();
    // Each target gets a position of its own, the first three at y = 900 and the rest at y = -900,
    // so a test can tell from where an icon lands which target was used.
    const auto target = [this](const char* name, float x, float y) {
        SceneObject& object = Ui(name, hud);
        object.GetTransform().SetPosition({x, y, 0});
        return &object.GetTransform();
    };
    flying.FlyingIconTweenTargetMoney = target("targetMoney", 100, 900);
    flying.FlyingIconTweenTargetGold = target("targetGold", 300, 900);
    flying.FlyingIconTweenTargetSubs = target("targetSubs", 500, 900);
    flying.FlyingIconTweenTargetProperty = target("targetProperty", 100, -900);
    flying.FlyingIconTweenTargetEquipment = target("targetEquipment", 200, -900);
    flying.FlyingIconTweenTargetStyle = target("targetStyle", 300, -900);
    flying.FlyingIconTweenTargetSkill = target("targetSkill", 400, -900);
    flying.FlyingIconTweenTargetBoosterShop = target("targetBoosters", 500, -900);
    panels.FlyingRewardsPanel = &flying;
}

// The engine is detached in the destructor's body, while host and scene are both still alive; the
// members are destroyed only afterwards.
HudWorld::~HudWorld() { engine.Detach(); }

SceneObject& HudWorld::Ui(const std::string& name, SceneObject* parent) { return scene.CreateUiObject(name, parent); }

// The type is set here because Show and Hide look up their movement by it, and the new canvas is
// what the shower switches on and off.
UiMainPanelShower& HudWorld::AddShower(SceneObject& object, EAnimType type) {
    UiMainPanelShower& shower = object.AddComponent<UiMainPanelShower>();
    shower.SetType(type);
    shower.Shower().AddCanvas(object.AddComponent<platform::scene::Canvas>());
    return shower;
}

// This advances frames only. One-frame signals stay in their pools until EndFrame is called.
void HudWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) host.Step();
}

}  // namespace tapcast::ui::test
