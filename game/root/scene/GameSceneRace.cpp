// The race popup (RaceScreen.json): the head, a line on what the race is, the two characters
// with the versus picture between them, the tug-of-war bar of their upgrade counts, and one
// layout per phase (the start timer, reward and button of an offer; the end timer, reward and
// keep-streaming button of a race; the win reward with collect; next-time after a loss); the
// close button in every phase. The race icon with its timer and badge joins the bottom panel.

#include <nlohmann/json.hpp>

#include "features/race/UI/UiRaceIcon.h"
#include "features/race/UI/UiRaceScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/StateComponentElements.h"
#include "ui/states/StateGroup.h"
#include "ui/states/UiStateChangeAnimator.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiIndicator.h"
#include "ui/widgets/UiTimer.h"
#include "features/race/UI/UiRaceCharacterSpineAnimation.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/effects/FallingIcon.h"
#include "ui/effects/FallingIconSpawner.h"
#include "ui/effects/FallingIconsManager.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

constexpr std::size_t kPhases = 4;

// A character: its picture (what the skeleton stand-in draws), its UI skeleton and its loop.
features::UiRaceCharacterSpineAnimation& AddCharacter(platform::scene::Scene& scene, SceneObject& parent,
                                                      const ConfigJsonReader& r, const char* name) {
    SceneObject& object = SceneReads::AddImage(scene, parent, r, name).Owner();
    auto& graphic = object.AddComponent<platform::skeleton::SkeletonGraphic>();
    auto& anim = object.AddComponent<features::UiRaceCharacterSpineAnimation>();
    anim.skeletonGraphic = &graphic;
    return anim;
}

void BuildRaceIcon(platform::scene::Scene& scene, ui::UiMainPanels& panels, const ConfigJsonReader& r) {
    ui::UiBotPanel& panel = panels.BotPanel.Require();
    SceneObject& object = SceneReads::Object(scene, panel.Owner(), "RaceIcon", r);
    auto& icon = object.AddComponent<features::UiRaceIcon>();
    GameSceneParts::SetupPanelIcon(scene, object, icon, r);
    ui::UiTimer& timer = GameSceneParts::AddTimer(scene, object, r, "Timer");
    icon._timer = &timer;
    icon._timerObj = &timer.Owner();
    // The "!" badge once the race is decided.
    icon._indicator = &GameSceneParts::AddBadge(scene, object, r);
    object.SetActive(false);
    panel._iconDatas.push_back({shell::EIconId::Race, &icon});
}

}  // namespace

