// The money bubbles over the game's own scene and shipped data: a regular bubble spawns after
// the interval, glides up from the character, and a tap on it pays its money with the popup
// showing the icon tag and amount; a golden bubble opens the golden screen with its reward
// and description, and a watched video, a ticket and take-free each pay it once and close the
// screen, while the close button pays nothing and turns the offer down.

#include <gtest/gtest.h>

#include "features/donate-offer-welcome/UI/UiDonateOfferWelcomeScreen.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreensService.h"

#include <functional>
#include <memory>
#include <string>

#include "features/ad-offers-core/Events/AdOfferDeniedEvent.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/money-bubble/Services/MoneyBubbleService.h"
#include "features/money-bubble/UI/UiMoneyBubbleGold.h"
#include "features/money-bubble/UI/UiMoneyBubbleGoldScreen.h"
#include "features/money-bubble/UI/UiMoneyBubbleRegular.h"
#include "features/money-bubble/UI/UiMoneyBubbleReward.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/localization/Localization.h"
#include "platform/random/Random.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "world/WorldContext.h"

namespace tapcast::root::test {
namespace {

using features::ConfigMoneyBubble;
using features::MoneyBubbleService;
using features::UiMoneyBubbleGold;
using features::UiMoneyBubbleGoldScreen;
using features::UiMoneyBubbleRegular;
using features::UiMoneyBubbleReward;

class MoneyBubbleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::Shared().Seed(77);
        launch = std::make_unique<StartupLaunch>(dir.path());
        ads = std::make_unique<platform::SimulatedAdNetwork>(launch->host, InstantRewardedNetwork());
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        startedAt = launch->host.Time();
    }
    void TearDown() override {
        launch->game.reset();
        ads.reset();
        launch.reset();
    }

    GameContext& Context() const { return launch->startup->Context(); }
    ConfigMoneyBubble& Config() const { return *Context().Configs().MoneyBubble; }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    UiMoneyBubbleRegular& Regular() const { return launch->game->MainPanels().MoneyBubbleRegular.As<UiMoneyBubbleRegular>(); }
    UiMoneyBubbleGold& Gold() const { return launch->game->MainPanels().MoneyBubbleGold.As<UiMoneyBubbleGold>(); }
    UiMoneyBubbleReward& Popup() const { return launch->game->MainPanels().MoneyBubbleReward.As<UiMoneyBubbleReward>(); }
    UiMoneyBubbleGoldScreen& Screen() const { return launch->ui->Get<UiMoneyBubbleGoldScreen>(); }
    // The welcome offer's popup, which opens a minute into the area, is closed as it shows.
    bool StepUntil(const std::function<bool()>& done, std::uint64_t frames = 60 * 120) {
        const auto welcome = shell::ScreenType::Of<features::UiDonateOfferWelcomeScreen>();
        const auto& screens = launch->startup->Context().Services().Get<shell::ScreensService>();
        return launch->host.StepUntil(
            [&] {
                if (screens.ShownScreenType() == welcome)
                    launch->startup->Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = welcome;
                return done();
            },
            frames);
    }

    // The reward commands from `source` waiting for the next frame's reward application.
    std::vector<std::shared_ptr<const shell::IRewardFixed>> Queued(shell::ESource source) const {
        std::vector<std::shared_ptr<const shell::IRewardFixed>> rewards;
        for (const features::RewardApplyCmd& cmd : Context().PlixSignals().Get<features::RewardApplyCmd>())
            if (cmd.Source == source) rewards.push_back(cmd.Reward);
        return rewards;
    }
    // Golden payouts over `frames` frames: each command lives from its frame to the next one's
    // reward application, so it is counted once.
    int GoldenPayouts(int frames) {
        int paid = 0;
        for (int i = 0; i < frames; ++i) {
            launch->host.StepFrames(1);
            paid += static_cast<int>(Queued(shell::ESource::MoneyBubbleGold).size());
        }
        return paid;
    }

