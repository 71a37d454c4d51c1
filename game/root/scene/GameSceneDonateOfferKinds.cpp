// The screens of three purchase offer kinds, laid out by data/scene/DonateOfferKinds.json:
// the welcome offer (its reward lines over the current area's picture and name, the discount
// badge, the buy button, the countdown and the ads call-out), the starter pack (reward lines,
// badge, buy button, countdown) and the triple offer (three tracks of reward places, each with
// its buy button, the buy-all button, badge, countdown, falling icons behind it and its appear
// animation).

#include <string>
#include <vector>

#include "features/donate-offer-starterpack/UI/UiDonateOfferStarterPackScreen.h"
#include "features/donate-offer-triple/UI/UiDonateOfferTripleScreen.h"
#include "features/donate-offer-welcome/UI/UiDonateOfferWelcomeScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "ui/effects/FallingIconsManager.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::Ref;
using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// "Rewards": "Count" lines, the first placed by "Line" (image values), each next one "Step"
// further, with the reward's "Icon" (image values) and "Amount" (label values) inside.
template <class TView>
std::vector<Ref<TView>> AddRewardLines(platform::scene::Scene& scene, SceneObject& window, const ConfigJsonReader& r) {
    const ConfigJsonReader lines = r.Object("Rewards");
    const int count = lines.NotNegativeInt("Count");
    const platform::scene::Vector2 step = SceneReads::Vector2(lines, "Step");
    const ConfigJsonReader line = lines.Object("Line");
    std::vector<Ref<TView>> views;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = SceneReads::Object(scene, window, "Reward" + std::to_string(i + 1), line);
        SceneReads::ImageOn(object, line);
        platform::scene::RectTransform& rt = *object.GetRectTransform();
        const platform::scene::Vector2 at = rt.AnchoredPosition();
        rt.SetAnchoredPosition({at.x + step.x * static_cast<float>(i), at.y + step.y * static_cast<float>(i)});
        auto& view = object.template AddComponent<TView>();
        view._icon = &SceneReads::AddImage(scene, object, lines, "Icon");
        view._countText = &SceneReads::AddLabel(scene, object, lines, "Amount");
        views.emplace_back(&view);
    }
    return views;
}

// The discount badge "Badge" (image values) with its "Text", a text-table entry with "VAL".
platform::LocalizedTextComponent* AddDiscountBadge(platform::scene::Scene& scene, SceneObject& window,
                                                   const ConfigJsonReader& r) {
    SceneObject& badge = SceneReads::AddImage(scene, window, r, "Badge").Owner();
    SceneObject& text = GameSceneParts::AddText(scene, badge, r.Object("Badge"), "Text");
    return text.GetComponent<platform::LocalizedTextComponent>();
}

void BuildWelcome(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "DonateOfferWelcomeScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiDonateOfferWelcomeScreen>(popup);
    SceneObject& window = *popup.window;
    // The area's picture lies under everything else in the window.
    platform::scene::Image& back = SceneReads::AddImage(scene, window, r, "Back");
    back.Owner().SetAsFirstSibling();
    screen._backImage = &back;
    screen._areaText = &SceneReads::AddLabel(scene, window, r, "AreaName");
    screen._rewardViews = AddRewardLines<features::UiWelcomeRewardView>(scene, window, r);
    screen._discountLocalize = AddDiscountBadge(scene, window, r);
    screen._donateButton = &GameSceneParts::AddDonateButton(scene, window, r, "Buy");
    screen._timer = &GameSceneParts::AddTimer(scene, window, r, "Timer");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    SceneObject& cloud = SceneReads::AddImage(scene, window, r, "AdsCloud").Owner();
    GameSceneParts::AddText(scene, cloud, r.Object("AdsCloud"), "Text");
    screen._adsCloud = &cloud;
    ui.AddScreen(screen);
}

void BuildStarterPack(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "DonateOfferStarterPackScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiDonateOfferStarterPackScreen>(popup);
    SceneObject& window = *popup.window;
    screen._rewardViews = AddRewardLines<features::UiStarterPackRewardView>(scene, window, r);
    screen._discountLocalize = AddDiscountBadge(scene, window, r);
    screen._donateButton = &GameSceneParts::AddDonateButton(scene, window, r, "Buy");
    screen._timer = &GameSceneParts::AddTimer(scene, window, r, "Timer");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    ui.AddScreen(screen);
}

