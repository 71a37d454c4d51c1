#include "game/root/scene/GameSceneObjects.h"

#include <iterator>
#include <string>

#include "features/audio/Services/AudioBackgroundMusic.h"
#include "features/audio/Services/AudioFireboost.h"
#include "features/audio/Services/AudioManager.h"
#include "features/audio/Services/AudioSourceDisableable.h"
#include "features/audio/Services/AudioStuffSwitch.h"
#include "features/audio/Services/AudioTapHold.h"
#include "features/fireboost/UI/UiFireboostEffect.h"
#include "features/fireboost/UI/UiFireboostIcon.h"
#include "features/tap-hold/UI/UiTapHoldBar.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Color.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/ParticleSystem.h"
#include "ui/flying/UiFlyingRewardsPanel.h"
#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToFast.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/scaling/ScreenScaler.h"
#include "ui/scaling/ScreenScalerItemCamera.h"
#include "ui/screens/UiMainPanelShower.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;

ui::UiMainPanelShower& AddShower(SceneObject& object, ui::EAnimType type) {
    ui::UiMainPanelShower& shower = object.AddComponent<ui::UiMainPanelShower>();
    shower.SetType(type);
    shower.Shower().AddCanvas(object.AddComponent<platform::scene::Canvas>());
    return shower;
}

// A counter of the top panel: its label, number animation and colour on one object, its
// icon beside it.
template <class TNumb>
void AddCounter(platform::scene::Scene& scene, SceneObject& panel, const std::string& name,
                platform::scene::Ref<TNumb>& numb, platform::scene::Ref<ui::UiNumbColor>& color,
                ui::UiTopCurrencyIconAnim& icon) {
    SceneObject& object = scene.CreateUiObject(name, &panel);
    object.AddComponent<platform::scene::Label>();
    numb = &object.AddComponent<TNumb>();
    color = &object.AddComponent<ui::UiNumbColor>();
    icon._icon = &scene.CreateUiObject(name + "Icon", &panel).GetTransform();
}

void BuildTopPanel(platform::scene::Scene& scene, SceneObject& canvasRoot, ui::UiMainPanels& panels) {
    SceneObject& top = scene.CreateUiObject("TopPanel", &canvasRoot);
    ui::UiTopPanel& panel = top.AddComponent<ui::UiTopPanel>();
    panel._shower = &AddShower(top, ui::EAnimType::TopPanel);
    AddCounter(scene, top, "Money", panel.MoneyText._moneyNumb, panel.MoneyText._moneyColor, panel.MoneyText._moneyIcon);
    AddCounter(scene, top, "Gold", panel.GoldText._goldNumb, panel.GoldText._goldColor, panel.GoldText._goldIcon);
    AddCounter(scene, top, "Income", panel.IncomeText._incomeNumb, panel.IncomeText._incomeColor,
               panel.IncomeText._incomeIcon);
    panel.IncomeText._secsText = &scene.CreateUiObject("IncomeSecs", &top).AddComponent<platform::scene::Label>();
    panel._settingsButton = &scene.CreateUiObject("Settings", &top).AddComponent<ui::UiButton>();
    panel.GoldText._plusButton = &scene.CreateUiObject("GoldPlus", &top).AddComponent<ui::UiButton>();

    SceneObject& barObject = scene.CreateUiObject("TapHoldBar", &top);
    auto& bar = barObject.AddComponent<features::UiTapHoldBar>();
    bar._holdHighColor = platform::scene::Color{0.36f, 0.85f, 0.33f, 1};
    bar._holdMediumColor = platform::scene::Color{0.98f, 0.78f, 0.18f, 1};
    bar._holdLowColor = platform::scene::Color{0.93f, 0.29f, 0.24f, 1};
    platform::scene::Image& filler = scene.CreateUiObject("Filler", &barObject).AddComponent<platform::scene::Image>();
    filler.SetType(platform::scene::ImageType::Filled);
    filler.SetFillAmount(1);
    bar._fillerImage = &filler;
    bar._trans = &barObject.GetTransform();
    panel.TapHoldBar.Widget = &bar;
    panels.TopPanel = &panel;
}