    // The golden bubble of one coffee supply every time, a short cooldown.
    void GoldenEveryTime() {
        Config().IntervalSecs = 2;
        Config().IsGoldenBubbleEnabled = true;
        Config().GoldenBubbleSpawnProbability = 1;
        Config().GoldenBubbleSpawnInterval = 0;
        Config().GoldenBubbleRewardsMemorySize = 0;
        auto& groups = Config().GoldenBubbleRewardSelection;
        std::erase_if(groups, [](const auto& g) { return g.RewardType != features::EGoldenBubbleRewardType::Coffee; });
        ASSERT_EQ(groups.size(), 1u);
    }
    // Waits for a golden bubble, taps it and waits for the screen.
    void CatchGolden() {
        ASSERT_TRUE(StepUntil([&] { return Gold().Owner().ActiveInHierarchy(); })) << "no golden bubble came";
        launch->host.StepFrames(10);
        // The world's golden tip plays and follows the bubble.
        ASSERT_NE(launch->game->World(), nullptr);
        platform::scene::ParticleSystem& tip = launch->game->World()->GoldenTipEffect.Require();
        EXPECT_TRUE(tip.IsPlaying());
        launch->host.StepFrames(1);
        EXPECT_EQ(tip.GetTransform().Position(), Gold().GetTransform().Position());
        Gold()._button.Require().OnClick().Invoke();
        ASSERT_TRUE(StepUntil([&] { return Screen().IsShown(); }, 30)) << "the golden screen did not open";
        EXPECT_FALSE(tip.IsPlaying());
    }

    tapcast::testing::TempDir dir;
    std::unique_ptr<StartupLaunch> launch;
    std::unique_ptr<platform::SimulatedAdNetwork> ads;
    double startedAt = 0;
};

TEST_F(MoneyBubbleSceneTest, ABubbleSpawnsAfterTheIntervalGlidesUpAndATapPaysItsMoneyWithThePopup) {
    Config().IsGoldenBubbleEnabled = false;
    Config().GoldChance = 0;  // the money payout, whatever the shared stream draws elsewhere
    UiMoneyBubbleRegular& regular = Regular();
    EXPECT_FALSE(regular.Owner().ActiveInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return regular.Owner().ActiveInHierarchy(); })) << "no bubble came";
    EXPECT_GE(launch->host.Time() - startedAt, Config().IntervalSecs);
    EXPECT_LE(launch->host.Time() - startedAt, Config().IntervalSecs + 5);
    EXPECT_EQ(Service<MoneyBubbleService>().CurrentState(), MoneyBubbleService::State::Active);
    EXPECT_TRUE(regular._barGO.Require().ActiveInHierarchy());
    EXPECT_EQ(regular._skAnim.Require().GetCurrent(0).Name(), regular._animIdle);

    // It starts by the character and glides by the start offset, upwards.
    const platform::scene::Vector3 spawned = regular.Position();
    launch->host.StepFrames(20);
    EXPECT_GT(regular.Position().y, spawned.y);
    // The bar shows the time left.
    const auto& service = Service<MoneyBubbleService>();
    EXPECT_LT(regular._filler.Require().FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(regular._filler.Require().FillAmount(),
                    (service.CurrentDuration() - service.CurrentTimer()) / service.CurrentDuration());

    regular._button.Require().OnClick().Invoke();
    launch->host.StepFrames(1);
    const auto queued = Queued(shell::ESource::MoneyBubble);
    ASSERT_EQ(queued.size(), 1u);
    const auto* money = dynamic_cast<const shell::RewardMoneyFixed*>(queued.front().get());
    ASSERT_NE(money, nullptr);
    EXPECT_GT(money->Amount, 0);
    UiMoneyBubbleReward& popup = Popup();
    EXPECT_TRUE(popup.Owner().ActiveInHierarchy());
    EXPECT_EQ(popup._rewardText.Require().Text(),
              std::string(shell::StrHelper::MoneyIcon) + shell::StrNumbExtension::StrNumb(money->Amount, 1, true));
    EXPECT_FALSE(regular._barGO.Require().ActiveInHierarchy());
    EXPECT_EQ(regular._skAnim.Require().GetCurrent(0).Name(), regular._animCatch);

    const float before = Context().Models().Game->Money;
    launch->host.StepFrames(1);
    EXPECT_GE(Context().Models().Game->Money, before + money->Amount);
    // The catch animation ends, then the widget goes; the popup after its rise.
    launch->host.StepFrames(40);
    EXPECT_FALSE(regular.Owner().ActiveInHierarchy());
    launch->host.StepFrames(60);
    EXPECT_FALSE(popup.Owner().ActiveInHierarchy());
}

