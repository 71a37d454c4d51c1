// The no-ads-full and no-interstitials products over the game's own scene and shipped data:
// the no-ads offer's price periods over play and closed time, its screen opening by itself,
// a purchase or restore through the purchase flow on the simulated store and what owning
// the product switches off, and the no-interstitials product offered by the interstitial
// pacing on the simulated ad network.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/ads-inters/Services/AdsIntersService.h"
#include "features/ads-inters/Systems/AdsIntersSystem.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/donate-offers-core/Configs/ConfigDonateOffer.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/gold/Services/GoldService.h"
#include "features/no-ads-full/Commands/NoAdsFullResetTimerCmd.h"
#include "features/no-ads-full/Events/NoAdsFullPriceChangedEvent.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "features/no-ads-inter/Services/NoAdsInterService.h"
#include "features/no-ads-inter/UI/UiNoAdsInterScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "features/tasks/Services/TasksService.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelStuff.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "game/shell/time/TimeService.h"
#include "modules/payments/PaymentsManager.h"
#include "modules/payments/PurchaseResult.h"
#include "platform/store/SimulatedStore.h"
#include "tests/root/AdSceneTestSupport.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::NoAdsFullService;
using features::UiNoAdsFullScreen;
using features::UiNoAdsInterScreen;
using shell::ScreenType;

// The tests run the real game with a Recorder system added to its loop, which sums the purchase,
// price and interstitial events into the fixture's one Counts. They push the game from outside by
// passing time, showing screens, pressing buttons or delivering store answers, and then compare
// the services, the saved model and the screens with those counts. Counts belongs to the fixture
// and not to the game, so it survives a relaunch and has to be cleared by whoever wants to count
// from zero. Time only takes effect after some steps, which the helpers therefore include.
struct Counts {
    int purchased = 0;
    int priceChanged = 0;
    int interstitials = 0;
};

// Sees the events from inside the loop, as pools are read by systems while they run. It adds to
// what it finds there, so a total above the expected one means that an event was raised again.
class Recorder final : public plix::IPlixRunSystem {
public:
    explicit Recorder(Counts& counts) : _counts(&counts) {}
    void Run() override {
        _counts->purchased += _purchased->Count();
        _counts->priceChanged += _priceChanged->Count();
        // Watched-ad events carry the id of the ad, and only interstitials are counted here, so
        // rewarded videos do not disturb the pacing checks.
        for (const auto& e : _adWatched)
            if (e.Id == shell::EAdId::Interstitial) ++_counts->interstitials;
    }

private:
    plix::Pool<features::NoAdsFullPurchasedEvent> _purchased{this};
    plix::Pool<features::NoAdsFullPriceChangedEvent> _priceChanged{this};
    plix::Pool<features::AdWatchedEvent> _adWatched{this};
    // Not owned: it points to the fixture's Counts, which must outlive each game that runs a
    // Recorder.
    Counts* _counts;
};

// Builds the successful answer the payments manager would receive from a store, so that a test can
// deliver a product without pressing a button or having a store.
modules::PurchaseResult Answer(std::string id, bool restored = false) {
    modules::PurchaseResult r;
    r.ProductId = std::move(id);
    r.Status = modules::PurchaseResult::EStatus::Succeed;
    r.IsRestoredPurchase = restored;
    return r;
}

