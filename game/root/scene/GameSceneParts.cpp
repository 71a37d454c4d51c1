/*
 * Turns layout values read from JSON into scene objects: a helper creates an object under a given
 * parent, adds its components and stores pointers to them in the widget that will drive them. The
 * larger helpers are built from the smaller ones, so a countdown button starts as a plain button
 * and a video offer as an ad button in a group. The helpers are static and share no state, only
 * child names: CaptionOf finds captions by the names the button builders gave them. Parts that
 * wait for a later event, such as badges, loading labels and countdowns, are left inactive here
 * for their widgets or screens to show.
 */
#include "game/root/scene/GameSceneParts.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/donate/UI/UiDonateButton.h"
#include "features/ads-rewarded/UI/UiAdMultipliedRewardScreen.h"
#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "game/root/scene/SceneValues.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconInfo.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/screens/UiCanvasShower.h"
#include "ui/states/StateComponentElements.h"
#include "ui/states/StateGroup.h"
#include "platform/scene/ClipAnimation.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiButtonCountdownLock.h"
#include "ui/widgets/UiIndicator.h"
#include "ui/widgets/UiTimer.h"
#include "features/donate/UI/UiDonateButton.h"
#include "platform/scene/RectMask.h"
#include "ui/effects/FallingIcon.h"
#include "ui/effects/FallingIconSpawner.h"
#include "ui/effects/FallingIconsManager.h"

