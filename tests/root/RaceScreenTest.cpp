// The race popup and icon of the game's own scene: the tug-of-war bar against its rules, the
// popup filled per phase (layout, versus pulse, character scales, reward, debug texts), the
// timers with their colours, pulse and stopwatch shake, the flying reward's one list, and the
// icon following a race played in the real game.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/race/Commands/CreateFirstRaceCmd.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceIcon.h"
#include "features/race/UI/UiRaceScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "world/WorldContext.h"
#include "world/person/WorldPerson.h"
#include "features/race/Configs/ConfigRace.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "tests/root/RaceTestSupport.h"
#include "tests/root/ShippedLaunchSupport.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::ERaceUiState;
using features::UiRaceScreen;
using shell::ERaceState;

class RaceScreenTest : public ::testing::Test {
protected:
    RaceScreenTest() : run(dir.path()) {}
    void SetUp() override { ASSERT_TRUE(Started(run.launch)); }

    GameContext& Context() { return run.launch.startup->Context(); }
    UiRaceScreen& Popup() { return run.launch.ui->Get<UiRaceScreen>(); }

    tapcast::testing::TempDir dir;
    ShippedLaunch run;
};

TEST_F(RaceScreenTest, TheBarSplitsItsWidthByTheCountsAndKeepsEachSideAtLeast150) {
    UiRaceScreen& popup = Popup();
    struct Case {
        int player, bot;
        float left, right, fill;
    };
    const float w = UiRaceScreen::kBarWidth;
    const Case cases[] = {
        {3, 1, w * 0.75f, w * 0.25f, 0.75f},
        {1, 0, 663, 150, 663 / w},
        {20, 0, 663, 150, 663 / w},
        {0, 5, 150, 663, 150 / w},
        {5, 5, w / 2, w / 2, 0.5f},
        {0, 0, 406.5f, 406.5f, 0.5f},  // the layout's defaults
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + ":" + std::to_string(c.bot));
        popup.SetProgress(c.player, c.bot);
        EXPECT_NEAR(popup._playerUpgradesRT->SizeDelta().x, c.left, 0.01f);
        EXPECT_NEAR(popup._botUpgradesRT->SizeDelta().x, c.right, 0.01f);
        EXPECT_NEAR(popup._progressBar->FillAmount(), c.fill, 0.0001f);
        EXPECT_NEAR(popup._progressDividerRT->AnchoredPosition().x, c.left, 0.01f);
        EXPECT_EQ(popup._playerUpgrades->Text(), std::to_string(c.player));
        EXPECT_EQ(popup._botUpgrades->Text(), std::to_string(c.bot));
    }
    popup.SetProgress(20, 0);
    popup.Reset();
    EXPECT_FLOAT_EQ(popup._playerUpgradesRT->SizeDelta().x, 406.5f);
    EXPECT_FLOAT_EQ(popup._botUpgradesRT->SizeDelta().x, 406.5f);
    EXPECT_FLOAT_EQ(popup._progressBar->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(popup._progressDividerRT->AnchoredPosition().x, 406.5f);
}

