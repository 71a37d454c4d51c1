// The money bubbles on the head-up display and the golden bubble screen, laid out by
// data/scene/MoneyBubbles.json: the regular bubble with its skeleton and the golden one, each
// with its spawner, mover, time bar and button; the reward popup; and the golden screen with
// a container per display id, the ad and take-free buttons with their no-ads switcher, the
// close button and the no-ads-full banner.

#include <memory>
#include <string>

#include <fmt/format.h>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/money-bubble/UI/UiMoneyBubbleGold.h"
#include "features/money-bubble/UI/UiMoneyBubbleGoldScreen.h"
#include "features/money-bubble/UI/UiMoneyBubbleMover.h"
#include "features/money-bubble/UI/UiMoneyBubbleRegular.h"
#include "features/money-bubble/UI/UiMoneyBubbleReward.h"
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/widgets/UiButton.h"
#include "world/WorldContext.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// The wander rectangle, start offset and speeds, shared by both bubbles.
void ReadMover(const ConfigJsonReader& r, features::UiMoneyBubbleMover& mover) {
    mover._minPos = SceneReads::Vector2(r, "MinPos");
    mover._maxPos = SceneReads::Vector2(r, "MaxPos");
    // Checked on each axis separately, and equal values pass: from (-300, 0) to (300, 0) is a
    // valid range that leaves only sideways movement. A minimum X of 10 with a maximum X of 5 is
    // reported.
    if (mover._minPos.x > mover._maxPos.x || mover._minPos.y > mover._maxPos.y)
        r.Fail("MinPos", "must not lie above MaxPos on either axis");
    const platform::scene::Vector2 offset = SceneReads::Vector2(r, "StartOffset");
    // The data gives two numbers and the field holds three, so the depth is fixed at zero.
    mover._startOffset = {offset.x, offset.y, 0};
    mover._slowingDist = r.NotNegativeFloat("SlowingDist");
    mover._minSpeed = r.NotNegativeFloat("MinSpeed");
    mover._maxSpeed = r.PositiveFloat("MaxSpeed");
    // The minimum may be zero but the maximum may not, and the two may be equal: 50 and 50 gives
    // one constant speed, 60 and 50 is reported.
    if (mover._minSpeed > mover._maxSpeed) r.Fail("MinSpeed", "must not be above MaxSpeed");
}

// One bubble widget of kind T at the middle of `layer`: its picture is its button, its bar
// lies below it, its mover moves its own rectangle. Inactive until its bubble spawns.
template <class T>
T& BuildBubble(platform::scene::Scene& scene, SceneObject& layer, const ConfigJsonReader& values, const char* name,
               world::WorldContext* world) {
    // `r` is the part of this bubble alone, found by its name. "Mover" and "Spawner" are read from
    // `values` instead, so tuning them changes the regular and the golden bubble together.
    const ConfigJsonReader r = values.Object(name);
    SceneObject& object = SceneReads::Object(scene, layer, std::string("MoneyBubble") + name, r);
    SceneReads::ImageOn(object, r);
    auto& bubble = object.AddComponent<T>();
    auto& mover = object.AddComponent<features::UiMoneyBubbleMover>();
    ReadMover(values.Object("Mover"), mover);
    mover._rt = object.GetRectTransform();
    bubble._mover = &mover;
    bubble._rectTransform = object.GetRectTransform();
    auto& button = object.AddComponent<ui::UiButton>();
    // The bubble's own show, pulse and burst scale it: a press tween would fight them.
    button._isPressAnimOn = false;
    bubble._button = &button;

    const ConfigJsonReader spawner = values.Object("Spawner");
    // The spawner is a member of the bubble and not a component, so it is filled in place. It gets
    // the same mover as the bubble, and so both steer one movement.
    bubble._spawner._armsSpawnPoint = SceneReads::Vector2(spawner, "ArmsSpawnPoint");
    bubble._spawner._tripodSpawnPoint = SceneReads::Vector2(spawner, "TripodSpawnPoint");
    bubble._spawner._mover = &mover;
    // With no world the bubble is still built in full, and only this field keeps its default. The
    // person is fetched once, at build time, so the world must already hold it.
    if (world != nullptr) bubble._spawner._worldPerson = world->Person.Get();

    platform::scene::Image& bar = SceneReads::AddImage(scene, object, r, "Bar");
    // A child of the bar, with its values nested in "Bar"; hiding the bar through _barGO hides the
    // filler as well.
    platform::scene::Image& filler = SceneReads::AddImage(scene, bar.Owner(), r.Object("Bar"), "Filler");
    // A filled image shows only a share of its picture, so the bar shrinks without being resized:
    // a fill amount of 0.25 leaves the left quarter visible. It starts full.
    filler.SetType(platform::scene::ImageType::Filled);
    filler.SetFillMethod(platform::scene::FillMethod::Horizontal);
    filler.SetFillOrigin(0);  // the time left empties towards the left
    filler.SetFillAmount(1);
    bubble._barGO = &bar.Owner();
    bubble._filler = &filler;
    object.SetActive(false);
    return bubble;
}