namespace tapcast::root {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

namespace {

// The child name that the button builders write and CaptionOf searches for, so both sides must
// keep using this constant. The config member "Label" is spelled out separately where it is read.
constexpr const char* kCaptionName = "Label";

}  // namespace

// "Dim", "Window", "Head" and "HeadText" are read side by side from `r`, even though the scene
// nests them: the dimmer and the window go under the root, the head and its text under the window.
// The text is a sibling of the head picture, not its child.
GameSceneParts::Popup GameSceneParts::BuildPopup(platform::scene::Scene& scene, SceneObject& canvasRoot, const char* name,
                                                 const ConfigJsonReader& r) {
    Popup popup;
    popup.root = &SceneReads::Object(scene, canvasRoot, name, r);
    // Created before the window because later siblings draw on top; the other way round the dimmer
    // would cover the window.
    SceneReads::AddImage(scene, *popup.root, r, "Dim");
    popup.window = &SceneReads::AddImage(scene, *popup.root, r, "Window").Owner();
    SceneReads::AddImage(scene, *popup.window, r, "Head");
    popup.headText = &AddText(scene, *popup.window, r, "HeadText");
    return popup;
}

features::UiNoAdsFullBanner& GameSceneParts::AddNoAdsBanner(platform::scene::Scene& scene, SceneObject& root,
                                                            const ConfigJsonReader& r) {
    // The image helper takes the outer values and the member's name, while the text and the sound
    // are read from inside that member, so both readers are needed.
    const ConfigJsonReader values = r.Object("NoAdsFullBanner");
    SceneObject& object = SceneReads::AddImage(scene, root, r, "NoAdsFullBanner").Owner();
    AddText(scene, object, values, "Text");
    auto& button = object.AddComponent<ui::UiButton>();
    SetSound(button, values);
    auto& banner = object.AddComponent<features::UiNoAdsFullBanner>();
    banner._showButton = &button;
    object.SetActive(false);
    return banner;
}

// The UiIconInfo component goes on the icon `object`, not on the sliding label it moves, because
// the label is switched off at the end and the component has to stay reachable on an object that
// this call leaves as it was.
ui::UiIconInfo& GameSceneParts::AddIconInfo(platform::scene::Scene& scene, SceneObject& object, const ConfigJsonReader& iconValues,
                                           const std::string& infoKey) {
    const ConfigJsonReader infoValues = iconValues.Object("Info");
    SceneObject& infoObject = SceneReads::AddImage(scene, object, iconValues, "Info").Owner();
    SceneObject& infoText = SceneReads::AddLabel(scene, infoObject, infoValues, "Text").Owner();
    auto& localize = infoText.AddComponent<platform::LocalizedTextComponent>();
    localize.SetReference("TextTable", infoKey);
    auto& info = object.AddComponent<ui::UiIconInfo>();
    info._infoRT = infoObject.GetRectTransform();
    info._textLocalize = &localize;
    info._shownPosX = infoValues.Float("ShownPosX");
    info._hiddenPosX = infoValues.Float("HiddenPosX");
    info._animDur = infoValues.NotNegativeFloat("AnimDur");
    // Replaces the x that came with the label's own layout, so the first slide starts from
    // HiddenPosX and not from wherever the image values put it.
    infoObject.GetRectTransform()->SetAnchoredPositionX(info._hiddenPosX);
    infoObject.SetActive(false);
    return info;
}

features::UiNoAdsSwitcher& GameSceneParts::AddNoAdsSwitcher(SceneObject& root, features::UiAdButton& ad,
                                                            ui::UiButton& takeFree) {
    auto& switcher = root.AddComponent<features::UiNoAdsSwitcher>();
    // Both lists are filled before SetState is called, so that first call already has the two
    // buttons to work on. Each list holds the button's whole object, so its picture and caption go
    // with it.
    switcher._adsOnGOes = {&ad.Owner()};
    switcher._adsOffGOes = {&takeFree.Owner()};
    switcher.SetState(false);
    return switcher;
}

void GameSceneParts::AddCanvas(SceneObject& object, ui::UiCanvasShower& shower) {
    shower.AddCanvas(object.AddComponent<platform::scene::Canvas>());
    shower.AddRaycaster(object.AddComponent<platform::scene::GraphicRaycaster>());
}

// Needs a Label already on `object`, since a fixed text is written straight into it. With "Text"
// the label is set and null returned; with "TextKey" a localising component is added and returned;
// with neither the label is left as it was and null returned. Having both is an error, because the
// two would compete for the same label.
platform::LocalizedTextComponent* GameSceneParts::AddCaption(SceneObject& object, const ConfigJsonReader& r) {
    auto* label = object.GetComponent<platform::scene::Label>();
    if (r.Has("Text") && r.Has("TextKey")) r.Fail("TextKey", "a label has a fixed \"Text\" or a \"TextKey\", not both");
    if (r.Has("Text")) label->SetText(r.String("Text"));
    if (!r.Has("TextKey")) return nullptr;
    const std::string& key = r.String("TextKey");
    // An empty key is refused while the scene is being built, where the error can still name the
    // config member at fault.
    if (key.empty()) r.Fail("TextKey", "must not be empty");
    auto& text = object.AddComponent<platform::LocalizedTextComponent>();
    text.SetReference("TextTable", key);
    return &text;
}

SceneObject& GameSceneParts::AddText(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                                     std::string_view name) {
    // AddLabel looks up `name` in `r` by itself, whereas AddCaption expects the label's own
    // values, hence the extra r.Object(name) on the next line.
    SceneObject& object = SceneReads::AddLabel(scene, parent, r, name).Owner();
    AddCaption(object, r.Object(name));
    return object;
}

ui::UiIndicator& GameSceneParts::AddBadge(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r) {
    const ConfigJsonReader values = r.Object("Badge");
    SceneObject& object = SceneReads::AddImage(scene, parent, r, "Badge").Owner();
    auto& clips = object.AddComponent<platform::scene::ClipAnimation>();
    // One clip for each of the two animations; only a name and a length are set here.
    for (const char* name : {"show", "shake"}) {
        platform::scene::AnimationClipData clip;
        clip.name = name;
        // Wrapping "show" in a std::string makes this compare the characters; two plain char
        // pointers would compare addresses instead.
        clip.duration = values.PositiveFloat(name == std::string("show") ? "ShowSecs" : "ShakeSecs");
        clips.AddClip(std::move(clip));
    }
    auto& badge = object.AddComponent<ui::UiIndicator>();
    badge._anim = &clips;
    // These two names must match the clip names given in the loop above, as the indicator refers
    // to its clips by name.
    badge._animShow = "show";
    badge._animShake = "shake";
    badge._secsBetweenShakes = values.NotNegativeFloat("SecsBetweenShakes");
    badge._rt = object.GetRectTransform();
    badge._text = AddText(scene, object, values, "Number").GetComponent<platform::scene::Label>();
    object.SetActive(false);
    return badge;
}

// Unlike AddSideIcon, which is handed the button's own values, this takes the enclosing values and
// looks up `name` in them. The same name becomes the object's name in the scene.
ui::UiButton& GameSceneParts::AddButton(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                                        std::string_view name) {
    const ConfigJsonReader values = r.Object(name);
    SceneObject& object = SceneReads::Object(scene, parent, std::string(name), values);
    SceneReads::ImageOn(object, values);
    auto& button = object.AddComponent<ui::UiButton>();
    SetSound(button, values);
    // Without a "Label" no caption child is created, and CaptionOf then returns null for this
    // button. Callers that depend on a caption have to check for that.
    if (values.Has("Label")) {
        SceneObject& caption = SceneReads::Object(scene, object, kCaptionName, values.Object("Label"));
        SceneReads::LabelOn(caption, values.Object("Label"));
        AddCaption(caption, values.Object("Label"));
    }
    return button;
}

namespace {

// The body of a button that spins: it fills the button and holds what the spinner stands in
// for; the "Loading" label shows in its place, inactive until then.
template <class TButton>
SceneObject& AddBodyAndLoading(platform::scene::Scene& scene, SceneObject& object, const ConfigJsonReader& values, TButton& button) {
    SceneObject& body = scene.CreateUiObject("Body", &object);
    // Anchors at the parent's two opposite corners with no extra size make the body follow the
    // button's rectangle: in a 200 by 80 button the body is 200 by 80 too.
    body.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    body.GetRectTransform()->SetSizeDelta({0, 0});
    button._bodyGO = &body;
    // The loading label is a child of the button and not of the body, so it can be shown while the
    // body is hidden. The button type only needs the _bodyGO and _loadingGO fields, which is why
    // one template serves both the ad and the donate button.
    SceneObject& loading = GameSceneParts::AddText(scene, object, values, "Loading");
    loading.SetActive(false);
    button._loadingGO = &loading;
    return body;
}

}  // namespace

features::UiAdButton& GameSceneParts::AddAdButton(platform::scene::Scene& scene, SceneObject& parent,
                                                  const ConfigJsonReader& r, std::string_view name) {
    const ConfigJsonReader values = r.Object(name);
    SceneObject& object = SceneReads::Object(scene, parent, std::string(name), values);
    SceneReads::ImageOn(object, values);
    auto& button = object.AddComponent<features::UiAdButton>();
    SetSound(button, values);
    // The body fills the button; the spinner stands in for it while the video is requested.
    SceneObject& body = AddBodyAndLoading(scene, object, values, button);
    // Both marks are created active and at this point neither is chosen; the button gets a pointer
    // to each so that it can switch between them. They sit in the body and so disappear with it
    // while the loading label shows.
    button._btnStateRegular = &SceneReads::AddImage(scene, body, values, "Video").Owner();
    button._btnStateAdSkipTicket = &SceneReads::AddImage(scene, body, values, "Ticket").Owner();
    // The caption goes into the body, not directly under the button as in AddButton, which is why
    // CaptionOf has a second place to look. "Label" is read here without asking whether it exists.
    SceneObject& caption = SceneReads::Object(scene, body, kCaptionName, values.Object("Label"));
    SceneReads::LabelOn(caption, values.Object("Label"));
    AddCaption(caption, values.Object("Label"));
    return button;
}

void GameSceneParts::SetSound(ui::UiButton& button, const ConfigJsonReader& r) {
    // Without "Sound" the button keeps the sound type it was constructed with.
    if (r.Has("Sound")) button._soundType = r.Enum<shell::ESoundType>("Sound");
}

// Looks directly under the button first, as AddButton places the caption there, then inside
// "Body", as AddAdButton does. A button from AddDonateButton has a body holding only prices, so
// the result for it is null.
SceneObject* GameSceneParts::CaptionOf(SceneObject& button) {
    if (SceneObject* found = button.FindChild(kCaptionName)) return found;
    if (SceneObject* body = button.FindChild("Body")) return body->FindChild(kCaptionName);
    return nullptr;
}

// Here `r` holds the icon's own values, so nothing is looked up by `name`; it only names the
// object. The icon is listed in the column even though it is inactive, which lets the panel find
// it by `id` and show it later.
void GameSceneParts::AddSideIcon(platform::scene::Scene& scene, ui::UiIconsPanel& column, const ConfigJsonReader& r,
                                 const char* name, shell::EIconId id) {
    SceneObject& object = SceneReads::Object(scene, column.Owner(), name, r);
    SceneReads::ImageOn(object, r);
    ui::UiButton& button = object.AddComponent<ui::UiButton>();
    SetSound(button, r);
    auto& icon = object.AddComponent<ui::UiIcon>();
    icon._button = &button;
    icon._rtMain = object.GetRectTransform();
    // The icon and its animation are given the same rectangle, so the animation moves the icon
    // itself.
    icon._anim._rt = object.GetRectTransform();
    AddText(scene, object, r, "Title");
    object.SetActive(false);
    column._iconDatas.push_back({id, &icon});
}

void GameSceneParts::ShownInStates(SceneObject& object, ui::StateGroup& states, std::span<const bool> shown) {
    auto& element = object.AddComponent<ui::StateSceneObject>();
    element.SetTarget(&object);
    // The position of a flag is the number of its state: {true, false, true} keeps the object
    // active in states 0 and 2 and hides it in state 1.
    for (bool active : shown) {
        ui::StateSceneObjectInfo info;
        info._active = active;
        element.States().push_back(info);
    }
    // Added to the group last, once its target and its entry for each flag are in place.
    states.AddElement(element);
}

// Wires an icon as AddSideIcon does, but on an object and a UiIcon that the caller already has. It
// neither hides the object nor lists it in a column; both are left to the caller.
void GameSceneParts::SetupPanelIcon(platform::scene::Scene& scene, SceneObject& object, ui::UiIcon& icon,
                                    const ConfigJsonReader& r) {
    SceneReads::ImageOn(object, r);
    ui::UiButton& button = object.AddComponent<ui::UiButton>();
    SetSound(button, r);
    icon._button = &button;
    icon._rtMain = object.GetRectTransform();
    icon._anim._rt = object.GetRectTransform();
    AddText(scene, object, r, "Title");
}

features::UiDonateButton& GameSceneParts::AddDonateButton(platform::scene::Scene& scene, SceneObject& parent,
                                                          const ConfigJsonReader& r, std::string_view name) {
    const ConfigJsonReader values = r.Object(name);
    SceneObject& object = SceneReads::Object(scene, parent, std::string(name), values);
    SceneReads::ImageOn(object, values);
    auto& button = object.AddComponent<features::UiDonateButton>();
    SetSound(button, values);
    // The body holds the prices; the spinner stands in for it while the purchase runs.
    SceneObject& body = AddBodyAndLoading(scene, object, values, button);
    // The prices use AddLabel and not AddText, so no caption is applied from the config; the
    // button gets the labels themselves to write into.
    button._priceText = &SceneReads::AddLabel(scene, body, values, "Price");
    // The second price is optional; without it the button's pointer keeps its initial value.
    if (values.Has("PriceWithoutDiscount"))
        button._priceWithoutDiscountText = &SceneReads::AddLabel(scene, body, values, "PriceWithoutDiscount");
    return button;
}

ui::UiTimer& GameSceneParts::AddTimer(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                                      std::string_view name) {
    SceneObject& object = SceneReads::AddLabel(scene, parent, r, name).Owner();
    ui::UiTimer& timer = object.AddComponent<ui::UiTimer>();
    timer._text = object.GetComponent<platform::scene::Label>();
    return timer;
}

// Starts from a complete AddButton and adds the lock on top. The same values are read again here
// for the members that only a locked button has.
ui::UiButtonCountdownLock& GameSceneParts::AddCountdownLockButton(platform::scene::Scene& scene, SceneObject& parent,
                                                                 const ConfigJsonReader& r, std::string_view name) {
    const ConfigJsonReader values = r.Object(name);
    ui::UiButton& button = AddButton(scene, parent, r, name);
    auto& lock = button.Owner().AddComponent<ui::UiButtonCountdownLock>();
    lock._button = &button;
    lock._spriteEnabled = values.String("Sprite");
    lock._spriteDisabled = values.String("SpriteLocked");
    // Only the caption is handed over as the enabled part, not the whole button, so the button's
    // picture stays visible while the countdown takes the caption's place.
    lock._enabledGO = CaptionOf(button.Owner());
    // "Label" is optional for a plain button but required here, as the lock would otherwise have
    // nothing to show once it opens.
    if (lock._enabledGO.Get() == nullptr) values.Fail("Label", "missing");
    platform::scene::Label& countdown = SceneReads::AddLabel(scene, button.Owner(), values, "Countdown");
    countdown.Owner().SetActive(false);
    lock._countDownText = &countdown;
    return lock;
}

void GameSceneParts::AddMultipliedRewardContent(platform::scene::Scene& scene, SceneObject& window, const ConfigJsonReader& r,
                                                features::UiAdMultipliedRewardScreen& screen) {
    screen._moneyText = &SceneReads::AddLabel(scene, window, r, "Money");
    screen._collectButton = &AddButton(scene, window, r, "Collect");
    screen._closeButton = &AddButton(scene, window, r, "Close");
    // The video button's group, shown instead of collect while the multiplier is offered.
    const ConfigJsonReader watchValues = r.Object("Watch");
    SceneObject& watch = SceneReads::Object(scene, window, "Watch", watchValues);
    features::UiAdButton& ad = AddAdButton(scene, watch, watchValues, "Ad");
    screen._adButton = &ad;
    SceneObject* caption = CaptionOf(ad.Owner());
    // The localising component exists only if the ad button's label has a "TextKey". A fixed
    // "Text", or no text at all, gives null here and is reported against that label, because the
    // screen needs the component to fill in the multiplier.
    auto* text = caption != nullptr ? caption->GetComponent<platform::LocalizedTextComponent>() : nullptr;
    if (text == nullptr) watchValues.Object("Ad").Object("Label").Fail("TextKey", "missing");
    screen._adButtonTextLocalize = text;
    screen._watchGroup = &watch;
}

std::vector<std::string> GameSceneParts::Names(const ConfigJsonReader& r, const char* name) {
    std::vector<std::string> out;
    const nlohmann::json& list = r.Array(name);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The error names the exact entry: a number in third place of "Sprites" is reported as
        // "Sprites[2]". An empty array passes and gives an empty list; order and duplicates are
        // kept.
        if (!list[i].is_string()) r.Fail(std::string(name) + "[" + std::to_string(i) + "]", "a text is expected");
        out.push_back(list[i].get<std::string>());
    }
    return out;
}