TEST_F(MoneyBubbleSceneTest, AGoldenCatchShowsItsRewardAndEachWayOfTakingItPaysOnceAndCloses) {
    GoldenEveryTime();
    // The description as the supplies tab words it, with the shipped supply's numbers.
    platform::Localization::Require().SetEntry("en", "TextTable", "supply_tapincomeboost_info",
                                               "x{VAL} taps for {MINS} min ({SECS} s)");
    const features::ConfigSupply& coffee = Context().Configs().Supplies->Get(shell::ESupplyId::TapIncomeBoost);
    const std::string description =
        "x" + shell::StrNumbExtension::StrNumb(coffee.Value, 2, true) + " taps for " + std::to_string(static_cast<int>(coffee.DurationSecs / 60)) +
        " min (" + std::to_string(static_cast<int>(coffee.DurationSecs)) + " s)";
    const auto& supplies = Context().Models().Game->Supplies;
    const auto coffeeCount = [&] { return supplies.at(static_cast<std::size_t>(shell::ESupplyId::TapIncomeBoost)); };

    struct Way {
        const char* name;
        std::function<void()> take;
        int payouts;
    };
    const std::vector<Way> ways = {
        {"a watched video",
         [&] {
             ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
             Screen()._adButton.Require().OnClick().Invoke();
         },
         1},
        {"a ticket spent in place of the video",
         [&] {
             Context().PlixSignals().Get<features::AdSkipTicketUsedEvent>().Add().Id = shell::EAdId::AdGoldenBubble;
         },
         1},
        {"take-free, twice in a frame",
         [&] {
             Screen()._takeFreeButton.Require().OnClick().Invoke();
             Screen()._takeFreeButton.Require().OnClick().Invoke();
         },
         1},
        {"close",
         [&] {
             Screen()._closeButton.Require().OnClick().Invoke();
             int denied = 0;
             for (const features::AdOfferDeniedEvent& e : Context().PlixSignals().Get<features::AdOfferDeniedEvent>())
                 denied += e.Id == shell::EOfferId::AdMoneyBubbleGold ? 1 : 0;
             EXPECT_EQ(denied, 1);
         },
         0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        CatchGolden();
        if (HasFatalFailure()) return;
        // The coffee's container alone, with its count and description.
        int shown = 0;
        for (const auto& map : Screen()._rewardTypeToObjectMapping) {
            const bool active = map.RewardContainer.Require().ActiveInHierarchy();
            EXPECT_EQ(active, map.RewardType == shell::ERewardDisplayId::IncomeTapMult) << plix::EnumToString(map.RewardType);
            if (!active) continue;
            ++shown;
            EXPECT_EQ(map.RewardText.Require().Text(), "+1");
            EXPECT_EQ(map.RewardTextDesc.Require().Text(), description);
        }
        EXPECT_EQ(shown, 1);
        ASSERT_NE(Service<MoneyBubbleService>().CurrentGoldenBubbleReward(), nullptr);

        const shell::ModelSupply before = coffeeCount();
        way.take();
        EXPECT_EQ(GoldenPayouts(60 * 25), way.payouts);
        EXPECT_FALSE(Screen().IsShown());
        if (way.payouts > 0) {
            EXPECT_EQ(Service<MoneyBubbleService>().CurrentGoldenBubbleReward(), nullptr);
            EXPECT_GT(coffeeCount().SecsLeft, before.SecsLeft);
        } else {
            EXPECT_NE(Service<MoneyBubbleService>().CurrentGoldenBubbleReward(), nullptr);
        }
    }
}

// The no-ads-full banner system gives the golden screen its state at the start and again at
// the purchase: the banner while the product is on sale, the take-free button for an owner.
TEST_F(MoneyBubbleSceneTest, TheGoldenScreenShowsTheBannerUntilNoAdsFullIsOwnedThenTakeFree) {
    UiMoneyBubbleGoldScreen& screen = Screen();
    const bool onSale = Service<features::NoAdsFullService>().IsAvailable();
    ASSERT_TRUE(onSale) << "the shipped purchases do not sell the no-ads-full product";
    EXPECT_TRUE(screen._noAdsFullBanner.Require().Owner().ActiveSelf());
    EXPECT_TRUE(screen._adButton.Require().Owner().ActiveSelf());
    EXPECT_FALSE(screen._takeFreeButton.Require().Owner().ActiveSelf());

    Context().Models().Game->IsNoAdsFullPurchased = true;
    Context().PlixSignals().Get<features::NoAdsFullPurchasedEvent>().Add();
    launch->host.StepFrames(1);
    EXPECT_FALSE(screen._noAdsFullBanner.Require().Owner().ActiveSelf());
    EXPECT_FALSE(screen._adButton.Require().Owner().ActiveSelf());
    EXPECT_TRUE(screen._takeFreeButton.Require().Owner().ActiveSelf());
}

}  // namespace
}  // namespace tapcast::root::test