// The appear state grows the window through "Scales" over "Secs" and holds; the idle state
// keeps it at its size.
std::shared_ptr<platform::scene::AnimatorController> TripleController(const ConfigJsonReader& r) {
    using namespace platform::scene;
    const float secs = r.PositiveFloat("Secs");
    const std::vector<float> scales = r.Floats("Scales");
    if (scales.size() < 2) r.Fail("Scales", "at least two scales are expected");
    ClipTrack grow{"scale", {}};
    for (std::size_t i = 0; i < scales.size(); ++i)
        grow.keys.push_back({secs * static_cast<float>(i) / static_cast<float>(scales.size() - 1), scales[i]});
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayerData layer;
    layer.name = "Base";
    layer.defaultState = features::UiDonateOfferTripleScreen::kIdleState;
    layer.states = {{features::UiDonateOfferTripleScreen::kIdleState, {"idle", 1.f, true, {}, {ClipTrack{"scale", {{0, 1}}}}}, 1},
                    {features::UiDonateOfferTripleScreen::kAnimState, {"appear", secs, false, {}, {grow}}, 1}};
    controller->layers.push_back(std::move(layer));
    return controller;
}

// "Tracks": three columns (image values, each with its "Title"), in each "Places" places
// counted by "PlacesCount" (the first at "FirstPlace", each next "PlaceStep" further) and the
// track's buy button "Buy"; every place has its "Icon" (image values), "Text" (label values)
// and the icon's "CenteredIconPos" for an icon alone.
void BuildTriple(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "DonateOfferTripleScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiDonateOfferTripleScreen>(popup);
    SceneObject& window = *popup.window;
    screen._fallingIconsManager = &GameSceneParts::AddFallingIcons(scene, window, r.Object("FallingIcons"));
    const ConfigJsonReader tracks = r.Object("Tracks");
    const std::vector<int> counts = tracks.Ints("PlacesCount");
    tracks.NeedCount("PlacesCount", counts.size(), static_cast<std::size_t>(features::UiDonateOfferTripleScreen::kTracksCount), "one per track");
    const std::vector<float> columnsX = tracks.Floats("ColumnsX");
    tracks.NeedCount("ColumnsX", columnsX.size(), static_cast<std::size_t>(features::UiDonateOfferTripleScreen::kTracksCount), "one per track");
    const ConfigJsonReader column = tracks.Object("Column");
    const ConfigJsonReader place = tracks.Object("Place");
    const platform::scene::Vector2 first = SceneReads::Vector2(tracks, "FirstPlace");
    const platform::scene::Vector2 step = SceneReads::Vector2(tracks, "PlaceStep");
    const platform::scene::Vector2 centered = SceneReads::Vector2(place, "CenteredIconPos");
    features::UiDonateOfferTripleScreen::Places* places[] = {&screen._track1Rewards, &screen._track2Rewards,
                                                             &screen._track3Rewards};
    Ref<features::UiDonateButton>* buttons[] = {&screen._donateButtonTrack1, &screen._donateButtonTrack2,
                                                &screen._donateButtonTrack3};
    for (int t = 0; t < features::UiDonateOfferTripleScreen::kTracksCount; ++t) {
        SceneObject& col = SceneReads::Object(scene, window, "Track" + std::to_string(t + 1), column);
        SceneReads::ImageOn(col, column);
        col.GetRectTransform()->SetAnchoredPositionX(columnsX[static_cast<std::size_t>(t)]);
        GameSceneParts::AddText(scene, col, column, "Title");
        if (counts[static_cast<std::size_t>(t)] < 1) tracks.Fail("PlacesCount", "every track needs a place");
        for (int i = 0; i < counts[static_cast<std::size_t>(t)]; ++i) {
            SceneObject& object = SceneReads::Object(scene, col, "Place" + std::to_string(i + 1), place);
            SceneReads::ImageOn(object, place);
            object.GetRectTransform()->SetAnchoredPosition(
                {first.x + step.x * static_cast<float>(i), first.y + step.y * static_cast<float>(i)});
            auto& item = object.AddComponent<features::UiDonateOfferTripleItem>();
            item._icon = &SceneReads::AddImage(scene, object, place, "Icon");
            item._text = &SceneReads::AddLabel(scene, object, place, "Text");
            item._centeredIconPosition = centered;
            places[t]->emplace_back(&item);
        }
        *buttons[t] = &GameSceneParts::AddDonateButton(scene, col, column, "Buy");
    }
    screen._donateButtonAll = &GameSceneParts::AddDonateButton(scene, window, r, "BuyAll");
    screen._discountLocalize = AddDiscountBadge(scene, window, r);
    screen._timer = &GameSceneParts::AddTimer(scene, window, r, "Timer");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    auto& animator = window.AddComponent<platform::scene::Animator>();
    animator.SetController(TripleController(r.Object("Appear")));
    animator.BindProperty("scale", [&window](float scale) { window.GetTransform().SetLocalScale(scale); });
    screen.animator = &animator;
    ui.AddScreen(screen);
}

}  // namespace

void GameSceneObjects::BuildDonateOfferKinds(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                             const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "DonateOfferKinds");
    BuildWelcome(scene, canvasRoot, ui, file.Root().Object("WelcomeScreen"));
    BuildStarterPack(scene, canvasRoot, ui, file.Root().Object("StarterPackScreen"));
    BuildTriple(scene, canvasRoot, ui, file.Root().Object("TripleScreen"));
}

}  // namespace tapcast::root