// Icons raining down the window while the popup shows, behind its content, clipped to it:
// they start SpawnOffsetY above its middle.
ui::FallingIconsManager& GameSceneParts::AddFallingIcons(platform::scene::Scene& scene, SceneObject& window,
                                                         const ConfigJsonReader& r) {
    SceneObject& parent = SceneReads::Object(scene, window, "FallingIcons", r);
    parent.AddComponent<platform::scene::RectMask>();
    parent.SetAsFirstSibling();  // under the head too
    // The template is a child of the window, outside the masked parent, and stays inactive since
    // it only serves as the model for the spawned icons. Those go under the masked parent through
    // spawnParent, which is what clips them.
    SceneObject& iconTemplate = SceneReads::AddImage(scene, window, r, "IconTemplate").Owner();
    iconTemplate.AddComponent<ui::FallingIcon>();
    iconTemplate.SetActive(false);
    ui::FallingIconSpawner::Settings spawn;
    spawn.iconSprites = Names(r, "Sprites");
    spawn.iconTemplate = iconTemplate.GetComponent<ui::FallingIcon>();
    spawn.popupTransform = window.GetRectTransform();
    spawn.spawnParent = &parent.GetTransform();
    spawn.spawnOffsetY = r.Float("SpawnOffsetY");
    spawn.poolSize = r.NotNegativeInt("PoolSize");
    spawn.fallDurationRange = SceneReads::Vector2(r, "FallSecs");
    // The spawner has to exist before the manager's settings are filled, as they point to it.
    // `spawn` is moved from here and must not be read afterwards.
    auto& spawner = parent.AddComponent<ui::FallingIconSpawner>(std::move(spawn));
    ui::FallingIconsManager::Settings settings;
    settings.fallingIconSpawner = &spawner;
    settings.maxIcons = r.NotNegativeInt("MaxIcons");
    settings.minSpawnInterval = r.PositiveFloat("MinSpawnSecs");
    settings.maxSpawnInterval = r.PositiveFloat("MaxSpawnSecs");
    return parent.AddComponent<ui::FallingIconsManager>(settings);
}