// The fireboost's side icon (its timer shown while it is going) on the right column, and its
// full-screen effect between the panels, hidden until the fireboost goes.
void BuildFireboostHud(platform::scene::Scene& scene, SceneObject& hud, ui::UiMainPanels& panels) {
    SceneObject& iconObject = scene.CreateUiObject("FireboostIcon", &panels.OffersRightPanel->Owner());
    ui::UiButton& button = iconObject.AddComponent<ui::UiButton>();
    auto& icon = iconObject.AddComponent<features::UiFireboostIcon>();
    platform::scene::RectTransform* rt = iconObject.GetRectTransform();
    rt->SetSizeDelta({160, 160});
    icon._button = &button;
    icon._rtMain = rt;
    icon._anim._rt = rt;
    SceneObject& timerObject = scene.CreateUiObject("Timer", &iconObject);
    ui::UiTimer& timer = timerObject.AddComponent<ui::UiTimer>();
    timer._text = &timerObject.AddComponent<platform::scene::Label>();
    icon._timerGO = &timerObject;
    icon._timer = &timer;
    iconObject.SetActive(false);
    panels.OffersRightPanel->_iconDatas.push_back({shell::EIconId::Fireboost, &icon});

    SceneObject& effectObject = scene.CreateUiObject("FireboostEffect", &hud);
    auto& effect = effectObject.AddComponent<features::UiFireboostEffect>();
    effect._offset = 24;
    effect._rt = effectObject.GetRectTransform();
    effectObject.SetActive(false);
    panels.FireboostEffect.Widget = &effect;
}

}  // namespace

ui::ScreenScaler& GameSceneObjects::BuildScreen(platform::scene::Scene& scene, SceneObject& canvasRoot) {
    SceneObject& cameraObject = scene.CreateObject("MainCamera");
    auto& mainCamera = cameraObject.AddComponent<platform::scene::Camera>();
    mainCamera.SetMain(true);
    mainCamera.SetDepth(1);
    cameraObject.AddComponent<ui::ScreenScalerItemCamera>();
    // Draws the bars beside the game's column on tablets.
    auto& backCamera = scene.CreateObject("BackCamera").AddComponent<platform::scene::Camera>();

    auto& canvas = canvasRoot.AddComponent<platform::scene::Canvas>();
    canvas.SetRenderMode(platform::scene::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&mainCamera);
    canvas.SetReferenceResolution({kCanvasWidth, kCanvasHeight}, 0);

    auto& scaler = scene.CreateObject("ScreenScaler").AddComponent<ui::ScreenScaler>();
    scaler.SetMainCamera(&mainCamera);
    scaler.SetBackCamera(&backCamera);
    scaler.SetMainCanvasRT(canvasRoot.GetRectTransform());
    return scaler;
}

void GameSceneObjects::BuildMainPanels(platform::scene::Scene& scene, SceneObject& canvasRoot,
                                       ui::UiMainPanels& panels) {
    SceneObject& hud = scene.CreateUiObject("MainPanels", &canvasRoot);
    BuildTopPanel(scene, hud, panels);

    SceneObject& bot = scene.CreateUiObject("BotPanel", &hud);
    ui::UiBotPanel& botPanel = bot.AddComponent<ui::UiBotPanel>();
    botPanel._shower = &AddShower(bot, ui::EAnimType::BotPanel);
    panels.BotPanel = &botPanel;

    const auto column = [&](const char* name, ui::EAnimType type) {
        SceneObject& object = scene.CreateUiObject(name, &hud);
        ui::UiIconsPanel& panel = object.AddComponent<ui::UiIconsPanel>();
        panel._shower = &AddShower(object, type);
        return &panel;
    };
    panels.OffersLeftPanel = column("OffersLeft", ui::EAnimType::LeftOffersPanel);
    panels.OffersRightPanel = column("OffersRight", ui::EAnimType::RightOffersPanel);
    panels.SuppliesPanel = column("Supplies", ui::EAnimType::SuppliesPanel);
    BuildFireboostHud(scene, hud, panels);

    ui::UiFlyingRewardsPanel& flying = scene.CreateUiObject("FlyingRewards", &hud).AddComponent<ui::UiFlyingRewardsPanel>();
    // The counters and buttons the rewards fly to, in canvas units from the centre.
    const auto target = [&](const char* name, float x, float y) {
        SceneObject& object = scene.CreateUiObject(name, &hud);
        object.GetTransform().SetPosition({x, y, 0});
        return &object.GetTransform();
    };
    constexpr float top = kCanvasHeight / 2 - 120;
    constexpr float bottom = -kCanvasHeight / 2 + 120;
    flying.FlyingIconTweenTargetMoney = target("TargetMoney", -380, top);
    flying.FlyingIconTweenTargetGold = target("TargetGold", 380, top);
    flying.FlyingIconTweenTargetSubs = target("TargetSubs", 0, top - 120);
    flying.FlyingIconTweenTargetProperty = target("TargetProperty", -405, bottom);
    flying.FlyingIconTweenTargetEquipment = target("TargetEquipment", -135, bottom);
    flying.FlyingIconTweenTargetStyle = target("TargetStyle", 135, bottom);
    flying.FlyingIconTweenTargetSkill = target("TargetSkill", 405, bottom);
    flying.FlyingIconTweenTargetBoosterShop = target("TargetBoosterShop", 0, bottom + 180);
    panels.FlyingRewardsPanel = &flying;
}