class NoAdsSceneTest : public ShippedSceneTest {
protected:
    // A null store is passed on as it is, and the instantly filling ad network is set only on
    // request, by the test that counts interstitials.
    void Start(platform::SimulatedStore* store = nullptr, bool interstitials = false) {
        LaunchOptions options;
        options.store = store;
        // The factory may be called whenever the game builds its systems, and each Recorder it
        // makes adds to the same counts. It takes the last free main place so that events raised
        // earlier in the frame are there to be seen.
        options.configure = [this](GameStartup& s) {
            RegisterAtLastFreeMainPlace(s.SystemsRegistry(), [this] { return std::make_unique<Recorder>(counts); });
        };
        if (interstitials) options.network = InstantFillingNetwork();
        Launch(std::move(options));
    }
    // Quits, saving, and launches again over the same folder.
    void Relaunch(platform::SimulatedStore* store = nullptr) {
        // The quit must come first, as it writes the save that the next launch reads; TearDown
        // then takes the old game down before a new one uses the folder.
        launch->startup->OnApplicationQuit();
        TearDown();
        // Cleared between the two launches, so that what is counted afterwards belongs to the new
        // one alone.
        counts = {};
        Start(store);
    }
    // Starts the game again over the saved state, as a game restart does.
    void Restart() {
        // The callback writes to this local by reference, so the function has to wait for it here
        // before returning.
        bool done = false;
        Context().GameRestart()([&] { done = true; });
        ASSERT_TRUE(launch->host.StepUntil([&] { return done; }, 600));
        // Gives screens that open by themselves after the start time to appear, and then closes
        // what is open, so the caller begins without one.
        Step(30);
        CloseAnyScreen();
    }
    ScreenType Shown() const { return Service<shell::ScreensService>().ShownScreenType(); }
    // A failed ASSERT in here returns only from this helper and not from the test that called it.
    void ShowScreen(ScreenType type) {
        Signals().Get<shell::ScreenShowCmd>().Add().ScreenType = type;
        Step(3);
        ASSERT_EQ(Shown(), type);
    }
    // Play (or QA) time passing at once, as the frame loop would add it.
    void PassSecs(double secs) {
        // The seconds are added in one go, and the two steps let the systems notice them and the
        // Recorder count what follows.
        Service<shell::TimeService>().AddGameDeltaSecs(secs);
        Step(2);
    }
    // Raises the event of closed time directly; play time is not moved by it.
    void PassOfflineSecs(float secs) {
        Signals().Get<shell::OfflineTimePassedEvent>().Add().Secs = secs;
        Step(2);
    }
    // The store of the shipped catalogue, living as long as the fixture.
    platform::SimulatedStore& MakeStore(platform::SimulatedStoreSettings settings = {}) {
        // The launch gets only a plain pointer to this store, so the fixture keeps it alive. A
        // second call destroys the first store and must not happen while a game still uses it.
        store = std::make_unique<platform::SimulatedStore>(platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json"),
                                                           std::move(settings));
        return *store;
    }
    features::ConfigDonates& Donates() const { return *Context().Configs().Donates; }
    NoAdsFullService& NoAds() const { return Service<NoAdsFullService>(); }
    ui::UiIconsPanel& RightColumn() const { return launch->game->MainPanels().OffersRightPanel.Require(); }

    std::unique_ptr<platform::SimulatedStore> store;
    Counts counts;
};