SceneObject& GameSceneParts::AddInRow(platform::scene::Scene& scene, SceneObject& row, const ConfigJsonReader& r,
                                      std::string_view name, int index) {
    SceneObject& object = SceneReads::Object(scene, row, std::string(name) + std::to_string(index), r);
    // Replaces only the x from the shared rectangle, so the row's objects keep the same y. With
    // FirstX -100 and StepX 50, index 0 lands at -100 and index 2 at 0.
    object.GetRectTransform()->SetAnchoredPositionX(r.Float("FirstX") + static_cast<float>(index) * r.PositiveFloat("StepX"));
    return object;
}

ui::StateGroup& GameSceneParts::AddStateGroup(platform::scene::Scene& scene, SceneObject& parent, const char* name,
                                              std::size_t count) {
    auto& states = scene.CreateUiObject(name, &parent).AddComponent<ui::StateGroup>();
    // Fixes the number of states up front; objects added later through ShownInStates need one flag
    // for each of them.
    states.States().resize(count);
    return states;
}

platform::scene::Image& GameSceneParts::AddHorizontalBar(platform::scene::Scene& scene, SceneObject& parent,
                                                        const ConfigJsonReader& r, std::string_view name) {
    const ConfigJsonReader values = r.Object(name);
    SceneObject& bar = SceneReads::Object(scene, parent, std::string(name), values);
    SceneReads::ImageOn(bar, values);
    // "Fill" is read from the bar's own values and placed inside the bar, so it moves with it. The
    // caller gets the fill, not the bar, because progress is shown by changing its fill amount
    // from 0 (empty) towards 1 (full).
    platform::scene::Image& fill = SceneReads::AddImage(scene, bar, values, "Fill");
    fill.SetType(platform::scene::ImageType::Filled);
    fill.SetFillMethod(platform::scene::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    return fill;
}

}  // namespace tapcast::root