TEST_F(RaceScreenTest, EachPhaseSetsItsLayoutPulseScalesAndRewardAndDebugTextsOnlyOnRequest) {
    UiRaceScreen& popup = Popup();
    const platform::scene::Vector3 playerBase = popup._playerUiSkeletonGraphic->Owner().GetTransform().LocalScale();
    const platform::scene::Vector3 botBase = popup._botUiSkeletonGraphic->Owner().GetTransform().LocalScale();
    struct Case {
        ERaceUiState state;
        const char* buttons;  // start, active, win, lose shown
        bool pulse;
        float player, bot;  // scale factors
    };
    const Case cases[] = {
        {ERaceUiState::Start, "1000", true, 1, 1},
        {ERaceUiState::ActiveRace, "0100", true, 1, 1},
        {ERaceUiState::Win, "0010", false, 1.1f, 0.9f},
        {ERaceUiState::Lose, "0001", false, 0.9f, 1.1f},
        {ERaceUiState::Start, "1000", true, 1, 1},
    };
    const std::string& goldSprite = Context().Assets().RewardsSprites->GetIcon(shell::ESimpleRewardItemType::Gold);
    for (const Case& c : cases) {
        SCOPED_TRACE(plix::EnumToString(c.state));
        UiRaceScreen::Data data;
        data.State = c.state;
        data.PlayerUpgrades = 3;
        data.BotUpgrades = 1;
        data.Reward = {shell::ESimpleRewardItemType::Gold, "25"};
        popup.SetData(data);
        std::string shown;
        for (auto* b : {&popup._btn_start_race, &popup._btn_active_race, &popup._btn_win_race, &popup._btn_lose_race})
            shown += (*b)->Owner().ActiveSelf() ? "1" : "0";
        EXPECT_EQ(shown, c.buttons);
        EXPECT_EQ(popup.IsPulsing(), c.pulse);
        if (!c.pulse) {
            EXPECT_FLOAT_EQ(popup.vsImg->Owner().GetTransform().LocalScale().x, 1);
        }
        EXPECT_FLOAT_EQ(popup._playerUiSkeletonGraphic->Owner().GetTransform().LocalScale().x, playerBase.x * c.player);
        EXPECT_FLOAT_EQ(popup._botUiSkeletonGraphic->Owner().GetTransform().LocalScale().x, botBase.x * c.bot);
        for (auto* image : {&popup._reward_start_img, &popup._reward_active_img, &popup._reward_win_img})
            EXPECT_EQ((*image)->Sprite(), goldSprite);
        for (auto* text : {&popup._reward_start_txt, &popup._reward_active_txt, &popup._reward_win_txt})
            EXPECT_EQ((*text)->Text(), "25");
        EXPECT_NEAR(popup._progressBar->FillAmount(), 0.75f, 0.0001f);
        EXPECT_FALSE(popup._player_debug->ActiveSelf());
        EXPECT_FALSE(popup._bot_debug->ActiveSelf());
    }
    // The flying reward: one item from the win picture, in the one list every call.
    const std::vector<ui::FlyingRewardItem>* first = &popup.GetFlyingRewardItems();
    const std::vector<ui::FlyingRewardItem>& second = popup.GetFlyingRewardItems();
    EXPECT_EQ(first, &second);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].Type, shell::ESimpleRewardItemType::Gold);
    EXPECT_EQ(second[0].Sprite, goldSprite);

    UiRaceScreen::Data debug;
    debug.Debug = true;
    debug.BotId = "7";
    debug.BotName = "Kira";
    debug.BotDifficulty = "Hard";
    debug.BotUpgradesMax = 42;
    popup.SetData(debug);
    EXPECT_TRUE(popup._player_debug->ActiveSelf());
    EXPECT_TRUE(popup._bot_debug->ActiveSelf());
    EXPECT_EQ(popup.debug_player_name->Text(), "Tobrin");
    EXPECT_EQ(popup.debug_bot_id->Text(), "7");
    EXPECT_EQ(popup.debug_bot_name->Text(), "Kira");
    EXPECT_EQ(popup.debug_bot_diff->Text(), "Hard");
    EXPECT_EQ(popup.debug_bot_upgrades->Text(), "42");
}

TEST_F(RaceScreenTest, ARewardTypePastTheSpritesShowsNoSpriteRatherThanReadingPastThem) {
    UiRaceScreen& popup = Popup();
    UiRaceScreen::Data data;
    data.Reward = {static_cast<shell::ESimpleRewardItemType>(9999), "1"};
    popup.SetData(data);
    EXPECT_EQ(popup._reward_win_img->Sprite(), "");
    EXPECT_EQ(popup._reward_start_img->Sprite(), "");
}