TEST_F(NoAdsSceneTest, ThePeriodsRotateOverPlayAndClosedTimeAndTheOpenScreenFollows) {
    Start();
    ASSERT_TRUE(NoAds().IsAvailable());
    EXPECT_TRUE(NoAds().IsDiscountPrice()) << "a fresh game opens a discount period";
    // A discount period lasts 3600 s; the 100 s below it allow for the time the launch itself
    // took.
    EXPECT_GT(NoAds().SecsLeft(), 3500.f);
    // Opening the first period of a fresh game already counts as one price change, so the table
    // below goes on from 1.
    EXPECT_EQ(counts.priceChanged, 1);
    NoAds().SetShown(true);  // the first automatic show is another test's
    ShowScreen(ScreenType::Of<UiNoAdsFullScreen>());
    auto& screen = Screen<UiNoAdsFullScreen>();
    EXPECT_EQ(screen.State(), UiNoAdsFullScreen::EState::Discount);

    // One step of the rotation. The phases run in sequence on the same game, each starting from
    // the period the one before it left.
    struct Phase {
        const char* name;
        double playSecs;      // play time passing
        float offlineSecs;    // closed time passing
        bool reset;           // the cumulative offer's shop button
        bool discountAfter;
        float secsLeftAfter;  // within a second
        int changesAfter;
    };
    // Taken after the screen was opened, as those steps have already used up some of the period.
    const float left = NoAds().SecsLeft();
    // Discount periods last 3600 s and full-price ones 600 s. After the first change 600 - 100 =
    // 500 and 500 - 200 = 300 remain, and 300.5 s more bring the discount back. In the last row
    // 5000 s away exceed the 600 s left; the other 4400 are dropped and the next period starts
    // with its whole 3600 s, instead of being used up as well.
    const Phase phases[] = {
        {"the discount period runs out", left + 0.5, 0, false, false, 600, 2},
        {"play shortens the full-price one", 100, 0, false, false, 500, 2},
        {"closed time shortens it too", 0, 200, false, false, 300, 2},
        {"it runs out: discount again", 300.5, 0, false, true, 3600, 3},
        {"a reset starts a full-price period at once", 0, 0, true, false, 600, 4},
        {"an absence longer than what is left starts the next in full", 0, 5000, false, true, 3600, 5},
    };
    for (const Phase& s : phases) {
        SCOPED_TRACE(s.name);
        if (s.playSecs > 0) PassSecs(s.playSecs);
        if (s.offlineSecs > 0) PassOfflineSecs(s.offlineSecs);
        if (s.reset) {
            Signals().Get<features::NoAdsFullResetTimerCmd>().Add();
            Step(2);
        }
        EXPECT_EQ(NoAds().IsDiscountPrice(), s.discountAfter);
        EXPECT_NEAR(NoAds().SecsLeft(), s.secsLeftAfter, 1.0);
        EXPECT_EQ(counts.priceChanged, s.changesAfter);
        // The screen is never reopened in the loop, so its state below has to follow the price
        // while it is shown.
        ASSERT_EQ(Shown(), ScreenType::Of<UiNoAdsFullScreen>());
        EXPECT_EQ(screen.State(), s.discountAfter ? UiNoAdsFullScreen::EState::Discount : UiNoAdsFullScreen::EState::Full);
    }

    // Without rotation every period is a discounted one of the same length.
    Donates().NoAdsFullUsePriceRotation = false;
    // The discount period ends and another discounted one begins, so the time starts anew while
    // the change count stays at the 5 the table ended with.
    PassSecs(NoAds().SecsLeft() + 0.5);
    EXPECT_TRUE(NoAds().IsDiscountPrice());
    EXPECT_NEAR(NoAds().SecsLeft(), 3600, 1.0);
    EXPECT_EQ(counts.priceChanged, 5) << "no price change without rotation";
}

TEST_F(NoAdsSceneTest, TheScreenOpensByItselfOnceAfterTenMinutesAndAgainAfterEveryOfflineIncomeScreen) {
    Start();
    const ScreenType noAds = ScreenType::Of<UiNoAdsFullScreen>();
    // Guards the check that follows: had the launch used up 600 s, the screen would rightly be
    // open already.
    ASSERT_LT(Service<shell::TimeService>().GameSecsFromGameStart(), 600);
    Step(60);
    EXPECT_NE(Shown(), noAds) << "not before 600 s of play";
    EXPECT_FALSE(NoAds().IsShown());

    // Due while another screen is open: it waits.
    ShowScreen(ScreenType::Of<features::UiSettingsScreen>());
    // Makes the show due behind the open settings screen, which must stay in front until it is
    // closed.
    PassSecs(600);
    Step(30);
    EXPECT_EQ(Shown(), ScreenType::Of<features::UiSettingsScreen>());
    CloseAnyScreen();
    CloseOfferScreens();  // the money offer's first show is due at the same time
    EXPECT_EQ(Shown(), noAds) << Shown().Name();
    EXPECT_TRUE(NoAds().IsShown());
    CloseAnyScreen();
    // Waits long enough for a second show to appear if the shown flag did not prevent it, and
    // clears other offers so that an empty screen type can be expected.
    Step(60);
    CloseOfferScreens();
    EXPECT_TRUE(Shown().IsNull()) << "once";

    // After an offline income screen it opens again.
    ShowScreen(ScreenType::Of<features::UiOfflineIncomeScreen>());
    // Closing the offline income screen is what brings the offer back, although it has already
    // been shown once.
    CloseAnyScreen();
    EXPECT_EQ(Shown(), noAds) << Shown().Name();
    CloseAnyScreen();
    Step(60);
    CloseOfferScreens();
    EXPECT_TRUE(Shown().IsNull());
}