void GameSceneObjects::BuildRaceScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                       UiContext& ui, ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "RaceScreen");
    const ConfigJsonReader& r = file.Root();
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "RaceScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiRaceScreen>(popup);
    SceneObject& window = *popup.window;
    screen._fallingIconsManager = &GameSceneParts::AddFallingIcons(scene, window, r.Object("FallingIcons"));
    GameSceneParts::AddText(scene, window, r, "Text");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");

    // The characters and the versus picture between them.
    // The player's copy of the main character has the world character's slots; the bot's data
    // comes with the race (SetData).
    features::UiRaceCharacterSpineAnimation& player = AddCharacter(scene, window, r, "Player");
    const ConfigJsonReader playerValues = r.Object("Player");
    const std::string skeletonKey = playerValues.String("Skeleton");
    try {
        player.skeletonGraphic->SetSkeletonData(std::make_shared<const platform::skeleton::SkeletonAsset>(
            platform::skeleton::SkeletonAsset::FromJson(ConfigJsonReader::ParseFile(dataRoot / skeletonKey), skeletonKey)));
    } catch (const std::runtime_error& e) {
        playerValues.Fail("Skeleton", e.what());
    }
    const ConfigJsonReader lists = playerValues.Object("Animations");
    player.startAnimations = GameSceneParts::Names(lists, "Start");
    player.activeRaceAnimations = GameSceneParts::Names(lists, "ActiveRace");
    player.winAnimations = GameSceneParts::Names(lists, "Win");
    player.loseAnimations = GameSceneParts::Names(lists, "Lose");
    for (const auto* list : {&player.startAnimations, &player.activeRaceAnimations, &player.winAnimations, &player.loseAnimations})
        for (const std::string& name : *list)
            if (player.skeletonGraphic->SkeletonData()->FindAnimation(name) == nullptr)
                lists.Fail(name, "names no animation of " + skeletonKey);
    features::UiRaceCharacterSpineAnimation& bot = AddCharacter(scene, window, r, "Bot");
    screen._playerUiSkeletonGraphic = player.skeletonGraphic;
    screen._botUiSkeletonGraphic = bot.skeletonGraphic;
    screen._tobrinSpineAnimation = &player;
    screen._botSpineAnimation = &bot;
    screen.vsImg = &SceneReads::AddImage(scene, window, r, "Versus");

    // The bar: the player's fill over the whole width, the two sides with their counts and
    // the divider between them, placed from the bar's left edge.
    const ConfigJsonReader barValues = r.Object("Bar");
    SceneObject& bar = SceneReads::Object(scene, window, "Bar", barValues);
    SceneReads::ImageOn(bar, barValues);
    platform::scene::Image& fill = SceneReads::AddImage(scene, bar, barValues, "Fill");
    fill.SetType(platform::scene::ImageType::Filled);
    fill.SetFillMethod(platform::scene::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(barValues.Object("Fill").NotNegativeFloat("Amount"));
    screen._progressBar = &fill;
    const ConfigJsonReader playerSide = barValues.Object("PlayerSide");
    SceneObject& playerSideObject = SceneReads::Object(scene, bar, "PlayerSide", playerSide);
    screen._playerUpgradesRT = playerSideObject.GetRectTransform();
    screen._playerUpgrades = &SceneReads::AddLabel(scene, playerSideObject, playerSide, "Count");
    const ConfigJsonReader botSide = barValues.Object("BotSide");
    SceneObject& botSideObject = SceneReads::Object(scene, bar, "BotSide", botSide);
    screen._botUpgradesRT = botSideObject.GetRectTransform();
    screen._botUpgrades = &SceneReads::AddLabel(scene, botSideObject, botSide, "Count");
    screen._progressDividerRT = SceneReads::AddImage(scene, bar, barValues, "Divider").Owner().GetRectTransform();

    // The phases in ERaceUiState's order; each element shows in the phases of its mask.
    auto& layouts = scene.CreateUiObject("Layouts", popup.root).AddComponent<ui::StateGroup>();
    layouts.States().resize(kPhases);
    screen._buttonsStateGroup = &layouts;
    const auto inPhase = [&](SceneObject& object, std::size_t phase) {
        GameSceneParts::ShowInStates(layouts, object, {phase == 0, phase == 1, phase == 2, phase == 3});
    };
    const auto phaseButton = [&](const char* name, std::size_t phase) -> ui::UiButton& {
        ui::UiButton& button = GameSceneParts::AddButton(scene, window, r, name);
        inPhase(button.Owner(), phase);
        return button;
    };
    // A phase's group: its reward's picture and text, and its timer with the stopwatch.
    struct Group {
        SceneObject* object;
        platform::scene::Image* reward;
        platform::scene::Label* rewardText;
        ui::UiTimer* timer = nullptr;
        SceneObject* stopwatch = nullptr;
    };
    const auto phaseGroup = [&](const char* name, std::size_t phase, bool withTimer) -> Group {
        const ConfigJsonReader values = r.Object(name);
        SceneObject& object = SceneReads::Object(scene, window, name, values);
        Group group{&object, &SceneReads::AddImage(scene, object, values, "Reward"),
                    &SceneReads::AddLabel(scene, object, values, "RewardText")};
        if (withTimer) {
            // The time's white needs a darker ground than the window's.
            SceneReads::AddImage(scene, object, values, "TimerPlate");
            group.stopwatch = &SceneReads::AddImage(scene, object, values, "Stopwatch").Owner();
            group.timer = &GameSceneParts::AddTimer(scene, object, values, "Timer");
        }
        inPhase(object, phase);
        return group;
    };
    const Group start = phaseGroup("StartGroup", 0, true);
    screen._reward_start_img = start.reward;
    screen._reward_start_txt = start.rewardText;
    screen._stopwatch_start_obj = start.stopwatch;
    screen._timer_start_race = start.timer;
    screen._timer_start_race_obj = &start.timer->Owner();
    const Group active = phaseGroup("ActiveGroup", 1, true);
    screen._reward_active_img = active.reward;
    screen._reward_active_txt = active.rewardText;
    screen._stopwatch_active_obj = active.stopwatch;
    screen._timer_active_race = active.timer;
    screen._timer_active_race_obj = &active.timer->Owner();
    const Group win = phaseGroup("WinGroup", 2, false);
    screen._reward_win_img = win.reward;
    screen._reward_win_txt = win.rewardText;
    screen._btn_start_race = &phaseButton("Start", 0);
    screen._btn_active_race = &phaseButton("Active", 1);
    screen._btn_win_race = &phaseButton("Win", 2);
    screen._btn_lose_race = &phaseButton("Lose", 3);

    // The debug texts, shown only when the race's configuration asks for them.
    const ConfigJsonReader playerDebug = r.Object("PlayerDebug");
    SceneObject& playerDebugObject = SceneReads::Object(scene, window, "PlayerDebug", playerDebug);
    screen.debug_player_name = &SceneReads::AddLabel(scene, playerDebugObject, playerDebug, "Name");
    player.debug_player_anim = &SceneReads::AddLabel(scene, playerDebugObject, playerDebug, "Animation");
    playerDebugObject.SetActive(false);
    screen._player_debug = &playerDebugObject;
    const ConfigJsonReader botDebug = r.Object("BotDebug");
    SceneObject& botDebugObject = SceneReads::Object(scene, window, "BotDebug", botDebug);
    screen.debug_bot_id = &SceneReads::AddLabel(scene, botDebugObject, botDebug, "Id");
    screen.debug_bot_name = &SceneReads::AddLabel(scene, botDebugObject, botDebug, "Name");
    screen.debug_bot_diff = &SceneReads::AddLabel(scene, botDebugObject, botDebug, "Difficulty");
    screen.debug_bot_upgrades = &SceneReads::AddLabel(scene, botDebugObject, botDebug, "Upgrades");
    bot.debug_bot_anim = &SceneReads::AddLabel(scene, botDebugObject, botDebug, "Animation");
    botDebugObject.SetActive(false);
    screen._bot_debug = &botDebugObject;

    // The shrink and grow of the popup around an animated change of phase.
    auto& animator = popup.root->AddComponent<ui::UiStateChangeAnimator>();
    animator.popupTransform = window.GetRectTransform();
    if (SceneObject* dim = popup.root->FindChild("Dim")) animator.darkerTransform = dim->GetRectTransform();
    animator.animationDuration = r.PositiveFloat("StateChangeSecs");

    ui.AddScreen(screen);
    BuildRaceIcon(scene, panels, r.Object("Icon"));
}

}  // namespace tapcast::root
