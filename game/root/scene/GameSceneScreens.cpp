// The screens of the game, each laid out by its file under data/scene: the offline boost gift
// and the offline income screen with its four button layouts (OfflineScreens.json), and the
// fireboost offer (FireboostScreen.json). Every screen is a popup over a dimmed game: a
// window with a head, its content, and its buttons at the bottom where a thumb reaches.

#include <array>
#include <string>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/fireboost/UI/UiAdFireboostScreen.h"
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/subscribers/UI/UiSubsStageRewardScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/states/StateComponentElements.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

using Popup = GameSceneParts::Popup;

// The localised caption of the button built from the member `name` of `r`.
platform::LocalizedTextComponent& LocalizedCaption(SceneObject& button, const ConfigJsonReader& r, const char* name) {
    // A button without a caption and a caption without the localised component end in the same
    // error, reported at the button's "Label" as a missing "TextKey". The return relies on Fail
    // not coming back.
    SceneObject* caption = GameSceneParts::CaptionOf(button);
    auto* text = caption != nullptr ? caption->GetComponent<platform::LocalizedTextComponent>() : nullptr;
    if (text == nullptr) r.Object(name).Object("Label").Fail("TextKey", "missing");
    return *text;
}

// Shows `object` in the layouts marked true of the offline income screen's four.
void ShownInLayouts(SceneObject& object, ui::StateGroup& layouts, const std::array<bool, 4>& shown) {
    GameSceneParts::ShownInStates(object, layouts, shown);
}

// Builds the buttons of all four layouts at once, on top of each other in one window, and leaves
// it to a state group to show those of the current layout. The picture, the money and the close
// button aren't added to the group, so they stay visible in every layout. A button added here
// without ShownInLayouts would do the same.
void BuildOfflineIncomeScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                              const ConfigJsonReader& r) {
    using features::UiOfflineIncomeScreen;
    // Layouts in the screen's order: Base, Gold, NoAds, DynamicRv.
    constexpr std::array<bool, 4> kBase{true, true, false, false};
    // Read together, the masks give each layout its buttons: Base shows the ad and the plain
    // collect, Gold shows those two and the gold button, NoAds shows the free one alone, and
    // DynamicRv shows its own pair.
    constexpr std::array<bool, 4> kGold{false, true, false, false};
    constexpr std::array<bool, 4> kNoAds{false, false, true, false};
    constexpr std::array<bool, 4> kDynamic{false, false, false, true};

    const Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "OfflineIncomeScreen", r);
    SceneObject& window = *popup.window;
    auto& income = GameSceneParts::AddScreen<UiOfflineIncomeScreen>(popup);
    // The group lives on an object of its own under the popup's root, so it isn't one of the
    // things it switches.
    auto& layouts = scene.CreateUiObject("Layouts", popup.root).AddComponent<ui::StateGroup>();
    // Must match the length of the masks, and is done before the first button joins the group.
    layouts.States().resize(4);
    income._buttonsStateGroup = &layouts;

    // The screen takes a list of heads; this layout has a single one, the popup's own.
    income._headTexts = {popup.headText->GetComponent<platform::scene::Label>()};
    SceneReads::AddImage(scene, window, r, "MoneyIcon");
    income._moneyText = &SceneReads::AddLabel(scene, window, r, "Money");
    income._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");

    auto& gold = GameSceneParts::AddButton(scene, window, r, "CollectForGold");
    ShownInLayouts(gold.Owner(), layouts, kGold);
    income._goldButton = &gold;
    // The screen keeps the localised component rather than the plain label, so LocalizedCaption
    // insists that the caption has a text key.
    income._goldMultTextLocalize = &LocalizedCaption(gold.Owner(), r, "CollectForGold");
    features::UiAdButton& ad = GameSceneParts::AddAdButton(scene, window, r, "CollectForAd");
    ShownInLayouts(ad.Owner(), layouts, kBase);
    // Only the Base and Gold layouts' ad button goes in this list; the dynamic one is kept in a
    // field of its own further down.
    income._uiAdButtons = {&ad};
    // The owner of the no-ads product takes the ad multiplier without a video.
    auto& free = GameSceneParts::AddButton(scene, window, r, "CollectFree");
    ShownInLayouts(free.Owner(), layouts, kNoAds);
    income._freeButton = &free;
    // The ad button and the free button never show in the same layout, yet both captions are
    // listed here, so the screen can treat them alike.
    income._adButtonTextLocalizes = {&LocalizedCaption(ad.Owner(), r, "CollectForAd"),
                                     &LocalizedCaption(free.Owner(), r, "CollectFree")};
    auto& collect = GameSceneParts::AddButton(scene, window, r, "Collect");
    ShownInLayouts(collect.Owner(), layouts, kBase);
    income._collectButton = &collect;

    // The dynamic layout has its own ad and collect buttons instead of reusing the base pair, so
    // the two pairs can be placed and captioned differently in the values.
    features::UiAdButton& dynamicAd = GameSceneParts::AddAdButton(scene, window, r, "DynamicCollectForAd");
    ShownInLayouts(dynamicAd.Owner(), layouts, kDynamic);
    income._dynamicRv_RvBtn = &dynamicAd;
    // Here the plain Label is taken, not the localised component as for the other ad button.
    // CaptionOf is used without a check, so "DynamicCollectForAd" must be laid out with a caption.
    income._dynamicRv_RvBtnText = GameSceneParts::CaptionOf(dynamicAd.Owner())->GetComponent<platform::scene::Label>();
    auto& dynamicCollect = GameSceneParts::AddButton(scene, window, r, "DynamicCollect");
    ShownInLayouts(dynamicCollect.Owner(), layouts, kDynamic);
    income._dynamicRv_collectBtn = &dynamicCollect;

    // The banner is attached to the popup's root, not to the window, so its place doesn't depend
    // on the window's.
    income._noAdsFullBanner = &GameSceneParts::AddNoAdsBanner(scene, *popup.root, r);
    ui.AddScreen(income);
}

