// The top panel's subscriber bar with the stage reward screen, and the piggy popup, over the
// game's own scene and shipped data: the bar fills through the stage and is ready (pulsing,
// tappable) once it is full, also at start-up from a save; its pulse sounds only while no
// screen covers it; a tap opens the stage reward screen, where collect and close each pay
// the reward once, plainly, a watched video pays it multiplied, and a video not finished with
// the screen replaced leaves the stage full and nothing lost. The piggy popup pops in with
// its count and opens the donation shop on a tap.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/game-restart/UI/UiGameRestartScreen.h"
#include "features/promo/UI/UiPromoScreen.h"
#include "game/shell/configs/AbModesCollection.h"
#include "game/shell/types/ConfigExtra.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "game/shell/models/ModelsContext.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/icons/UiIconsPanel.h"
#include "features/gold/Events/PiggyGoldChangedEvent.h"
#include "features/gold/Services/GoldService.h"
#include "features/gold/UI/UiPiggyNotif.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/UI/UiSubsBar.h"
#include "features/subscribers/UI/UiSubsStageRewardScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::SubsService;
using features::UiPiggyNotif;
using features::UiSubsBar;
using features::UiSubsStageRewardScreen;

// One run of the game over a folder, with a simulated ad network that loads at once.
class SceneRun {
public:
    explicit SceneRun(const std::filesystem::path& folder) : launch(folder), ads(launch.host, InstantRewardedNetwork()) {}
    ~SceneRun() { launch.game.reset(); }

    ::testing::AssertionResult Start() {
        if (!launch.RunStartup() || launch.startup->HasFailed())
            return ::testing::AssertionFailure() << "start-up: " << launch.startup->Failure();
        // Screens open once the opening switch has ended.
        const auto& screens = Service<shell::ScreensService>();
        if (!StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }))
            return ::testing::AssertionFailure() << "the opening switch did not end";
        return ::testing::AssertionSuccess();
    }
    bool StepUntil(const std::function<bool()>& done, std::uint64_t frames = 60 * 60) {
        return launch.host.StepUntil(done, frames);
    }
    void Frames(int n) { launch.host.StepFrames(static_cast<std::uint64_t>(n)); }

    GameContext& Context() const { return launch.startup->Context(); }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    UiSubsBar& Bar() const { return launch.game->MainPanels().TopPanel.Require().SubsBar.As<UiSubsBar>(); }
    UiPiggyNotif& Piggy() const { return launch.game->MainPanels().TopPanel.Require().PiggyNotif.As<UiPiggyNotif>(); }
    UiSubsStageRewardScreen& RewardScreen() const { return launch.ui->Get<UiSubsStageRewardScreen>(); }
    shell::ScreenType Shown() const { return Service<shell::ScreensService>().ShownScreenType(); }

    // Fills the current stage as a reward would.
    void FillStage() {
        SubsService& subs = Service<SubsService>();
        subs.Change(subs.StageEnd() - subs.Subs(), true, Context().PlixSignals().Get<features::SubsChangedEvent>());
    }
    // The stage reward's money waiting for the next frame's reward application.
    std::vector<float> QueuedStageMoney() const {
        std::vector<float> money;
        for (const features::RewardApplyCmd& cmd : Context().PlixSignals().Get<features::RewardApplyCmd>())
            if (cmd.Source == shell::ESource::SubsStageReward)
                if (const auto* m = dynamic_cast<const shell::RewardMoneyFixed*>(cmd.Reward.get())) money.push_back(m->Amount);
        return money;
    }
    // Stage rewards queued over `frames` frames (each lives from its frame to the next one's
    // application, so it is counted once).
    std::vector<float> StageRewardsOver(int frames) {
        std::vector<float> all;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (float m : QueuedStageMoney()) all.push_back(m);
        }
        return all;
    }
    // Pulse sounds asked for over `frames` frames.
    int PulseSoundsOver(int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (const shell::AudioPlayCmd& cmd : Context().PlixSignals().Get<shell::AudioPlayCmd>())
                n += cmd.SoundType == shell::ESoundType::Pulse ? 1 : 0;
        }
        return n;
    }
    // A tap on the full bar opens the stage reward screen.
    bool OpenRewardScreen() {
        Bar()._button.Require().OnClick().Invoke();
        return StepUntil([&] { return RewardScreen().IsShown(); }, 30);
    }

    StartupLaunch launch;
    platform::SimulatedAdNetwork ads;
};

class TopPanelWidgetsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<SceneRun>(dir.path());
        ASSERT_TRUE(run->Start());
    }
    tapcast::testing::TempDir dir;
    std::unique_ptr<SceneRun> run;
};

TEST_F(TopPanelWidgetsSceneTest, TheBarFillsThroughTheStageStepsAtThirdsAndIsTappableOnlyWhenFull) {
    UiSubsBar& bar = run->Bar();
    SubsService& subs = run->Service<SubsService>();
    ASSERT_LT(subs.Subs(), subs.StageEnd());
    EXPECT_FALSE(bar._button.Require().Enabled());
    EXPECT_FALSE(bar.Anim().TweenPulse().IsPlaying());

    // A tap while the stage is not full asks for nothing.
    bar.OnTap();
    run->Frames(3);
    EXPECT_FALSE(run->RewardScreen().IsShown());

    // The fill at the stage's start, and a gain past two thirds: one step now, one at the next change.
    bar.SetStage(100, 200);
    bar.SetSubsAnimated(100);
    EXPECT_FLOAT_EQ(bar.Fill(), bar._barOffset);
    bar.SetSubsAnimated(190);
    EXPECT_FLOAT_EQ(bar.SignalNextRatio(), 2 * UiSubsBar::kThird);
    EXPECT_TRUE(bar.Anim().TweenStep().IsPlaying());
    bar.SetSubsAnimated(191);
    EXPECT_FLOAT_EQ(bar.SignalNextRatio(), 1);
    bar.SetSubsAnimated(250);
    EXPECT_FLOAT_EQ(bar.Fill(), 1);
    bar.SetStage(subs.StageStart(), subs.StageEnd());
    run->Frames(1);

    // The real stage filled: ready, pulsing, tappable.
    run->FillStage();
    run->Frames(2);
    EXPECT_TRUE(bar._button.Require().Enabled());
    EXPECT_TRUE(bar.Anim().TweenPulse().IsPlaying());
    EXPECT_FLOAT_EQ(bar.Fill(), 1);
}

TEST_F(TopPanelWidgetsSceneTest, ThePulseSoundsOncePerLoopOnlyWhileNoScreenIsShown) {
    run->FillStage();
    run->Frames(2);
    // A loop is 20 frames of 1/24 s: five seconds hold six loops.
    EXPECT_EQ(run->PulseSoundsOver(300), 6);
    ASSERT_TRUE(run->OpenRewardScreen());
    EXPECT_EQ(run->PulseSoundsOver(300), 0);
    EXPECT_TRUE(run->Bar().Anim().TweenPulse().IsPlaying()) << "the pulse goes on, silent";
}

// Each way of taking the reward pays it once in the next frames, confirms the stage with it,
// and hides the screen.
TEST_F(TopPanelWidgetsSceneTest, CollectCloseAndAWatchedVideoEachPayTheStageOnceAndMoveItOn) {
    const features::ConfigSubs& config = *run->Context().Configs().Subs;
    ASSERT_TRUE(config.IsActiveRvMultiplierSubsReward);
    struct Way {
        const char* name;
        std::function<void(UiSubsStageRewardScreen&)> take;
    };
    const std::vector<Way> ways = {
        {"collect", [](UiSubsStageRewardScreen& s) { s._collectButton.Require().OnClick().Invoke(); }},
        {"close", [](UiSubsStageRewardScreen& s) { s._closeButton.Require().OnClick().Invoke(); }},
        {"a watched video",
         [this](UiSubsStageRewardScreen& s) {
             run->ads.ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
             s._adButton.Require().OnClick().Invoke();
         }},
    };
    SubsService& subs = run->Service<SubsService>();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        run->FillStage();
        run->Frames(2);
        ASSERT_TRUE(run->OpenRewardScreen());
        UiSubsStageRewardScreen& screen = run->RewardScreen();
        const int stage = subs.Stage();
        way.take(screen);
        const std::vector<float> paid = run->StageRewardsOver(60 * 25);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(subs.Stage(), stage + 1);
        EXPECT_FALSE(screen.IsShown());
        EXPECT_FALSE(run->Bar()._button.Require().Enabled()) << "the new stage is not full";
        // Pressing again after the reward adds nothing.
        way.take(screen);
        EXPECT_TRUE(run->StageRewardsOver(30).empty());
        EXPECT_EQ(subs.Stage(), stage + 1);
    }
}