TEST_F(NoAdsSceneTest, BuyingFromTheDiscountButtonOwnsTheProductOnceAndSwitchesTheAdsOff) {
    Start(&MakeStore());
    NoAds().SetShown(true);
    auto& pacing = Service<features::AdsIntersService>();
    ASSERT_TRUE(pacing.AreAdsEnabled());
    auto& moneyScreen = Screen<features::UiAdMoneyScreen>();
    ASSERT_TRUE(moneyScreen._noAdsFullBanner.Require().Owner().ActiveSelf()) << "the banner shows while on sale";

    // A pending postponed tier upgrade, a relocation wait and an active offer with a no-ads part.
    constexpr int kStuff = 3;
    // The postponed upgrade has its full 600 s to run and two levels pending, so reaching stuffLvl
    // + 2 shortly after the purchase can only come from the wait being cut.
    shell::ModelStuffDelayedUpgrade& postponed = Game().StuffDelayedUpgrades.at(kStuff);
    postponed.UpgradeDuration = 600;
    postponed.UpgradeTimer = 600;
    postponed.PendingLevels = 2;
    const int stuffLvl = Game().Stuffs.at(kStuff).Lvl;
    // 500 of 600 s are left, so a timer of 0 after the purchase cannot have run out by itself.
    Game().CurrentRelocateDuration = 600;
    Game().CurrentRelocateTimer = 500;
    auto& offers = Service<features::DonateOffersService>();
    const features::ConfigDonateOffer* bundle = nullptr;
    for (const auto& offer : Donates().Offers())
        if (offer->DonateId.Val() == shell::EDonateId::Special5b) bundle = offer.get();
    ASSERT_NE(bundle, nullptr);
    // The offer may already be active in the fresh game, so it is created only when missing;
    // creating it blindly could make a second one.
    if (!offers.FindDesc(shell::EDonateId::Special5b)) offers.CreateOffer(*bundle);
    auto& rewards = Service<features::RewardsService>();
    // The bundle's gold while no-ads is not owned yet. The same call after the purchase must give
    // this plus kNoAdsFullGold.
    const int bundleGold = rewards.ExtractGold(bundle->Reward().get());
    auto& tasks = Service<features::TasksService>();
    ASSERT_TRUE(tasks.IsPossible(shell::ETaskType::AdPassiveBoost));

    ShowScreen(ScreenType::Of<UiNoAdsFullScreen>());
    auto& screen = Screen<UiNoAdsFullScreen>();
    // The two buttons sell two different products, one for each price. Both ids are checked first,
    // as the next line buys through the discounted one.
    ASSERT_EQ(screen._donateButtonDiscount.Require().Id(), shell::EDonateId::NoAdsFullNew);
    ASSERT_EQ(screen._donateButtonFull.Require().Id(), shell::EDonateId::NoAdsFullNoDiscountNew);
    screen._donateButtonDiscount.Require().OnClick().Invoke();
    // The answer comes through the simulated store and not within the click, so ownership is
    // waited for.
    ASSERT_TRUE(StepUntil([&] { return NoAds().IsPurchased(); }, 600));
    Step(5);
    EXPECT_EQ(counts.purchased, 1);
    EXPECT_EQ(Shown(), ScreenType::Of<UiNoAdsFullScreen>()) << "left open until closed";
    EXPECT_FALSE(pacing.AreAdsEnabled()) << "no interstitial at the next trigger screen";
    auto& boosts = Service<features::AdBoostsService>();
    EXPECT_TRUE(boosts.IsPassiveBoostGoing());
    EXPECT_TRUE(boosts.IsTapBoostGoing());
    EXPECT_FALSE(moneyScreen._noAdsFullBanner.Require().Owner().ActiveSelf());
    EXPECT_TRUE(moneyScreen._noAdsSwitcher.Require().IsNoAdsState()) << "take it without a video";
    EXPECT_EQ(Game().StuffDelayedUpgrades.at(kStuff).UpgradeTimer, 0) << "due at once";
    // A timer at 0 only makes the upgrade due. The levels are added by a later tick, hence the
    // wait.
    EXPECT_TRUE(StepUntil([&] { return Game().Stuffs.at(kStuff).Lvl == stuffLvl + 2; }, 120)) << "applied at its next tick";
    EXPECT_EQ(Game().CurrentRelocateTimer, 0) << "the relocation wait ended";
    // With both boosts running for good, tasks that ask for watching their ads could not be
    // fulfilled and must no longer be given out.
    EXPECT_FALSE(tasks.IsPossible(shell::ETaskType::AdPassiveBoost));
    EXPECT_FALSE(tasks.IsPossible(shell::ETaskType::AdTapBoost));
    EXPECT_EQ(rewards.ExtractGold(bundle->Reward().get()), bundleGold + features::DonateOffersService::kNoAdsFullGold)
        << "the offer's no-ads part became gold";
    CloseAnyScreen();

    // The offer pays that gold.
    const int goldBefore = Service<features::GoldService>().Gold();
    // The bundle's answer goes straight to the payments manager. It holds the no-ads product as
    // well, but as that is owned already the player gets gold for it and no second purchase event.
    launch->startup->PaymentsManager()->PurchaseResultReceived(Answer("Special5b"));
    Step(3);
    // At least that much, since other sources may add gold during the same steps.
    EXPECT_GE(Service<features::GoldService>().Gold() - goldBefore, bundleGold + features::DonateOffersService::kNoAdsFullGold);
    EXPECT_EQ(counts.purchased, 1) << "owned once";

    // The boosts never end and nothing raises the purchase again, also after a start.
    PassSecs(4000);
    EXPECT_TRUE(boosts.IsPassiveBoostGoing());
    EXPECT_TRUE(boosts.IsTapBoostGoing());
    Relaunch();
    EXPECT_TRUE(Service<NoAdsFullService>().IsPurchased());
    EXPECT_TRUE(Game().IsNoAdsFullShown);
    PassSecs(4000);
    // Zero for the new launch: an owned product read from the save must not be announced as a new
    // purchase.
    EXPECT_EQ(counts.purchased, 0);
    EXPECT_EQ(counts.priceChanged, 0) << "the offer stays idle";
    EXPECT_NE(Shown(), ScreenType::Of<UiNoAdsFullScreen>());
}