TEST_F(RaceScreenTest, TimersShowTheirColouredTextAndTheStopwatchesTurnOnTheFrequencysStep) {
    UiRaceScreen& popup = Popup();
    popup.SetTimerUntilStart(65);
    const std::string text = popup._timer_start_race->_text->Text();
    EXPECT_EQ(text.rfind("<color=#000000>You have </color><color=#FFFFFF>", 0), 0u) << text;
    EXPECT_NE(text.find("</color>", 40), std::string::npos) << text;
    popup.SetTimerUntilEnd(5);
    EXPECT_EQ(popup._timer_active_race->_text->Text().rfind("<color=#000000>You have </color><color=#FFFFFF>", 0), 0u);

    // A refresh takes two steps; the stopwatches turn on the frequency's step, then the count
    // starts over with a new frequency from 5 to 9.
    platform::Random seeded(7);
    popup.SetRandom(seeded);
    while (popup.ShakeCount() != 0) popup.ShakeStopwatch();  // past the two steps above
    for (int round = 0; round < 6; ++round) {
        const int frequency = popup.ShakeFrequency();
        EXPECT_GE(frequency, 5);
        EXPECT_LE(frequency, 9);
        ASSERT_EQ(popup.ShakeCount(), 0);
        for (int step = 1; step < frequency; ++step) {
            popup.ShakeStopwatch();
            EXPECT_EQ(popup.ShakeCount(), step);
        }
        popup.ShakeStopwatch();
        EXPECT_EQ(popup.ShakeCount(), 0);
    }
    // The pulse to 1.02 and back, and the stopwatch's turn of 5 degrees and back.
    run.launch.host.StepFrames(2);
    const float grown = popup._timer_active_race_obj->GetTransform().LocalScale().x;
    EXPECT_GT(grown, 1.0f);
    EXPECT_LE(grown, 1.02f);
    PlaySeconds(run.launch, 1);
    EXPECT_FLOAT_EQ(popup._timer_active_race_obj->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(RaceScreenTest, TheIconFollowsARaceAndATapRefreshesAndAsksForThePopup) {
    GameContext& context = Context();
    auto& race = context.Services().Get<features::RaceService>();
    auto& screens = context.Services().Get<shell::ScreensService>();
    plix::PlixSignalsContext& signals = context.PlixSignals();
    ui::UiBotPanel& panel = context.Ui().MainPanels().BotPanel.Require();
    auto& icon = panel.GetIcon<features::UiRaceIcon>(shell::EIconId::Race);
    UiRaceScreen& popup = Popup();
    EXPECT_FALSE(panel.IsIconShown(shell::EIconId::Race));

    signals.Get<features::CreateFirstRaceCmd>().Add();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return race.GetState() == ERaceState::Start; }, 600));
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    EXPECT_TRUE(panel.IsIconShown(shell::EIconId::Race));
    EXPECT_TRUE(icon._timerObj->ActiveSelf());
    EXPECT_FALSE(icon._timer->_text->Text().empty());

    // Start: the phase changes behind the popup's shrink; a second tap changes nothing.
    popup._btn_start_race->OnClick().Invoke();
    run.launch.host.StepFrames(2);
    EXPECT_EQ(race.GetState(), ERaceState::ActiveRace);
    popup._btn_start_race->OnClick().Invoke();
    EXPECT_TRUE(run.launch.host.StepUntil([&] { return popup._btn_active_race->Owner().ActiveSelf(); }, 120));
    EXPECT_EQ(race.GetState(), ERaceState::ActiveRace);
    EXPECT_TRUE(popup.IsShown());
    popup._btn_active_race->OnClick().Invoke();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return screens.ShownScreenType().IsNull(); }, 60));

    // The bar moves in the frame the bot scores.
    race.SetBotUpgrades(0);
    race.SetPlayerUpgrades(0);
    shell::ModelRace& model = *context.Models().Game->ModelRace;
    const int botBefore = race.GetBotUpgrades();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return race.GetBotUpgrades() > botBefore; }, 60 * 600));
    EXPECT_EQ(popup._botUpgrades->Text(), std::to_string(race.GetBotUpgrades()));

    // Decided: the "!" badge instead of the time; a tap shows the refreshed popup.
    race.SetPlayerUpgrades(race.GetBotUpgrades() + 3);
    model.SecsUntilEnd = 1;
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return race.GetState() == ERaceState::Win; }, 300));
    run.launch.host.StepFrames(1);
    EXPECT_FALSE(icon._timerObj->ActiveSelf());
    EXPECT_EQ(icon._indicator->Numb(), 1);
    EXPECT_EQ(icon._indicator->_text->Text(), "!");
    icon._button->OnClick().Invoke();  // the tap
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    EXPECT_TRUE(popup._btn_win_race->Owner().ActiveSelf());

    // Collected: the cooldown hides the icon.
    popup._btn_win_race->OnClick().Invoke();
    popup._btn_win_race->OnClick().Invoke();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return race.GetState() == ERaceState::Cooldown; }, 300));
    run.launch.host.StepFrames(30);
    EXPECT_FALSE(panel.IsIconShown(shell::EIconId::Race));
}