TEST_F(TopPanelWidgetsSceneTest, TheVideoPaysTheMultipleOfThePlainReward) {
    const features::ConfigSubs& config = *run->Context().Configs().Subs;
    run->FillStage();
    run->Frames(2);
    ASSERT_TRUE(run->OpenRewardScreen());
    // The plain reward as the screen shows it, then the video's.
    run->ads.ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
    auto& rewards = run->Service<features::RewardsService>();
    const float plain = rewards.ExtractMoney(config.Reward().get());
    run->RewardScreen()._adButton.Require().OnClick().Invoke();
    const std::vector<float> paid = run->StageRewardsOver(60 * 25);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_NEAR(paid[0], plain * static_cast<float>(config.RvMultiForSubsReward), plain * 1e-3f);
}

// A video closed early and the screen replaced by another: the stage stays full and ready, and
// the next showing pays it.
TEST_F(TopPanelWidgetsSceneTest, AVideoNotFinishedAndTheScreenReplacedLoseNothing) {
    SubsService& subs = run->Service<SubsService>();
    run->FillStage();
    run->Frames(2);
    const int stage = subs.Stage();
    ASSERT_TRUE(run->OpenRewardScreen());
    run->ads.ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Skipped});
    run->RewardScreen()._adButton.Require().OnClick().Invoke();
    EXPECT_TRUE(run->StageRewardsOver(60 * 25).empty());
    EXPECT_EQ(subs.Stage(), stage) << "the stage moved on without its reward";
    // Another screen takes its place.
    run->Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiDonateShopScreen>();
    ASSERT_TRUE(run->StepUntil([&] { return run->Shown() == shell::ScreenType::Of<features::UiDonateShopScreen>(); }, 60));
    EXPECT_FALSE(run->RewardScreen().IsShown());
    EXPECT_EQ(subs.Stage(), stage);
    EXPECT_TRUE(subs.IsStageFull());
    EXPECT_TRUE(run->Bar()._button.Require().Enabled());
    EXPECT_TRUE(run->StageRewardsOver(10).empty());

    run->Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiDonateShopScreen>();
    ASSERT_TRUE(run->StepUntil([&] { return run->Shown().IsNull(); }, 60));
    ASSERT_TRUE(run->OpenRewardScreen());
    run->RewardScreen()._collectButton.Require().OnClick().Invoke();
    EXPECT_EQ(run->StageRewardsOver(10).size(), 1u);
    EXPECT_EQ(subs.Stage(), stage + 1);
}

TEST_F(TopPanelWidgetsSceneTest, WithNoAdsFullOnlyCollectShows) {
    run->Context().Models().Game->IsNoAdsFullPurchased = true;
    run->FillStage();
    run->Frames(2);
    ASSERT_TRUE(run->OpenRewardScreen());
    EXPECT_TRUE(run->RewardScreen()._collectButton.Require().Owner().ActiveSelf());
    EXPECT_FALSE(run->RewardScreen()._watchGroup.Require().ActiveSelf());
}

TEST(TopPanelWidgetsSceneStartTest, AtStartUpWithAFullStageTheBarIsReadyAndPulses) {
    tapcast::testing::TempDir dir;
    {
        SceneRun first(dir.path());
        ASSERT_TRUE(first.Start());
        first.FillStage();
        first.Frames(2);
        first.launch.host.Quit();
    }
    SceneRun second(dir.path());
    ASSERT_TRUE(second.Start());
    ASSERT_TRUE(second.Service<SubsService>().IsStageFull()) << "the save lost the count";
    EXPECT_TRUE(second.Bar()._button.Require().Enabled());
    EXPECT_TRUE(second.Bar().Anim().TweenPulse().IsPlaying());
    EXPECT_FLOAT_EQ(second.Bar().Fill(), 1);
}

