// The cumulative no-interstitials offer over the game's own scene and shipped data: who gets
// it at a start, three videos earning a period (one counted a frame), the screen's bar,
// button and texts following, the period running out closing the screen, the interstitial
// pacing held back while it runs and putting up the offer after interstitials, and the
// cheapest store price shown only when the payments module knows the product.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/ad-no-ads-inter/Events/AdNoAdsInterTimeoutEvent.h"
#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"
#include "features/ad-no-ads-inter/UI/UiAdNoAdsInterScreen.h"
#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ads-inters/Services/AdsIntersService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/Pool.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/random/Random.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/AdSceneTestSupport.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::AdNoAdsInterService;
using features::UiAdNoAdsInterScreen;
using State = UiAdNoAdsInterScreen::ENoAdsCumulativeButtonState;

class Recorder final : public plix::IPlixRunSystem {
public:
    explicit Recorder(int& timeouts) : _timeouts(&timeouts) {}
    void Run() override { *_timeouts += _timeout->Count(); }

private:
    plix::Pool<features::AdNoAdsInterTimeoutEvent> _timeout{this};
    int* _timeouts;
};

constexpr double kSecsInDay = 24 * 60 * 60;

class AdNoAdsInterSceneTest : public AdSceneTest {
protected:
    void SetUp() override { Launch(InstantFillingNetwork(), 4); }
    std::unique_ptr<plix::IPlixSystem> MakeRecorder() override { return std::make_unique<Recorder>(timeouts); }

    void RestartPlayedDays(double days) {
        Game().RealSecsFromGameStart = days * kSecsInDay;
        Restart();
    }
    UiAdNoAdsInterScreen& Screen() const { return launch->ui->Get<UiAdNoAdsInterScreen>(); }
    // A video for the offer, as its take-free tap pays it.
    void CountVideo(int commandsInFrame = 1) {
        for (int i = 0; i < commandsInFrame; ++i) Pool<features::AdOfferAcceptWithoutAdCmd>().Add().Id = shell::EAdId::AdNoAdsInter;
        Step(2);
    }
    void ShowOfferScreen() { ShowScreen(shell::ScreenType::Of<UiAdNoAdsInterScreen>()); }
    float Bar() const { return Screen()._progressBarMask.Require().FillAmount(); }
    int ButtonState() const { return Screen()._adButtonStateGroup.Require().State(); }

    int timeouts = 0;
};

// A fresh game has played less than the day the shipped offer asks: it is off and clears a
// saved count; a day later it is on and keeps it; an owner of no-ads-full never gets it.
TEST_F(AdNoAdsInterSceneTest, TheOfferIsDecidedAtEachStartAndClearsItsSavedFieldsWhenOff) {
    ASSERT_FALSE(Service<AdNoAdsInterService>().IsAvailable()) << "under a day played";
    struct Case {
        const char* name;
        double days;
        bool noAdsFull;
        bool available;
    };
    for (const Case c : {Case{"a day played", 1.5, false, true}, Case{"too few days", 0.5, false, false},
                         Case{"an owner of no-ads-full", 3, true, false}}) {
        SCOPED_TRACE(c.name);
        Game().AdNoInterAdsCumulativeProgress = 2;
        Game().AdNoAdsCumulativeActiveSecsLeft = 600;
        Game().IsNoAdsFullPurchased = c.noAdsFull;
        RestartPlayedDays(c.days);
        auto& offer = Service<AdNoAdsInterService>();
        EXPECT_EQ(offer.IsAvailable(), c.available);
        EXPECT_EQ(offer.Progress(), c.available ? 2 : 0);
        EXPECT_FLOAT_EQ(offer.SecsLeft(), c.available ? 600.f : 0.f);
        EXPECT_EQ(offer.IsInterAdsBlocked(), c.available);
        EXPECT_EQ(Service<features::AdsIntersService>().ShouldBeShown().Reason == "IsInterAdsBlocked", c.available);
    }
}