// A plain popup with one button and no layouts to switch. The description is the one text the
// screen changes itself, so its localised component is looked up and required.
void BuildOfflineBoostScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                             const ConfigJsonReader& r) {
    const Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "OfflineBoostScreen", r);
    auto& boost = GameSceneParts::AddScreen<features::UiOfflineBoostScreen>(popup);
    SceneReads::AddImage(scene, *popup.window, r, "Icon");
    SceneObject& desc = GameSceneParts::AddText(scene, *popup.window, r, "Desc");
    boost._descLocalize = desc.GetComponent<platform::LocalizedTextComponent>();
    // AddText also serves fixed lines whose component nobody needs, so the check belongs here,
    // where the screen depends on it.
    if (boost._descLocalize.Get() == nullptr) r.Object("Desc").Fail("TextKey", "missing");
    boost._takeButton = &GameSceneParts::AddButton(scene, *popup.window, r, "Take");
    ui.AddScreen(boost);
}

}  // namespace

// Both offline screens share one file, with "Income" and "Boost" as its sections. The two are
// built independently, and each registers itself with `ui`.
void GameSceneObjects::BuildOfflineScreens(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                           const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "OfflineScreens");
    BuildOfflineIncomeScreen(scene, canvasRoot, ui, file.Root().Object("Income"));
    BuildOfflineBoostScreen(scene, canvasRoot, ui, file.Root().Object("Boost"));
}

// Here the whole file describes one screen, so its root is used directly, with no section in
// between. The text's localised component is required because the screen holds on to it. The offer
// buttons are left to AddAdOfferButtons, which is given the screen, so no button field is set in
// this function.
void GameSceneObjects::BuildFireboostScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                            const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "FireboostScreen");
    const ConfigJsonReader& r = file.Root();
    const Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "FireboostScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiAdFireboostScreen>(popup);
    SceneObject& window = *popup.window;
    SceneReads::AddImage(scene, window, r, "Icon");
    SceneObject& text = GameSceneParts::AddText(scene, window, r, "Text");
    screen._textLocalize = text.GetComponent<platform::LocalizedTextComponent>();
    // Stops the build with the name of the faulty member, instead of leaving the screen with an
    // empty reference to its text.
    if (screen._textLocalize.Get() == nullptr) r.Object("Text").Fail("TextKey", "missing");
    // The take-free button also serves the free first showing.
    GameSceneParts::AddAdOfferButtons(scene, popup, r, screen);
    ui.AddScreen(screen);
}

// Sets no field of the screen itself: the picture and the text are fixed by the layout, and
// AddMultipliedRewardContent gets the screen along with the window for the rest.
void GameSceneObjects::BuildSubsStageRewardScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                                  const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "SubsStageRewardScreen");
    const ConfigJsonReader& r = file.Root();
    const Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "SubsStageRewardScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiSubsStageRewardScreen>(popup);
    SceneObject& window = *popup.window;
    SceneReads::AddImage(scene, window, r, "Icon");
    GameSceneParts::AddText(scene, window, r, "Text");
    // Has to run before the screen is registered below, so that the reward content is in place by
    // then.
    GameSceneParts::AddMultipliedRewardContent(scene, window, r, screen);
    ui.AddScreen(screen);
}

}  // namespace tapcast::root