// The loops of the scene's characters with a seeded stream: what plays on track 0 and for how
// long before the next pick, kept for the same phase, restarted for another, none for an empty
// list; all of it while the popup is hidden, as at start.
TEST_F(RaceScreenTest, TheCharactersLoopTheirPhasesAnimationsWithTheirPauses) {
    UiRaceScreen& popup = Popup();
    ASSERT_FALSE(popup.IsShown());
    features::UiRaceCharacterSpineAnimation& player = *popup._tobrinSpineAnimation;
    platform::skeleton::SkeletonGraphic& graphic = *popup._playerUiSkeletonGraphic;
    platform::Random seeded(11);
    player.SetRandom(seeded);
    player.StopAnimationLoop();
    const auto played = [&] { return graphic.Tracks().EntriesPlayed(0); };

    // A pose: held for 1 to 3 s, then picked again.
    player.startAnimations = {"pose_down"};
    player.activeRaceAnimations = {"wave"};  // 1.5 s
    player.winAnimations = {};
    UiRaceScreen::Data data;
    popup.SetData(data);
    ASSERT_TRUE(player.IsLooping());
    EXPECT_EQ(graphic.GetCurrent(0).Name(), "pose_down");
    EXPECT_TRUE(graphic.GetCurrent(0).Loop());
    EXPECT_EQ(player.debug_player_anim->Text(), "pose_down");
    int before = played();
    PlaySeconds(run.launch, 0.95);
    EXPECT_EQ(played(), before) << "a pose waits at least 1 s";
    EXPECT_TRUE(run.launch.host.StepUntil([&] { return played() > before; }, 2.1 * 60 + 5)) << "and at most 3 s";

    // The same phase keeps its loop; another starts a fresh one.
    const int loops = player.LoopsStarted();
    popup.SetData(data);
    EXPECT_EQ(player.LoopsStarted(), loops);
    data.State = ERaceUiState::ActiveRace;
    popup.SetData(data);
    EXPECT_EQ(player.LoopsStarted(), loops + 1);
    EXPECT_EQ(graphic.GetCurrent(0).Name(), "wave");
    // An animation with a length: its first play-through, then 0.1 to 0.3 s.
    before = played();
    PlaySeconds(run.launch, 1.45);
    EXPECT_EQ(played(), before);
    PlaySeconds(run.launch, 0.45);
    EXPECT_EQ(played(), before + 1);

    // A new list handed in while a loop runs: the loop keeps the one it began with.
    player.activeRaceAnimations = {"jump"};
    PlaySeconds(run.launch, 2);
    EXPECT_EQ(graphic.GetCurrent(0).Name(), "wave");

    // An empty list starts none.
    data.State = ERaceUiState::Win;
    popup.SetData(data);
    EXPECT_FALSE(player.IsLooping());
}

