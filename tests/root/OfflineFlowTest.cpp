// The time away end to end over the game's own scene and shipped data: the game quits, the
// network clock moves on, the game starts again over the same folder. The network-time module
// measures the absence, the offline income is capped and shown on the offline screens and paid
// by the player's choice (collect, a scripted watched video, gold), a running supply counts the
// whole absence on its own clock, a short absence is paid without a screen, and a payout left
// pending at quit comes back with its money and gold price.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"
#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-boosts/UI/UiAdBoostIcon.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/offline-income/Services/OfflineIncomeService.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "modules/time/OfflineManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/text/Numbers.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::ConfigOffline;
using features::OfflineIncomeService;
using features::UiOfflineBoostScreen;
using features::UiOfflineIncomeScreen;

constexpr double kThreeHours = 3 * 3600;

// The network's clock as the bundled time server keeps it: it runs while a launch asks it and
// jumps by the time away between launches. It answers at once, so the seconds measured are the
// seconds the clock moved.
class NetworkClock {
public:
    NetworkClock() {
        transport->SetResponder([this](const platform::HttpRequest&) {
            return platform::FakeHttpAnswer::Respond(200, platform::Numbers::ToString(Now())).AfterFrames(0);
        });
    }

    double Now() {
        const double local = modules::OfflineManager::GetLocalTime();
        if (!_localAtFirstAsk) _localAtFirstAsk = local;
        return _at + (local - *_localAtFirstAsk);
    }
    // The game has quit (its device clock still current): the next launch finds the clock
    // `away` seconds further on.
    void Closed(double away) {
        _at = Now() + away;
        _localAtFirstAsk.reset();
    }

    std::shared_ptr<platform::FakeHttpTransport> transport = std::make_shared<platform::FakeHttpTransport>();

private:
    double _at = 1.9e9;
    std::optional<double> _localAtFirstAsk;
};

// One run of the game over `folder`, its network time from `clock`, its rewarded videos from a
// simulated ad network that loads at once and has no interstitial to compete.
class GameRun {
public:
    GameRun(const std::filesystem::path& folder, NetworkClock& clock)
        : launch(folder,
                 [&clock](GameStartup& s) {
                     s.Environment().Offline.useDeviceClock = false;
                     s.Environment().Offline.url = "https://time.test/unix";
                     s.Environment().Offline.transport = clock.transport;
                 }),
          ads(launch.host, InstantRewardedNetwork()) {}
    ~GameRun() { launch.game.reset(); }  // the ads module leaves the network before it goes

    // Start-up ended and the network time is known.
    ::testing::AssertionResult Start() {
        if (!launch.RunStartup() || launch.startup->HasFailed())
            return ::testing::AssertionFailure() << "start-up: " << launch.startup->Failure();
        double net = 0;
        if (!launch.host.StepUntil([&] { return launch.startup->OfflineManager()->TryGetNetTime(net); }, 600))
            return ::testing::AssertionFailure() << "no network time";
        return ::testing::AssertionSuccess();
    }
    bool StepUntil(const std::function<bool()>& done, std::uint64_t frames = 600) { return launch.host.StepUntil(done, frames); }

    GameContext& Context() const { return launch.startup->Context(); }
    shell::ModelGame& Game() const { return *Context().Models().Game; }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    template <class T>
    T& Screen() const {
        return launch.ui->Get<T>();
    }
    const ConfigOffline& Offline() const { return *Context().Configs().Offline; }

    // Offline money waiting in the reward commands for the next frame's reward application.
    float QueuedOfflineMoney() const {
        float amount = 0;
        for (const features::RewardApplyCmd& cmd : Context().PlixSignals().Get<features::RewardApplyCmd>())
            if (cmd.Source == shell::ESource::OfflineIncome)
                if (const auto* money = dynamic_cast<const shell::RewardMoneyFixed*>(cmd.Reward.get())) amount += money->Amount;
        return amount;
    }
    // Frames until an offline payment is queued; what it pays.
    std::optional<float> NextOfflinePayment(std::uint64_t frames = 600) {
        float paid = 0;
        if (!StepUntil([&] { return (paid = QueuedOfflineMoney()) > 0; }, frames)) return std::nullopt;
        return paid;
    }

    StartupLaunch launch;
    platform::SimulatedAdNetwork ads;
};