TEST_F(TopPanelWidgetsSceneTest, ThePiggyPopupCountsUpHidesItselfAndOpensTheDonationShop) {
    UiPiggyNotif& piggy = run->Piggy();
    EXPECT_FALSE(piggy.Owner().ActiveSelf()) << "inactive until its first show";
    features::GoldService& gold = run->Service<features::GoldService>();
    piggy.Show(gold.GoldInPiggyTotal() + 25, false);
    EXPECT_TRUE(piggy.Owner().ActiveSelf());
    EXPECT_TRUE(piggy.IsShowing());
    // Up for its seconds after the request, then the hide sequence switches it off.
    ASSERT_TRUE(run->StepUntil([&] { return !piggy.Owner().ActiveSelf(); }, 60 * 10));
    EXPECT_FALSE(piggy.IsShowing());

    piggy.Show(gold.GoldInPiggyTotal() + 40, true);
    run->Frames(5);
    piggy._tapButton.Require().OnClick().Invoke();
    ASSERT_TRUE(run->StepUntil([&] { return run->Shown() == shell::ScreenType::Of<features::UiDonateShopScreen>(); }, 30))
        << "the donation shop did not open";
}

}  // namespace
}  // namespace tapcast::root::test

namespace tapcast::root::test {
namespace {

// How many times the piggy popup was asked for over the frames, each frame's events put in by
// `feed` as the systems before the popup's would add them.
int PiggyShowsOver(SceneRun& run, int frames, const std::function<void()>& feed) {
    UiPiggyNotif& piggy = run.Piggy();
    int shows = 0;
    for (int i = 0; i < frames; ++i) {
        const double hideTime = piggy.HideTime();
        feed();
        run.Frames(1);
        shows += piggy.HideTime() != hideTime ? 1 : 0;
    }
    return shows;
}

TEST_F(TopPanelWidgetsSceneTest, ThePopupIsPacedByOneCounterOverFillsAndOverPurchasesWhileFull) {
    auto& piggyConfig = run->Context().Configs().Donates->Piggy;
    auto& signals = run->Context().PlixSignals();
    const auto fill = [&] { signals.Get<features::PiggyGoldChangedEvent>().Add(); };
    const auto upgrade = [&] { signals.Get<features::UpgradePurchasedEvent>().Add(); };

    piggyConfig.FillsBetweenNotif = 0;
    EXPECT_EQ(PiggyShowsOver(*run, 4, fill), 4) << "every fill";
    piggyConfig.FillsBetweenNotif = 2;
    EXPECT_EQ(PiggyShowsOver(*run, 9, fill), 3) << "the 3rd, 6th and 9th";

    // The piggy full: purchases count, every frame of them with PurchsBetweenNotifFull 0.
    features::GoldService& gold = run->Service<features::GoldService>();
    gold.AddGoldToPiggy(1 << 30, signals.Get<features::PiggyGoldChangedEvent>());
    run->Frames(1);
    ASSERT_TRUE(gold.IsPiggyFull());
    piggyConfig.PurchsBetweenNotifFull = 0;
    EXPECT_EQ(PiggyShowsOver(*run, 3, upgrade), 3);
    EXPECT_TRUE(run->Piggy()._fullGO.Require().ActiveSelf());

    // One counter: two fills counted, then a purchase while full is the third, and shows.
    piggyConfig.PurchsBetweenNotifFull = 2;
    EXPECT_EQ(PiggyShowsOver(*run, 2, fill), 0);
    EXPECT_EQ(PiggyShowsOver(*run, 1, upgrade), 1);
    EXPECT_EQ(PiggyShowsOver(*run, 2, upgrade), 0) << "the count starts again after a show";
}

// The restart is offered once the last area is complete with no story scene left, while no
// other screen is shown; after its first showing the restart icon reopens it.
TEST_F(TopPanelWidgetsSceneTest, TheRestartIsOfferedAfterTheLastAreaAndItsIconReopensIt) {
    const shell::ScreenType restart = shell::ScreenType::Of<features::UiGameRestartScreen>();
    shell::ModelGame& game = *run->Context().Models().Game;
    auto& area = run->Service<features::AreaService>();
    const auto complete = [&](int areaIdx) {
        game.Area = areaIdx;
        game.Money = 1e30f;
        area.ForceUpdateAll();
        area.UpdateProgress();
    };
    game.NarrativeSceneIdx = 1 << 20;  // no scene left
    complete(run->Context().Configs().Area->Count - 2);
    ASSERT_GE(area.CachedProgress(), 1);
    run->Frames(60 * 3);
    EXPECT_NE(run->Shown(), restart) << "offered before the last area";

    // The last area complete, but another screen is up: the offer waits for it to go.
    run->Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiDonateShopScreen>();
    ASSERT_TRUE(run->StepUntil([&] { return !run->Shown().IsNull(); }, 30));
    complete(run->Context().Configs().Area->Count - 1);
    run->Frames(60 * 3);
    EXPECT_NE(run->Shown(), restart) << "offered over another screen";
    run->Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiDonateShopScreen>();
    // The promo comes first; the offer follows its answer.
    ASSERT_TRUE(run->StepUntil([&] { return run->Shown() == shell::ScreenType::Of<features::UiPromoScreen>(); }, 60 * 3));
    run->launch.ui->Get<features::UiPromoScreen>()._confirmButton.Require().OnClick().Invoke();
    const float delay = run->Context().Configs().Extra->PromoDelayBeforeRestart;
    ASSERT_TRUE(run->StepUntil([&] { return run->Shown() == restart; }, static_cast<std::uint64_t>(60 * (delay + 3))))
        << "not offered";

    auto& icons = run->launch.game->MainPanels().OffersRightPanel.Require();
    EXPECT_TRUE(icons.IsShown(shell::EIconId::GameRestart));
    auto& screen = run->launch.ui->Get<features::UiGameRestartScreen>();
    screen._closeButton.Require().OnClick().Invoke();
    ASSERT_TRUE(run->StepUntil([&] { return run->Shown().IsNull(); }, 30));
    run->Frames(60 * 3);
    EXPECT_TRUE(run->Shown().IsNull()) << "shown by itself a second time";
    run->Context().PlixSignals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::GameRestart;
    EXPECT_TRUE(run->StepUntil([&] { return run->Shown() == restart; }, 30)) << "the icon did not reopen it";
}

// With the promo on, the first offer waits for the promo's answer (its later button) and then
// its delay.
TEST(TopPanelWidgetsScenePromoTest, WithThePromoTheOfferWaitsForItsAnswerAndTheDelayAfterIt) {
    tapcast::testing::TempDir dir;
    SceneRun run(dir.path());
    shell::ConfigExtra& extra = *run.launch.game->Modes().GetData(shell::EAbMode::Ab18Main).Configs.Extra;
    extra.UsePromo = true;
    extra.PromoDelayBeforeRestart = 5;
    ASSERT_TRUE(run.Start());
    const shell::ScreenType restart = shell::ScreenType::Of<features::UiGameRestartScreen>();
    shell::ModelGame& game = *run.Context().Models().Game;
    auto& area = run.Service<features::AreaService>();
    game.NarrativeSceneIdx = 1 << 20;
    game.Area = run.Context().Configs().Area->Count - 1;
    game.Money = 1e30f;
    area.ForceUpdateAll();
    area.UpdateProgress();
    const shell::ScreenType promo = shell::ScreenType::Of<features::UiPromoScreen>();
    ASSERT_TRUE(run.StepUntil([&] { return run.Shown() == promo; }, 60 * 2));
    run.Frames(60 * 4);
    EXPECT_EQ(run.Shown(), promo) << "offered without the promo's answer";
    auto& icons = run.launch.game->MainPanels().OffersRightPanel.Require();
    EXPECT_FALSE(icons.IsShown(shell::EIconId::GameRestart));

    run.launch.ui->Get<features::UiPromoScreen>()._laterButton.Require()._button.Require().OnClick().Invoke();
    const double answeredAt = run.launch.host.Time();
    ASSERT_TRUE(run.StepUntil([&] { return run.Shown() == restart; }, 60 * 8)) << "not offered after the delay";
    EXPECT_GE(run.launch.host.Time() - answeredAt, 5 - 1e-6);
    EXPECT_LT(run.launch.host.Time() - answeredAt, 5.5);
}

}  // namespace
}  // namespace tapcast::root::test