TEST_F(RaceScreenTest, TheBotTakesItsRacesSkeletonAndAnUnconfiguredBotStaysBlank) {
    UiRaceScreen& popup = Popup();
    platform::skeleton::SkeletonGraphic& bot = *popup._botUiSkeletonGraphic;
    features::UiRaceCharacterSpineAnimation& loop = *popup._botSpineAnimation;
    UiRaceScreen::Data none;
    popup.SetData(none);
    EXPECT_EQ(bot.SkeletonData(), nullptr);
    EXPECT_FALSE(loop.IsLooping());

    features::RaceBotBase& shipped = Context().Configs().Race->AvailableBots.front().Bot->Inst();
    ASSERT_NE(shipped.BotSkeletonData, nullptr) << "the shipped bots' data resolve when the configs load";
    UiRaceScreen::Data data;
    data.BotSkeletonData = shipped.BotSkeletonData;
    data.BotStartAnimations = &shipped.StartAnimations;
    data.BotActiveRaceAnimations = &shipped.ActiveRaceAnimations;
    data.BotWinAnimations = &shipped.WinAnimations;
    data.BotLoseAnimations = &shipped.LoseAnimations;
    const int rebuilds = bot.RebuildCount();
    popup.SetData(data);
    EXPECT_EQ(bot.SkeletonData(), shipped.BotSkeletonData);
    EXPECT_EQ(bot.RebuildCount(), rebuilds + 1);
    EXPECT_TRUE(loop.IsLooping());
    EXPECT_EQ(loop.winAnimations, shipped.WinAnimations);
    // The player lost: the bot plays its win list.
    data.State = ERaceUiState::Lose;
    popup.SetData(data);
    const std::string_view playing = bot.GetCurrent(0).Name();
    EXPECT_NE(std::find(shipped.WinAnimations.begin(), shipped.WinAnimations.end(), playing), shipped.WinAnimations.end())
        << playing;
    // The same data again is not assigned again.
    popup.SetData(data);
    EXPECT_EQ(bot.RebuildCount(), rebuilds + 1);
}

// Shown, the popup dresses its main character as the world's one and starts the icons'
// rain; hidden, the rain stops.
TEST_F(RaceScreenTest, ShowingThePopupCopiesTheWorldCharactersItemsAndStartsTheRain) {
    GameContext& context = Context();
    UiRaceScreen& popup = Popup();
    world::WorldPerson& person = *context.World().Person;
    ASSERT_EQ(popup._tobrinPerson.Get(), &person);
    platform::skeleton::SkeletonGraphic& ui = *popup._playerUiSkeletonGraphic;
    person.HideAllSpineItemsImmediately();
    person.ShowStuffWithoutAnim("hair_a0_t2");
    person.ShowStuffWithoutAnim("clothes_a1_t0");
    ui.SetAttachment("watch", "watch_a0_t3");  // empty in the world: left as it is

    const int rebuilds = ui.RebuildCount();
    UiRaceScreen::ApplyAttachmentsToTobrin(ui, popup.GetCurrentAttachments(person));
    EXPECT_EQ(ui.RebuildCount(), rebuilds + 1);
    EXPECT_EQ(ui.Slots().Attachment("hair"), "hair_a0_t2");
    EXPECT_EQ(ui.Slots().Attachment("clothes"), "clothes_a1_t0");
    EXPECT_EQ(ui.Slots().Attachment("watch"), "watch_a0_t3");

    person.ShowStuffWithoutAnim("hair_a2_t4");
    // Asked for each frame until the screens take requests (after the opening switch).
    ASSERT_TRUE(run.launch.host.StepUntil(
        [&] {
            if (popup.IsShown()) return true;
            context.PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<UiRaceScreen>();
            return false;
        },
        600));
    EXPECT_EQ(ui.Slots().Attachment("hair"), "hair_a2_t4");
    EXPECT_TRUE(popup._fallingIconsManager->IsEffectRunning());
    PlaySeconds(run.launch, 3);
    EXPECT_GT(popup._fallingIconsManager->Values().fallingIconSpawner->ActiveIconsCount(), 0u);
    popup._closeButton->OnClick().Invoke();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return !popup.IsShown(); }, 60));
    EXPECT_FALSE(popup._fallingIconsManager->IsEffectRunning());
    EXPECT_EQ(popup._fallingIconsManager->Values().fallingIconSpawner->ActiveIconsCount(), 0u);
}