// The shipped pieces' money for `secs` at passive income `passive`, no boosted seconds.
float PiecesMoney(const ConfigOffline& config, int area, float secs, float passive) {
    float sum = 0;
    float left = secs;
    for (const ConfigOffline::OfflineSecsAndK& piece : config.MoneyByArea.at(static_cast<std::size_t>(area)).SecsAndKPairs) {
        const float paid = std::min(piece.Secs, left);
        sum += (paid * passive) * piece.K;
        left -= paid;
        if (left <= 0) break;
    }
    return sum;
}

class OfflineFlowTest : public ::testing::Test {
protected:
    // A first run that leaves the game with passive income and a tap boost running for four
    // hours, then quits; the clock moves `away` seconds before the next launch.
    void PlayAndQuit(double away) {
        GameRun first(dir.path(), clock);
        ASSERT_TRUE(first.Start());
        shell::ModelGame& game = first.Game();
        ASSERT_GT(first.Service<features::IncomeService>().PassiveUpgraded(), 0) << "a new game earns nothing passively";
        game.Supplies.at(static_cast<std::size_t>(shell::ESupplyId::TapIncomeBoost)).SecsLeft = 4 * 3600;
        first.launch.host.Quit();
        clock.Closed(away);
    }

    // In `run`: the boost gift taken, the income screen shown; the money it shows.
    static float TakeTheGiftThenShowTheIncome(GameRun& run) {
        auto& boost = run.Screen<UiOfflineBoostScreen>();
        auto& income = run.Screen<UiOfflineIncomeScreen>();
        EXPECT_TRUE(run.StepUntil([&] { return boost.IsShown(); })) << "the boost screen did not show";
        boost._takeButton.Require().OnClick().Invoke();
        EXPECT_TRUE(run.StepUntil([&] { return income.IsShown(); })) << "the income screen did not show";
        return run.Service<OfflineIncomeService>().CachedMoney();
    }

    // Back after three hours: the capped two hours wait on the screen; the money they bring.
    static float ExpectTwoCappedHoursShown(GameRun& run) {
        EXPECT_TRUE(run.StepUntil([&] { return run.Game().OfflineCachedSecs > 0; }));
        EXPECT_EQ(run.Game().OfflineCachedSecs, run.Offline().MaxAwayTimeSec);
        EXPECT_EQ(run.Offline().MaxAwayTimeSec, 7200);
        const float passive = run.Service<features::IncomeService>().PassiveUpgraded();
        const int area = run.Service<features::AreaService>().Area();
        const float twoHours = PiecesMoney(run.Offline(), area, 7200, passive);
        EXPECT_LT(twoHours, PiecesMoney(run.Offline(), area, static_cast<float>(kThreeHours), passive))
            << "the shipped pieces would pay the third hour: the cap shows nothing";

        const float shown = TakeTheGiftThenShowTheIncome(run);
        EXPECT_FLOAT_EQ(shown, twoHours);
        auto& income = run.Screen<UiOfflineIncomeScreen>();
        EXPECT_EQ(income._moneyText.Require().Text(), "+" + shell::StrNumbExtension::StrNumb(twoHours, 1, true));
        std::string head = shell::LocalizationHelper::GetString(UiOfflineIncomeScreen::kHeadHoursKey);
        const std::size_t hour = head.find("HOUR");
        EXPECT_NE(hour, std::string::npos) << "the shipped head line has no HOUR";
        if (hour != std::string::npos) head.replace(hour, 4, "2");
        EXPECT_EQ(income._headTexts.at(0).Require().Text(), head);
        return twoHours;
    }

    tapcast::testing::TempDir dir;
    NetworkClock clock;
};