TEST_F(AdNoAdsInterSceneTest, ThreeVideosEarnAPeriodThatRunsOutAndClosesTheScreen) {
    RestartPlayedDays(2);
    auto& offer = Service<AdNoAdsInterService>();
    ASSERT_TRUE(offer.IsAvailable());
    ASSERT_EQ(offer.Progress(), 0);
    ShowOfferScreen();
    EXPECT_FLOAT_EQ(Bar(), 0);
    EXPECT_EQ(ButtonState(), static_cast<int>(State::Active));
    EXPECT_EQ(Screen()._mainDescriptionLocalize.Require().LastText(), "Watch 3 videos and play 30 min without interstitials");
    EXPECT_EQ(Screen()._secondDescriptionLocalize.Require().LastText(), "Or remove all ads from $0.99") << "the fallback price";

    CountVideo(2);  // two in one frame count one
    EXPECT_EQ(offer.Progress(), 1);
    EXPECT_FLOAT_EQ(Bar(), 0.33333334f);
    CountVideo();
    EXPECT_EQ(offer.Progress(), 2);
    EXPECT_FLOAT_EQ(Bar(), 0.6666667f);
    CountVideo();
    EXPECT_EQ(offer.Progress(), 0);
    EXPECT_NEAR(offer.SecsLeft(), 1800, 2);
    EXPECT_FLOAT_EQ(Bar(), 1);
    EXPECT_EQ(ButtonState(), static_cast<int>(State::Locked));
    EXPECT_TRUE(offer.IsInterAdsBlocked());
    EXPECT_EQ(Service<features::AdsIntersService>().ShouldBeShown().Reason, "IsInterAdsBlocked");

    // The period runs out on a tick: the screen closes, once.
    offer.SetSecsLeft(1.5f);
    Step(60 * 3);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FLOAT_EQ(offer.SecsLeft(), 0);
    EXPECT_TRUE(Shown().IsNull()) << "the screen closed at the period's end";
    Step(60 * 2);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(AdNoAdsInterSceneTest, TheMinutesOfThePeriodAreWholeMinutes) {
    RestartPlayedDays(2);
    ShowOfferScreen();
    for (const auto& [secs, text] : {std::pair{90, "Watch 3 videos and play 1 min without interstitials"},
                                     std::pair{59, "Watch 3 videos and play 0 min without interstitials"}}) {
        Screen().SetDuration(secs);
        EXPECT_EQ(Screen()._mainDescriptionLocalize.Require().LastText(), text) << secs;
    }
}

// A product the payments module does not know gives no symbol: the price line is hidden, not
// shown as a bare 0.
TEST_F(AdNoAdsInterSceneTest, AnUnknownCheapestProductHidesThePriceLine) {
    features::ConfigDonatesProducts& products = *Context().Configs().DonatesProducts;
    std::vector<features::DonateProduct> others;
    for (const features::DonateProduct& product : products.Products())
        if (product.Id != products.CheapestId) others.push_back(product);
    products = features::ConfigDonatesProducts(std::move(others), products.CheapestId);  // its entry is gone
    RestartPlayedDays(2);
    ShowOfferScreen();
    EXPECT_FALSE(Screen()._secondDescriptionLocalize.Require().Owner().ActiveSelf())
        << Screen()._secondDescriptionLocalize.Require().LastText();
}

// After interstitials the pacing opens this offer's screen every third one and puts up its
// icon after each (the shipped counts); the icon goes when the screen shows.
TEST_F(AdNoAdsInterSceneTest, ThePacingPutsUpTheOfferAfterInterstitials) {
    RestartPlayedDays(2);
    Game().IsNoAdsFullShown = true;  // the no-ads offer's first show is not this test's
    ui::UiIconsPanel& column = launch->game->MainPanels().OffersRightPanel.Require();
    const shell::ScreenType tasks = shell::ScreenType::Of<features::UiTasksScreen>();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        Game().GameSecsFromGameStart = 1000.0 * i;
        Game().LastAdGameTime = 0;
        Pool<shell::ScreenShowCmd>().Add().ScreenType = tasks;
        Step(3);
        ASSERT_EQ(Shown(), tasks);
        Pool<shell::ScreenHideCmd>().Add().ScreenType = tasks;
        Step(4);
        EXPECT_EQ(Service<features::AdsIntersService>().WatchedCount(), i);
        if (i < 3) {
            EXPECT_TRUE(column.IsShown(shell::EIconId::AdNoAdsCumulative));
            EXPECT_TRUE(Shown().IsNull());
        } else {
            EXPECT_EQ(Shown(), shell::ScreenType::Of<UiAdNoAdsInterScreen>()) << "the banner after the third";
            EXPECT_FALSE(column.IsShown(shell::EIconId::AdNoAdsCumulative)) << "the screen took the icon down";
        }
    }
    // A banner count of 0: after every interstitial.
    CloseAnyScreen();
    Context().Configs().Donates->NoAdsInterCountToShowBanner = 0;
    Game().GameSecsFromGameStart = 5000;
    Game().LastAdGameTime = 0;
    ShowScreen(tasks);
    Pool<shell::ScreenHideCmd>().Add().ScreenType = tasks;
    Step(4);
    EXPECT_EQ(Service<features::AdsIntersService>().WatchedCount(), 4);
    EXPECT_EQ(Shown(), shell::ScreenType::Of<UiAdNoAdsInterScreen>());
}

}  // namespace
}  // namespace tapcast::root::test