features::AudioManager& GameSceneObjects::BuildAudio(platform::scene::Scene& scene, SceneObject& parent) {
    SceneObject& root = scene.CreateObject("Audio", &parent);
    const auto source = [&](const std::string& name, float volume, float seconds) -> platform::AudioSource& {
        platform::AudioSource& s = scene.CreateObject(name, &root).AddComponent<platform::AudioSource>();
        s.SetClip(platform::AudioClip::Make(name, seconds));
        s.SetVolume(volume);
        return s;
    };
    features::AudioManagerParts parts;
    struct Sound {
        features::AudioSourceDisableable** part;
        const char* name;
    };
    const Sound sounds[] = {{&parts.ButtonTap, "ButtonTap"},
                            {&parts.MoneyReward, "MoneyReward"},
                            {&parts.SubsScreenOpen, "SubsScreenOpen"},
                            {&parts.StuffsScreenOpen, "StuffsScreenOpen"},
                            {&parts.StuffsScreenPurchase, "StuffsScreenPurchase"},
                            {&parts.Pulse, "Pulse"},
                            {&parts.PiggyNotif, "PiggyNotif"},
                            {&parts.AreaScreenChange, "AreaScreenChange"},
                            {&parts.AreaScreenSlide, "AreaScreenSlide"},
                            {&parts.OfferAppear, "OfferAppear"}};
    for (const Sound& sound : sounds) {
        platform::AudioSource& s = source(sound.name, 1.f, 0.3f);
        auto& wrapper = s.Owner().AddComponent<features::AudioSourceDisableable>();
        wrapper.SetSource(s);
        *sound.part = &wrapper;
    }
    platform::AudioSource& music = source("BackgroundMusic", 0.6f, 90.f);
    music.SetLoop(true);
    parts.BackgroundMusic = &music.Owner().AddComponent<features::AudioBackgroundMusic>();
    parts.BackgroundMusic->SetSource(music);

    platform::AudioSource& intro = source("FireboostIntro", 0.8f, 2.f);
    platform::AudioSource& loop = source("FireboostLoop", 0.8f, 4.f);
    loop.SetLoop(true);
    parts.Fireboost = &intro.Owner().AddComponent<features::AudioFireboost>();
    parts.Fireboost->SetSources(intro, loop);

    platform::AudioSource& switchSource = source("StuffSwitch", 1.f, 0.4f);
    parts.StuffSwitch = &switchSource.Owner().AddComponent<features::AudioStuffSwitch>();
    parts.StuffSwitch->Setup({platform::AudioClip::Make("StuffSwitchA", 0.4f), platform::AudioClip::Make("StuffSwitchB", 0.4f)},
                             switchSource);

    platform::AudioSource& clicks = source("TapHoldClicks", 1.f, 0.05f);
    auto& particles = clicks.Owner().AddComponent<platform::scene::ParticleSystem>();
    particles.SetEmissionRate(8);  // the clicks follow the finger's particles
    parts.TapHold = &clicks.Owner().AddComponent<features::AudioTapHold>();
    parts.TapHold->Setup({platform::AudioClip::Make("TapClickA", 0.05f), platform::AudioClip::Make("TapClickB", 0.05f)},
                         particles, clicks);

    features::AudioManager& manager = root.AddComponent<features::AudioManager>();
    manager.SetParts(parts);
    manager.SetVolumeChangeSpeed(1.f);  // a full fade in one second
    return manager;
}

}  // namespace tapcast::root