// A change that asks for it is drawn while the shown popup has shrunk away; one that does not,
// or one while the popup is hidden, at once.
TEST_F(RaceScreenTest, AnAnimatedChangeRedrawsBehindTheShrinkAndAnyOtherAtOnce) {
    GameContext& context = Context();
    auto& race = context.Services().Get<features::RaceService>();
    UiRaceScreen& popup = Popup();
    platform::scene::Transform& window = popup._closeButton->Owner().Parent()->GetTransform();
    context.PlixSignals().Get<features::CreateFirstRaceCmd>().Add();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return popup.IsShown() && race.GetState() == ERaceState::Start; }, 600));
    PlaySeconds(run.launch, 1);
    ASSERT_EQ(popup._buttonsStateGroup->State(), 0);

    popup._btn_start_race->OnClick().Invoke();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return race.GetState() == ERaceState::ActiveRace; }, 10));
    PlaySeconds(run.launch, 0.25);  // past the ease's first swell
    EXPECT_LT(window.LocalScale().x, 1.0f) << "the popup shrinks";
    EXPECT_EQ(popup._buttonsStateGroup->State(), 0) << "drawn only once it has shrunk away";
    popup._btn_start_race->OnClick().Invoke();  // tapped again during the change
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return popup._buttonsStateGroup->State() == 1; }, 60));
    PlaySeconds(run.launch, 0.5);
    EXPECT_FLOAT_EQ(window.LocalScale().x, 1.0f);
    EXPECT_EQ(race.GetState(), ERaceState::ActiveRace);

    // Hidden: the decision is drawn at once, though it asks for the animation.
    popup._btn_active_race->OnClick().Invoke();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return !popup.IsShown(); }, 60));
    race.SetPlayerUpgrades(race.GetBotUpgrades() + 1);
    context.Models().Game->ModelRace->SecsUntilEnd = 1;
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return race.GetState() == ERaceState::Win; }, 300));
    EXPECT_EQ(popup._buttonsStateGroup->State(), 2);
}

// The popup's own way of asking to be hidden once took the screen manager's call to hide it:
// closed, it stayed up over the main screen, so a finger on the race icon met the popup's
// dimmer and the race never learnt it was opened from the menu.
TEST_F(RaceScreenTest, AClosedPopupIsGoneSoAFingerOnTheIconOpensItFromTheMenu) {
    GameContext& context = Context();
    auto& race = context.Services().Get<features::RaceService>();
    auto& icon = context.Ui().MainPanels().BotPanel.Require().GetIcon<features::UiRaceIcon>(shell::EIconId::Race);
    UiRaceScreen& popup = Popup();
    platform::scene::Scene& scene = run.launch.scene;
    context.PlixSignals().Get<features::CreateFirstRaceCmd>().Add();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return popup.IsShown(); }, 600));
    EXPECT_EQ(race.GetSource(), shell::ERaceSource::popup);

    popup._closeButton->OnClick().Invoke();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return !popup.IsShown(); }, 60)) << "the closed popup stays up";
    run.launch.host.StepFrames(30);  // the icon's show animation
    const auto point = scene.Events().ScreenPointOf(icon.Owner());
    ASSERT_TRUE(point);
    const platform::scene::SceneObject* hit = scene.Events().RaycastTop(*point);
    while (hit != nullptr && hit != &icon.Owner()) hit = hit->Parent();
    EXPECT_EQ(hit, &icon.Owner()) << "something lies over the race icon";
    scene.GetInput().TouchDown(*point);
    run.launch.host.StepFrames(2);
    scene.GetInput().TouchUp();
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    EXPECT_EQ(race.GetSource(), shell::ERaceSource::main_menu);
}

}  // namespace
}  // namespace tapcast::root::test