TEST_F(OfflineFlowTest, ThreeHoursAwayShowTwoCappedHoursAndCollectPaysThemWhileASupplyCountsAllThree) {
    PlayAndQuit(kThreeHours);
    GameRun back(dir.path(), clock);
    ASSERT_TRUE(back.Start());
    const float twoHours = ExpectTwoCappedHoursShown(back);
    EXPECT_TRUE(back.launch.Logged("+10800 at offline")) << "the absence measured is not the three hours the clock moved";

    // The supply's clock takes the whole absence, not the income's cap.
    const float supplyLeft = back.Game().Supplies.at(static_cast<std::size_t>(shell::ESupplyId::TapIncomeBoost)).SecsLeft;
    EXPECT_NEAR(supplyLeft, 3600, 60);

    const float moneyBefore = back.Game().Money;
    back.Screen<UiOfflineIncomeScreen>()._collectButton.Require().OnClick().Invoke();
    const std::optional<float> paid = back.NextOfflinePayment();
    ASSERT_TRUE(paid);
    EXPECT_FLOAT_EQ(*paid, twoHours);
    back.launch.host.StepFrames(1);
    EXPECT_EQ(back.QueuedOfflineMoney(), 0);
    EXPECT_GE(back.Game().Money, moneyBefore + twoHours);
    EXPECT_EQ(back.Game().OfflineCachedSecs, 0);
    EXPECT_TRUE(back.StepUntil([&] { return !back.Screen<UiOfflineIncomeScreen>().IsShown(); }));
}

TEST_F(OfflineFlowTest, AWatchedVideoPaysTheAdMultiplierAndItsOwnAbsenceIsNotPaid) {
    PlayAndQuit(kThreeHours);
    GameRun back(dir.path(), clock);
    ASSERT_TRUE(back.Start());
    const float twoHours = ExpectTwoCappedHoursShown(back);

    back.ads.ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
    back.Screen<UiOfflineIncomeScreen>()._uiAdButtons.at(0).Require().OnClick().Invoke();
    const std::optional<float> paid = back.NextOfflinePayment();
    ASSERT_TRUE(paid) << "the watched video paid nothing";
    EXPECT_FLOAT_EQ(*paid, twoHours * back.Offline().MoneyMultForAd);
    EXPECT_GT(back.Offline().MoneyMultForAd, 1);
    EXPECT_EQ(back.ads.Records(platform::AdNetworkEventKind::Started).size(), 1u);
    back.launch.host.StepFrames(30);
    EXPECT_TRUE(back.launch.Logged("ignored since offline is from ad")) << "the video's time away was not set aside";
    EXPECT_EQ(back.QueuedOfflineMoney(), 0);
    EXPECT_EQ(back.Game().OfflineCachedSecs, 0);
}

TEST_F(OfflineFlowTest, GoldBuysTheGoldMultiplierAtItsPrice) {
    PlayAndQuit(kThreeHours);
    GameRun back(dir.path(), clock);
    ASSERT_TRUE(back.Start());
    const float twoHours = ExpectTwoCappedHoursShown(back);
    const int cost = back.Service<OfflineIncomeService>().CachedGoldMultCost();
    EXPECT_GT(cost, 0);
    back.Service<features::GoldService>().Change(cost, shell::ESource::QA, back.Context().PlixSignals().Get<shell::GoldChangedEvent>());
    const int goldBefore = back.Game().Gold;

    back.Screen<UiOfflineIncomeScreen>()._goldButton.Require().OnClick().Invoke();
    const std::optional<float> paid = back.NextOfflinePayment();
    ASSERT_TRUE(paid);
    EXPECT_FLOAT_EQ(*paid, twoHours * back.Offline().MoneyMultForGold);
    EXPECT_EQ(back.Game().Gold, goldBefore - cost);
}

TEST_F(OfflineFlowTest, AnAbsenceBelowTheMinimumIsPaidWithoutAScreen) {
    const double away = 30;
    PlayAndQuit(away);
    GameRun back(dir.path(), clock);
    ASSERT_TRUE(back.Start());
    ASSERT_LT(away, back.Offline().MoneyMinSecs);
    const float passive = back.Service<features::IncomeService>().PassiveUpgraded();
    const std::optional<float> paid = back.NextOfflinePayment();
    ASSERT_TRUE(paid) << "the short absence was not paid";
    EXPECT_FLOAT_EQ(*paid, PiecesMoney(back.Offline(), back.Service<features::AreaService>().Area(), 30, passive));
    back.launch.host.StepFrames(60);
    EXPECT_FALSE(back.Screen<UiOfflineBoostScreen>().IsShown());
    EXPECT_FALSE(back.Screen<UiOfflineIncomeScreen>().IsShown());
    EXPECT_EQ(back.Game().OfflineCachedSecs, 0);
}