// Reads and checks the skeleton before it creates any object, so bad data is reported before the
// bubble gets a half-built child.
void BuildRegularSkeleton(platform::scene::Scene& scene, const ConfigJsonReader& values, features::UiMoneyBubbleRegular& bubble) {
    const ConfigJsonReader r = values.Object("Regular");
    std::shared_ptr<const platform::skeleton::SkeletonAsset> data;
    // A parse error is passed on as a failure of the "Skeleton" field, which tells whoever edits
    // the data where to look. The lines after the catch use `data` without a null check and so
    // rely on Fail not returning.
    try {
        data = std::make_shared<const platform::skeleton::SkeletonAsset>(
            platform::skeleton::SkeletonAsset::FromJson(r.Member("Skeleton"), "money_bubble"));
    } catch (const std::runtime_error& e) {
        r.Fail("Skeleton", e.what());
    }
    bubble._animIdle = r.String("AnimIdle");
    bubble._animCatch = r.String("AnimCatch");
    // Both names are looked up now, so a misspelled animation is reported under its own field
    // while the scene is built and not when the bubble first plays it.
    for (const char* field : {"AnimIdle", "AnimCatch"})
        if (data->FindAnimation(r.String(field)) == nullptr) r.Fail(field, "names no animation of the skeleton");
    SceneObject& object = scene.CreateUiObject("Skeleton", &bubble.Owner());
    // Anchors at opposite corners with a zero size delta stretch the skeleton over the bubble's
    // whole rectangle, so it follows the bubble's size.
    object.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    object.GetRectTransform()->SetSizeDelta({0, 0});
    auto& skeleton = object.AddComponent<platform::skeleton::SkeletonPlayer>();
    // Hands over the pointer, leaving `data` empty; anything that needs the asset has to come
    // before this line.
    skeleton.SetData(std::move(data));
    bubble._skAnim = &skeleton;
}

// Has no picture, button or mover, only a text. The widget receives its own rectangle and the
// text's as two separate ones, and stays inactive until it is needed.
features::UiMoneyBubbleReward& BuildReward(platform::scene::Scene& scene, SceneObject& layer, const ConfigJsonReader& values) {
    const ConfigJsonReader r = values.Object("Reward");
    SceneObject& object = SceneReads::Object(scene, layer, "MoneyBubbleReward", r);
    auto& reward = object.AddComponent<features::UiMoneyBubbleReward>();
    platform::scene::Label& text = SceneReads::AddLabel(scene, object, r, "Text");
    reward._rt = object.GetRectTransform();
    reward._textRectTransform = text.Owner().GetRectTransform();
    reward._rewardText = &text;
    object.SetActive(false);
    return reward;
}

void BuildGoldScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "MoneyBubbleGoldScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiMoneyBubbleGoldScreen>(popup);
    SceneObject& window = *popup.window;

    screen._textFormat = r.String("TextFormat");
    // Tries the format once with a sample and drops the result, so a bad one fails while the scene
    // is built and not when a reward is shown. "x{}" gives "x1" and passes; "{} {}" asks for a
    // second argument and is reported.
    try {
        (void)fmt::format(fmt::runtime(screen._textFormat), "1");
    } catch (const fmt::format_error& e) {
        r.Fail("TextFormat", std::string("is not a format of one argument: ") + e.what());
    }
    const nlohmann::json& rewards = r.Array("Rewards");
    if (rewards.empty()) r.Fail("Rewards", "needs at least one display");
    // Makes one container per entry, all from the same "RewardContainer" layout and so on the same
    // spot. They start hidden, and the screen can show the one whose id matches the reward.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const ConfigJsonReader entry = r.Entry("Rewards", i);
        features::UiMoneyBubbleGoldScreen::RewardTypeToObjectMap map;
        map.RewardType = entry.Enum<shell::ERewardDisplayId>("Id");
        SceneObject& container = SceneReads::Object(scene, window, "Reward" + plix::EnumToString(map.RewardType), r.Object("RewardContainer"));
        platform::scene::Image& icon = SceneReads::AddImage(scene, container, r, "RewardIcon");
        icon.SetSprite(entry.String("Sprite"));
        map.RewardContainer = &container;
        map.RewardText = &SceneReads::AddLabel(scene, container, r, "RewardText");
        // Only displays that ask for a description get this label; for the others the pointer
        // keeps its default, which code using the map has to allow for.
        if (entry.Bool("Desc")) map.RewardTextDesc = &SceneReads::AddLabel(scene, container, r, "RewardDesc");
        container.SetActive(false);
        screen._rewardTypeToObjectMapping.push_back(std::move(map));
    }

    // Comes after the reward mapping and before AddScreen, so the screen is registered with its
    // displays and buttons in place.
    GameSceneParts::AddAdOfferButtons(scene, popup, r, screen);
    ui.AddScreen(screen);
}

}  // namespace

void GameSceneObjects::BuildMoneyBubbles(platform::scene::Scene& scene, SceneObject& canvasRoot, ui::UiMainPanels& panels,
                                         world::WorldContext* world, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "MoneyBubbles");
    const ConfigJsonReader& values = file.Root();
    // Over the world and under the screens, on the head-up display.
    SceneObject& hud = panels.TopPanel.Require().Owner().Parent() != nullptr ? *panels.TopPanel->Owner().Parent() : canvasRoot;
    // One common parent for both bubbles and the reward popup, so they share one place and one
    // order relative to the rest of the display.
    SceneObject& layer = SceneReads::Object(scene, hud, "MoneyBubbles", values.Object("Layer"));

    auto& regular = BuildBubble<features::UiMoneyBubbleRegular>(scene, layer, values, "Regular", world);
    // Needs the finished bubble: the skeleton becomes a child of its object, and the animation
    // names go into its fields.
    BuildRegularSkeleton(scene, values, regular);
    auto& gold = BuildBubble<features::UiMoneyBubbleGold>(scene, layer, values, "Gold", world);
    if (world != nullptr) gold._goldenTipEffect = world->GoldenTipEffect.Get();
    // The panels receive the three widgets last, when the bubbles are complete. They are bare
    // pointers to components that live under the layer.
    panels.MoneyBubbleRegular.Widget = &regular;
    panels.MoneyBubbleGold.Widget = &gold;
    panels.MoneyBubbleReward.Widget = &BuildReward(scene, layer, values);
}

void GameSceneObjects::BuildMoneyBubbleGoldScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                                  const std::filesystem::path& dataRoot) {
    // Reads the file again for itself, so this call and BuildMoneyBubbles depend on nothing from
    // each other and can run in either order.
    const SceneValues file(dataRoot, "MoneyBubbles");
    BuildGoldScreen(scene, canvasRoot, ui, file.Root().Object("GoldScreen"));
}

}  // namespace tapcast::root