TEST_F(NoAdsSceneTest, EachStoreAnswerOwnsTheProductOnlyWhenItIsPaidFor) {
    struct Case {
        const char* name;
        platform::StorePurchaseScript script;
        // Whether the product is owned in the end, which also decides if one purchase event or
        // none is expected.
        bool owned;
    };
    const Case cases[] = {
        {"cancelled", platform::StorePurchaseScript::Cancel(), false},
        {"failed", platform::StorePurchaseScript::Fail(), false},
        {"a success after the screen closed", platform::StorePurchaseScript::Succeed().After(120), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and store. With a shared one, a product owned in one case
        // would be in the save of the next.
        tapcast::testing::TempDir folder;
        platform::SimulatedStore store(platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json"));
        store.ScriptPurchase("NoAdsFullNew", c.script);
        counts = {};
        // The options are built here and not by Start, which has no way to give a folder.
        LaunchOptions options;
        options.store = &store;
        options.folder = folder.path();
        options.configure = [this](GameStartup& s) {
            RegisterAtLastFreeMainPlace(s.SystemsRegistry(), [this] { return std::make_unique<Recorder>(counts); });
        };
        Launch(std::move(options));
        NoAds().SetShown(true);
        ShowScreen(ScreenType::Of<UiNoAdsFullScreen>());
        Screen<UiNoAdsFullScreen>()._donateButtonDiscount.Require().OnClick().Invoke();
        Step(2);
        // The screen is closed before the delayed success arrives, so the purchase has to go
        // through without the screen that began it. The 300 steps leave room for the answer held
        // back by After(120).
        CloseAnyScreen();
        Step(300);
        EXPECT_EQ(NoAds().IsPurchased(), c.owned);
        EXPECT_EQ(counts.purchased, c.owned ? 1 : 0);
        // Ends the game inside the loop, while the store and folder it uses are still alive; both
        // are destroyed at the end of this pass.
        TearDown();
    }
}

TEST_F(NoAdsSceneTest, ARestoreOwnsItLikeAPurchaseAndASecondRaisesNothing) {
    platform::SimulatedStoreSettings settings;
    // The store reports the product as owned from the start, so it is restored without any button
    // being pressed.
    settings.ownedAtStart = {"NoAdsFullNew"};
    platform::SimulatedStore& store = MakeStore(settings);
    Start(&store);
    Step(60);
    EXPECT_TRUE(NoAds().IsPurchased());
    EXPECT_EQ(counts.purchased, 1);
    // The same product delivered once more: the flag is already set, and the count must stay at 1.
    store.DeliverRestoredItem("NoAdsFullNew");
    Step(60);
    EXPECT_EQ(counts.purchased, 1);
}

// A bundle holding the product grants it also while the product is not on sale; the offer
// itself stays off then.
TEST_F(NoAdsSceneTest, ABundleWithTheProductOwnsItAlsoWhileItIsNotOnSale) {
    Start();
    const features::ConfigDonatesProducts& products = *Context().Configs().DonatesProducts;
    features::DonateProduct bundle;
    ASSERT_TRUE(products.TryGetProduct(shell::EDonateId::Special5b, bundle));
    // The test rests on this content type, as the bundle grants no-ads only because its product is
    // marked as holding it.
    ASSERT_EQ(bundle.Product.IAPContentType, modules::IAPContentType::BundleWithNoAdsFull);
    // Both products are taken off sale in the loaded config. The game is then restarted and not
    // relaunched, because a new launch would load the shipped values again.
    Donates().UseNoAdsFull = false;
    Donates().UseNoAdsInter = false;
    Restart();
    counts = {};
    const float secsLeft = NoAds().SecsLeft();
    // Longer than either period, so a running rotation could not leave SecsLeft unchanged.
    PassSecs(4000);
    EXPECT_FLOAT_EQ(NoAds().SecsLeft(), secsLeft) << "no periods while off";
    EXPECT_NE(Shown(), ScreenType::Of<UiNoAdsFullScreen>());
    launch->startup->PaymentsManager()->PurchaseResultReceived(Answer("Special5b"));
    Step(3);
    EXPECT_TRUE(NoAds().IsPurchased());
    EXPECT_EQ(counts.purchased, 1);
    EXPECT_FALSE(Service<features::AdsIntersService>().AreAdsEnabled());
}

TEST_F(NoAdsSceneTest, TheNoInterstitialsProductIsOfferedByThePacingAndStopsInterstitialsOnceBought) {
    Start(&MakeStore(), true);
    auto& noInter = Service<features::NoAdsInterService>();
    ASSERT_TRUE(noInter.IsAvailable());
    // The interval of 3 is what the loop below relies on in shown % 3.
    ASSERT_EQ(Donates().NoAdsInterCountToShowBanner, 3);
    // With no interstitials needed for the icon, it is expected from the first one on.
    Donates().NoAdsInterCountToShowIcon = 0;
    NoAds().SetShown(true);
    const ScreenType tasks = ScreenType::Of<features::UiTasksScreen>();
    ASSERT_TRUE(features::AdsIntersSystem::IsTriggerScreen(tasks));
    const ScreenType noInterScreen = ScreenType::Of<UiNoAdsInterScreen>();
    // Puts both clocks well into the game. Together with LastAdGameTime set to 0 before each show,
    // the last ad then seems long past and the pacing lets the next one through.
    Game().GameSecsFromGameStart = 1000;
    Game().RealSecsFromGameStart = 1000;
    // Each pass must bring exactly one interstitial. Passes 3 and 6 end with the offer's screen,
    // and 1, 2, 4 and 5 with the icon in the right column; the two never show together.
    for (int shown = 1; shown <= 6; ++shown) {
        SCOPED_TRACE(shown);
        Game().LastAdGameTime = 0;
        Step(5);
        ShowScreen(tasks);
        CloseAnyScreen();
        ASSERT_EQ(counts.interstitials, shown);
        const bool screenDue = shown % 3 == 0;
        EXPECT_EQ(Shown() == noInterScreen, screenDue);
        EXPECT_EQ(RightColumn().IsShown(shell::EIconId::DonateNoAdsInter), !screenDue) << "hidden when the screen shows";
        // Closes the offer's screen on passes 3 and 6, so that the next pass can open the tasks
        // screen.
        CloseAnyScreen();
    }
    // A tap on the icon opens the screen.
    Game().LastAdGameTime = 0;
    // The sixth pass ended with the screen and without the icon, so a seventh interstitial is
    // needed: 7 % 3 = 1 brings the icon back.
    Step(5);
    ShowScreen(tasks);
    CloseAnyScreen();
    ASSERT_TRUE(RightColumn().IsShown(shell::EIconId::DonateNoAdsInter));
    Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::DonateNoAdsInter;
    Step(3);
    ASSERT_EQ(Shown(), noInterScreen);
    EXPECT_FALSE(RightColumn().IsShown(shell::EIconId::DonateNoAdsInter));
    auto& screen = Screen<UiNoAdsInterScreen>();
    ASSERT_EQ(screen._donateButton.Require().Id(), shell::EDonateId::NoAdsInterNew);
    screen._donateButton.Require().OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return noInter.IsPurchased(); }, 600));
    CloseAnyScreen();
    // Taken after the purchase, so that the three further tries, set up just like the earlier
    // passes, must leave the number as it is.
    const int before = counts.interstitials;
    for (int i = 0; i < 3; ++i) {
        Game().LastAdGameTime = 0;
        Step(5);
        ShowScreen(tasks);
        CloseAnyScreen();
    }
    EXPECT_EQ(counts.interstitials, before) << "no interstitial once owned";
    EXPECT_FALSE(NoAds().IsPurchased()) << "rewarded videos stay";

    // Started without a store or the filling network: the ownership must come from the save alone.
    Relaunch();
    EXPECT_TRUE(Service<features::NoAdsInterService>().IsPurchased());
}