// Quit with the income screen open: the next start shows the same money and charges the same
// gold price, though the money lived only in memory.
TEST_F(OfflineFlowTest, APayoutLeftPendingAtQuitComesBackWithItsMoneyAndGoldPrice) {
    PlayAndQuit(kThreeHours);
    float twoHours = 0;
    int cost = 0;
    {
        GameRun back(dir.path(), clock);
        ASSERT_TRUE(back.Start());
        twoHours = ExpectTwoCappedHoursShown(back);
        cost = back.Service<OfflineIncomeService>().CachedGoldMultCost();
        back.launch.host.Quit();
        clock.Closed(0);
    }
    GameRun again(dir.path(), clock);
    ASSERT_TRUE(again.Start());
    auto& income = again.Screen<UiOfflineIncomeScreen>();
    ASSERT_TRUE(again.StepUntil([&] { return income.IsShown(); })) << "the pending payout asked for no screen";
    EXPECT_FALSE(again.Screen<UiOfflineBoostScreen>().IsShown()) << "the gift was given already";
    EXPECT_FLOAT_EQ(again.Service<OfflineIncomeService>().CachedMoney(), twoHours);
    EXPECT_EQ(again.Service<OfflineIncomeService>().CachedGoldMultCost(), cost);
    EXPECT_EQ(income._moneyText.Require().Text(), "+" + shell::StrNumbExtension::StrNumb(twoHours, 1, true));
    again.Service<features::GoldService>().Change(cost, shell::ESource::QA, again.Context().PlixSignals().Get<shell::GoldChangedEvent>());
    const int goldBefore = again.Game().Gold;
    income._goldButton.Require().OnClick().Invoke();
    const std::optional<float> paid = again.NextOfflinePayment();
    ASSERT_TRUE(paid);
    EXPECT_FLOAT_EQ(*paid, twoHours * again.Offline().MoneyMultForGold);
    EXPECT_EQ(again.Game().Gold, goldBefore - cost);
}

// The ad boosts count time away too: with the network clock two hours on between launches, a
// thirty-minute tap boost is over at the first tick of the next launch and its icon offers it
// again.
TEST_F(OfflineFlowTest, AThirtyMinuteTapBoostEndsAtTheFirstTickAfterTwoHoursAway) {
    {
        GameRun first(dir.path(), clock);
        ASSERT_TRUE(first.Start());
        auto& cmd = first.Context().PlixSignals().Get<features::AdBoostStartCmd>().Add();
        cmd.IsTapBoost = true;
        cmd.Duration = 1800;
        first.launch.host.StepFrames(3);
        ASSERT_TRUE(first.Service<features::AdBoostsService>().IsTapBoostGoing());
        first.launch.host.Quit();
        clock.Closed(2 * 3600);
    }
    GameRun back(dir.path(), clock);
    ASSERT_TRUE(back.Start());
    auto& boosts = back.Service<features::AdBoostsService>();
    EXPECT_TRUE(back.StepUntil([&] { return !boosts.IsTapBoostGoing(); }, 120)) << "the boost outlived the time away";
    EXPECT_FLOAT_EQ(boosts.TapBoostSecsLeft(), 0);
    back.launch.host.StepFrames(5);
    const auto& icon = back.launch.game->MainPanels().OffersLeftPanel.Require().Get<features::UiAdBoostIcon>(shell::EIconId::AdTapBoost);
    EXPECT_TRUE(icon._proposeGO.Require().ActiveSelf()) << "the icon offers the boost again";
}

// A period without interstitials runs down while the game is closed: 600 s left and 700 s
// away end it in the next launch, and interstitials are no longer held back.
TEST_F(OfflineFlowTest, APeriodWithoutInterstitialsEndsInTheLaunchAfterALongerAbsence) {
    {
        GameRun first(dir.path(), clock);
        ASSERT_TRUE(first.Start());
        first.Game().RealSecsFromGameStart = 2 * 24 * 3600;  // days played enough for the offer
        first.Game().AdNoAdsCumulativeActiveSecsLeft = 600;
        first.launch.host.Quit();
        clock.Closed(700);
    }
    GameRun back(dir.path(), clock);
    ASSERT_TRUE(back.Start());
    auto& offer = back.Service<features::AdNoAdsInterService>();
    ASSERT_TRUE(offer.IsAvailable());
    EXPECT_TRUE(back.StepUntil([&] { return offer.SecsLeft() == 0; }, 120)) << offer.SecsLeft();
    EXPECT_FALSE(offer.IsInterAdsBlocked());
}

}  // namespace
}  // namespace tapcast::root::test