// The owned flags, the current period and whether the screen has shown come back from the
// save as they were left.
TEST_F(NoAdsSceneTest, TheFlagsAndThePeriodOutliveAQuit) {
    Start();
    // Goes 100 s past the discount's end, which is well inside the 600 s full-price period, so the
    // rotation does not come round to the discount again.
    PassSecs(NoAds().SecsLeft() + 100);  // into a full-price period
    ASSERT_FALSE(NoAds().IsDiscountPrice());
    NoAds().SetShown(true);
    Game().IsNoAdsInterPurchased = true;
    const float secsLeft = NoAds().SecsLeft();
    Relaunch();
    EXPECT_FALSE(NoAds().IsDiscountPrice());
    // The saved time may only shrink. A value above it would mean that the period had been started
    // anew by the launch.
    EXPECT_LE(NoAds().SecsLeft(), secsLeft);
    EXPECT_GT(NoAds().SecsLeft(), secsLeft - 30) << "only the launch's own seconds are gone";
    EXPECT_TRUE(NoAds().IsShown());
    EXPECT_TRUE(Service<features::NoAdsInterService>().IsPurchased());
    EXPECT_FALSE(NoAds().IsPurchased());
    // A fresh game counts one change when it opens its first period; a restored one must count
    // none.
    EXPECT_EQ(counts.priceChanged, 0) << "the period goes on";
}

// The two buy buttons of the no-ads screen agree: the discounted product costs the full one
// less the shipped discount, to the cent, in the store's fallback prices and its catalogue.
TEST_F(NoAdsSceneTest, TheDiscountedPriceIsTheFullPriceLessTheShippedDiscount) {
    Start();
    const features::ConfigDonatesProducts& products = *Context().Configs().DonatesProducts;
    double discounted = 0;
    double full = 0;
    ASSERT_TRUE(products.TryGetFallbackPriceUsd(shell::EDonateId::NoAdsFullNew, discounted));
    ASSERT_TRUE(products.TryGetFallbackPriceUsd(shell::EDonateId::NoAdsFullNoDiscountNew, full));
    // For instance, with a discount of 0.4 and a full price of 10.00 the other must lie within
    // 0.01 of 6.00. The cent allows for prices rounded to whole cents.
    EXPECT_NEAR(discounted, (1 - Donates().NoAdsFullDiscount) * full, 0.01);
    // And in every currency of the store's catalogue.
    const platform::StoreCatalog catalog = platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json");
    const platform::StoreProduct* discountedProduct = catalog.Find("NoAdsFullNew");
    const platform::StoreProduct* fullProduct = catalog.Find("NoAdsFullNoDiscountNew");
    ASSERT_NE(discountedProduct, nullptr);
    ASSERT_NE(fullProduct, nullptr);
    for (const std::string& currency : catalog.Currencies()) {
        SCOPED_TRACE(currency);
        // Both products need a price in the currency before the lines below dereference what find
        // returns, which would be invalid for a missing one.
        ASSERT_TRUE(discountedProduct->prices.contains(currency) && fullProduct->prices.contains(currency));
        EXPECT_NEAR(discountedProduct->prices.find(currency)->second.ToDouble(),
                    (1 - Donates().NoAdsFullDiscount) * fullProduct->prices.find(currency)->second.ToDouble(), 0.01);
    }
}

}  // namespace
}  // namespace tapcast::root::test
