// The offer icon and screen bases over a small fixture kind, with the life cycle, the screen
// manager and a left offers column: when icons come and go, what a tap opens, how a screen is
// opened, filled, timed and reported, and the last-chance screen's price and purchase.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/donate-offers-core/Commands/DonateOfferRemoveCmd.h"
#include "features/donate/Commands/DonateRequestCmd.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Label.h"
#include "tests/features/DonateOfferKindsWorld.h"
#include "tests/features/DonateOffersTestSupport.h"

namespace tapcast::features::test {
namespace {

using shell::EDonateOfferState;
using shell::EIconId;
using shell::ScreenType;

// Screens are compared by the names of these types, which also makes a failed check readable.
constexpr ScreenType kSpecialScreen = ScreenType::Of<FixtureSpecialScreen>();
constexpr ScreenType kMoneyScreen = ScreenType::Of<FixtureMoneyScreen>();
constexpr ScreenType kLastChance = ScreenType::Of<UiDonateOfferLastChanceScreen>();

// One saved offer as it would come back at load, which lets a test start in the middle of an
// offer's life instead of playing up to it.
shell::ModelDonateOffer Record(const DonateOfferDesc& desc, EDonateOfferState state, float secsLeft = 100) {
    shell::ModelDonateOffer r;
    r.OfferId = desc.OfferId;
    r.DonateId = desc.DonateId;
    // Gives each product a token of its own, so that two records in one save do not share one.
    r.TriggerToken = 100 + static_cast<int>(desc.DonateId);
    r.State = state;
    r.SecsLeft = secsLeft;
    return r;
}

// The worlds take the save by address, so each test keeps it in a local declared before its world.
shell::ModelGame SavedWith(std::vector<shell::ModelDonateOffer> records) {
    shell::ModelGame game;
    game.DonateOffers = std::move(records);
    return game;
}

// Builds the step that a frame will run: one remove command for each offer, in the given order.
// The list is captured by value because the step runs later, when the argument is gone.
TriggersWorld::Produce Remove(std::vector<DonateOfferDesc> descs) {
    return [descs](plix::PlixSignalsContext& s) {
        for (const DonateOfferDesc& d : descs) s.Get<DonateOfferRemoveCmd>().Add().Desc = d;
    };
}

// Asks for a screen straight through the signals, as a feature would, with no offer behind it.
TriggersWorld::Produce ShowScreen(ScreenType type) {
    return [type](plix::PlixSignalsContext& s) { s.Get<shell::ScreenShowCmd>().Add().ScreenType = type; };
}

// Fires the click only; the screen it asks for comes in the frames that follow.
void TapIcon(DonateOfferKindsWorld& w, EIconId id) { w.Icon(id)._button.Require().OnClick().Invoke(); }

bool Contains(const std::vector<DonateOfferDesc>& list, const DonateOfferDesc& d) {
    return std::find(list.begin(), list.end(), d) != list.end();
}

// Frames until every offer of the config waits for its first show, nothing shown meanwhile.
void UntilAllWaiting(DonateOfferKindsWorld& w) {
    w.Frame(ShowScreen(kLastChance));  // holds the offer screens back
    // A failed ASSERT returns from this helper only, which is why it returns void; the calling
    // test goes on.
    ASSERT_TRUE(w.FramesUntil([&] {
        for (const DonateOfferDesc& d : w.Offers().ActiveOffers())
            if (w.State(d) != EDonateOfferState::WaitFirstShown) return false;
        return true;
    }));
}

// Going and LastChance count as running and get an icon at once, while Delay and WaitFirstShown do
// not.
TEST(DonateOfferBasesTest, AtInitOnlyRunningOffersOfTheKindGetIcons) {
    const shell::ModelGame saved = SavedWith({Record(kSpecial1, EDonateOfferState::Delay),
                                              Record(kSpecial2, EDonateOfferState::Going, 50),
                                              Record(kSpecial3, EDonateOfferState::LastChance, 0),
                                              Record(kMoney1A, EDonateOfferState::WaitFirstShown),
                                              Record(kMoney1B, EDonateOfferState::Going, 3700)});
    DonateOfferKindsWorld w({.saved = &saved});
    EXPECT_EQ(w.specialIcons->ShownOffers(), (std::vector<DonateOfferDesc>{kSpecial2, kSpecial3}));
    EXPECT_EQ(w.moneyIcons->ShownOffers(), std::vector<DonateOfferDesc>{kMoney1B});
    // Icons are handed out in the order of the offers, not by number: Special2 is the first
    // running one and so takes the icon DonateSpecialA.
    EXPECT_TRUE(w.IsIconShown(EIconId::DonateSpecialA));
    EXPECT_TRUE(w.IsIconShown(EIconId::DonateSpecialB));
    EXPECT_TRUE(w.IsIconShown(EIconId::DonateMoneyA));
    EXPECT_FALSE(w.IsIconShown(EIconId::DonateMoneyB));
    EXPECT_EQ(w.IconTime(EIconId::DonateSpecialA), "00:50");
    // 3700 s is one hour, one minute and 40 seconds; below an hour only minutes and seconds are
    // shown.
    EXPECT_EQ(w.IconTime(EIconId::DonateMoneyA), "01:01:40") << "hours from 3600 s on";

    // With money offers on the special UI, the restored running money offer is the special
    // kind's: the money kind shows nothing.
    auto config = KindsConfig();
    // Money1B now goes to the special kind, whose two icons already belong to Special2 and
    // Special3. It asks for an icon and gets none, so the shown list stays as it was.
    config->UseSpecialOfferUIForDonateMoney = true;
    DonateOfferKindsWorld asSpecial({.config = config, .saved = &saved});
    EXPECT_TRUE(asSpecial.moneyIcons->ShownOffers().empty());
    EXPECT_EQ(asSpecial.specialIcons->ShownOffers(), (std::vector<DonateOfferDesc>{kSpecial2, kSpecial3}))
        << "the special pool of two is empty when the money offer's turn comes";
    EXPECT_TRUE(Contains(asSpecial.specialIcons->iconsAsked, kMoney1B));
}

// Only Money1B and Special3 on sale.
std::shared_ptr<ConfigDonates> TwoOffersConfig() {
    auto config = KindsConfig();
    // Picks by position in the fixture's list, so reordering that list changes which offers these
    // tests run on. Special3 stays first and Money1B second.
    config->_offers = {config->_offers[2], config->_offers[4]};
    return config;
}

TEST(DonateOfferBasesTest, AnOfferGetsItsIconAtItsFirstScreenShowAndOnlyOne) {
    auto config = TwoOffersConfig();
    // Drops Special3, leaving Money1B as the only offer that can come up.
    config->_offers.erase(config->_offers.begin());
    DonateOfferKindsWorld w({.config = config});
    w.Frame(ShowScreen(kLastChance));  // holds the offer screen back
    ASSERT_TRUE(w.FramesUntil([&] { return w.State(kMoney1B) == EDonateOfferState::WaitFirstShown; }));
    // Two more seconds of waiting, so an icon that merely came late would be seen.
    w.Frame({}, 2.0);
    EXPECT_TRUE(w.moneyIcons->ShownOffers().empty()) << "no icon while waiting for the first show";
    w.CloseScreen();
    ASSERT_TRUE(w.UntilShown(kMoney1B));
    EXPECT_EQ(w.Shown().Name(), kMoneyScreen.Name());
    EXPECT_EQ(w.moneyIcons->ShownOffers(), std::vector<DonateOfferDesc>{kMoney1B});
    EXPECT_TRUE(w.IsIconShown(EIconId::DonateMoneyA));
    // The first show is what moves the offer from waiting to running, and the icon comes with it.
    EXPECT_EQ(w.State(kMoney1B), EDonateOfferState::Going);

    // Shown again from its icon: no second icon.
    w.CloseScreen();
    w.Frame();
    TapIcon(w, EIconId::DonateMoneyA);
    ASSERT_TRUE(w.UntilShown(kMoney1B));
    // The list of requests still has one entry after two shows, so the second show did not even
    // ask for an icon.
    EXPECT_EQ(w.moneyIcons->iconsAsked, std::vector<DonateOfferDesc>{kMoney1B});
    EXPECT_EQ(w.moneyIcons->ShownOffers(), std::vector<DonateOfferDesc>{kMoney1B});
    EXPECT_FALSE(w.IsIconShown(EIconId::DonateMoneyB));
}

// The order inside a frame is what counts: the removals must take the offers off the icons before
// the timers run. Otherwise the refresh would ask for the time of an offer that is already gone.
TEST(DonateOfferBasesTest, TwoRemovalsInOneFrameHideBothIconsBeforeTheTimersRefresh) {
    const shell::ModelGame saved =
        SavedWith({Record(kSpecial1, EDonateOfferState::Going), Record(kSpecial2, EDonateOfferState::Going)});
    DonateOfferKindsWorld w({.saved = &saved});
    w.Frame();
    ASSERT_TRUE(w.IsIconShown(EIconId::DonateSpecialA));
    ASSERT_TRUE(w.IsIconShown(EIconId::DonateSpecialB));
    // A long frame: the refresh falls due in it, after both removals.
    ASSERT_NO_THROW(w.Frame(Remove({kSpecial1, kSpecial2}), 2.0));
    // The removals are reported in the order of the commands.
    EXPECT_EQ(w.removed, (std::vector<DonateOfferDesc>{kSpecial1, kSpecial2}));
    EXPECT_FALSE(w.IsIconShown(EIconId::DonateSpecialA));
    EXPECT_FALSE(w.IsIconShown(EIconId::DonateSpecialB));
    EXPECT_TRUE(w.specialIcons->ShownOffers().empty());
}

// The remaining time is set by hand to values far from the running countdown, so a change in the
// text can only come from a refresh.
TEST(DonateOfferBasesTest, IconTimersRefreshAtOnceThenOnceASecondAndNotWhilePaused) {
    const shell::ModelGame saved = SavedWith({Record(kSpecial1, EDonateOfferState::Going, 100)});
    DonateOfferKindsWorld w({.saved = &saved});
    EXPECT_EQ(w.IconTime(EIconId::DonateSpecialA), "01:40") << "timed when shown at init";
    // Set aside from the ticks, so each refresh is seen.
    w.Offers().SetSecsLeft(kSpecial1, 500);
    w.Frame();
    // 500 s is 8 minutes and 20 seconds. The first frame refreshes without waiting for a second to
    // pass.
    EXPECT_EQ(w.IconTime(EIconId::DonateSpecialA), "08:20") << "the first run refreshes at once";
    const double first = w.world.Now();
    w.Offers().SetSecsLeft(kSpecial1, 300);
    w.Frame({}, 0.25);
    // The offer already stands at 300 s, yet the text is the old one: a quarter of a second is too
    // soon for the next refresh.
    EXPECT_EQ(w.IconTime(EIconId::DonateSpecialA), "08:20");
    ASSERT_TRUE(w.FramesUntil([&] { return w.IconTime(EIconId::DonateSpecialA) != "08:20"; }, 40, 0.25));
    // The small tolerance allows for rounding in the sum of the frame times.
    EXPECT_GE(w.world.Now() - first, 1.0 - 1e-6);

    // Paused: frame time stands still, so nothing refreshes however long.
    const std::string before = w.IconTime(EIconId::DonateSpecialA);
    w.world.host.Pause(true);
    w.Offers().SetSecsLeft(kSpecial1, 30);
    // Ten frames of a second each would bring several refreshes if the pause did not stop the
    // frame time.
    for (int i = 0; i < 10; ++i) w.Frame({}, 1.0);
    EXPECT_EQ(w.IconTime(EIconId::DonateSpecialA), before);
    w.world.host.Pause(false);
    // After the pause the refreshes go on by themselves, with no new tap or show.
    ASSERT_TRUE(w.FramesUntil([&] { return w.IconTime(EIconId::DonateSpecialA) != before; }, 60));
}

// A tap on an icon is a wish of the player, so it may replace a screen of another kind, unlike an
// offer that comes up by itself. The kind's own screen is left alone, even when the tapped icon
// belongs to another offer.
TEST(DonateOfferBasesTest, ATapOpensTheKindsScreenOverAnotherButNotOverItsOwn) {
    const shell::ModelGame saved =
        SavedWith({Record(kSpecial1, EDonateOfferState::Going), Record(kSpecial2, EDonateOfferState::Going)});
    DonateOfferKindsWorld w({.saved = &saved});
    w.Frame(ShowScreen(kLastChance));
    w.Frame();
    ASSERT_EQ(w.Shown().Name(), kLastChance.Name());
    TapIcon(w, EIconId::DonateSpecialA);
    w.Frame();  // ordered in one frame, shown in the next
    w.Frame();
    ASSERT_EQ(w.Shown().Name(), kSpecialScreen.Name()) << "the tap replaces another screen";
    EXPECT_EQ(w.specialScreen->Desc, kSpecial1);
    EXPECT_EQ(w.shownEvents, std::vector<DonateOfferDesc>{kSpecial1});

    TapIcon(w, EIconId::DonateSpecialB);
    w.Frame();
    w.Frame();
    // Special2 was tapped, but the open screen goes on showing Special1 and is not filled a second
    // time.
    EXPECT_EQ(w.specialScreen->Desc, kSpecial1) << "its own screen stays as it is";
    EXPECT_EQ(w.specialScreen->fills, 1);

    // A tapped icon of another feature starts nothing here.
    w.Frame([](plix::PlixSignalsContext& s) { s.Get<ui::IconTappedEvent>().Add().Id = EIconId::DonateWelcome; });
    // The tapped icon belongs to no offer kind of this world, so no show command may follow.
    EXPECT_TRUE(w.showCmds.empty());
}

TEST(DonateOfferBasesTest, AnOfferWithoutAFreeIconGetsNothingUntilOneIsFree) {
    const shell::ModelGame saved =
        SavedWith({Record(kSpecial1, EDonateOfferState::Going, 40), Record(kSpecial2, EDonateOfferState::Going, 50),
                   Record(kSpecial3, EDonateOfferState::WaitFirstShown)});
    // Special1 and Special2 hold both icons of the kind before Special3 has its first show.
    DonateOfferKindsWorld w({.saved = &saved});
    ASSERT_TRUE(w.UntilShown(kSpecial3));
    EXPECT_EQ(w.specialIcons->ShownOffers(), (std::vector<DonateOfferDesc>{kSpecial1, kSpecial2}));
    // The request was made and found nothing free; the screen was shown all the same.
    EXPECT_TRUE(Contains(w.specialIcons->iconsAsked, kSpecial3));
    w.Frame({}, 1.5);
    // The two icons keep their own offers' countdowns (timed before the frame's tick).
    EXPECT_EQ(w.IconTime(EIconId::DonateSpecialA), "00:" + std::to_string(static_cast<int>(w.Offers().GetSecsLeft(kSpecial1)) + 1));
    EXPECT_EQ(w.IconTime(EIconId::DonateSpecialB), "00:" + std::to_string(static_cast<int>(w.Offers().GetSecsLeft(kSpecial2)) + 1));
    w.CloseScreen();

    // Its removal hides nothing.
    w.Frame(Remove({kSpecial3}));
    EXPECT_TRUE(w.IsIconShown(EIconId::DonateSpecialA));
    EXPECT_TRUE(w.IsIconShown(EIconId::DonateSpecialB));

    // Another offer that found none gets the icon freed, at its next screen show.
    const shell::ModelGame again = SavedWith({Record(kSpecial1, EDonateOfferState::Going, 40),
                                              Record(kSpecial2, EDonateOfferState::Going, 50),
                                              Record(kSpecial3, EDonateOfferState::Going, 60)});
    DonateOfferKindsWorld later({.saved = &again});
    // Three running offers for two icons: the last in order goes without.
    EXPECT_EQ(later.specialIcons->ShownOffers(), (std::vector<DonateOfferDesc>{kSpecial1, kSpecial2}));
    later.Frame(Remove({kSpecial1}));
    // The freed icon is not handed on at once; Special3 has to ask again, which it does when its
    // screen shows.
    EXPECT_FALSE(later.IsIconShown(EIconId::DonateSpecialA));
    EXPECT_TRUE(later.IsIconShown(EIconId::DonateSpecialB));
    later.Frame();
    TapIcon(later, EIconId::DonateSpecialB);  // its own icon: nothing for Special3 to tap
    // With no icon to tap, the test writes the show command itself. The screen learns its offer
    // from Data.Int, which carries the donate id.
    later.Frame([](plix::PlixSignalsContext& s) {
        shell::ScreenShowCmd& cmd = s.Get<shell::ScreenShowCmd>().Add();
        cmd.ScreenType = kSpecialScreen;
        cmd.Data.Int = static_cast<int>(kSpecial3.DonateId);
    });
    later.Frame();
    EXPECT_EQ(later.specialIcons->ShownOffers(), (std::vector<DonateOfferDesc>{kSpecial2, kSpecial3}));
    // Special3 now has the icon that belonged to Special1, while Special2 keeps its own.
    EXPECT_TRUE(later.IsIconShown(EIconId::DonateSpecialA));
}

TEST(DonateOfferBasesTest, AnOfferScreenOpensOnlyOverNothingAndReportsItsShowAndHide) {
    DonateOfferKindsWorld w({.config = TwoOffersConfig()});
    UntilAllWaiting(w);
    // The waiting offers go on asking in these frames and must be turned down each time, not just
    // once.
    for (int i = 0; i < 5; ++i) w.Frame();
    EXPECT_EQ(w.Shown().Name(), kLastChance.Name()) << "asked for every frame, never over another screen";
    EXPECT_EQ(w.moneyScreen->fills + w.specialScreen->fills, 0);
    w.CloseScreen();
    // Ready last, asked for first: Money1B.
    ASSERT_TRUE(w.UntilShown(kMoney1B));
    EXPECT_EQ(w.Shown().Name(), kMoneyScreen.Name());
    EXPECT_EQ(w.moneyScreen->Desc, kMoney1B);
    EXPECT_EQ(w.moneyScreen->fills, 1);
    ASSERT_EQ(w.moneyScreen->timerSecs.size(), 1u);
    EXPECT_FLOAT_EQ(w.moneyScreen->timerSecs.back(), 0) << "its running time starts later in the frame";
    // Timed once a second of frame time.
    for (int i = 0; i < 4; ++i) w.Frame({}, 0.5);
    // Four frames of half a second are two seconds, so two timings join the one made at the
    // opening.
    ASSERT_EQ(w.moneyScreen->timerSecs.size(), 3u);
    EXPECT_NEAR(w.moneyScreen->timerSecs[1], 29, 1);
    w.CloseScreen();
    // The report of the hide names the offer, not only its screen.
    EXPECT_EQ(w.hiddenEvents, std::vector<DonateOfferDesc>{kMoney1B});
    // The next waiting offer's turn, on the other kind's screen.
    ASSERT_TRUE(w.UntilShown(kSpecial3));
    EXPECT_EQ(w.Shown().Name(), kSpecialScreen.Name());
}

TEST(DonateOfferBasesTest, ABoughtOffersScreenCollectsItsRewardsThenHides) {
    const shell::ModelGame saved = SavedWith({Record(kSpecial1, EDonateOfferState::Going, 20)});
    DonateOfferKindsWorld w({.saved = &saved});
    TapIcon(w, EIconId::DonateSpecialA);
    ASSERT_TRUE(w.UntilShown(kSpecial1));
    // Remembers how often the screen was timed so far, to compare after the purchase.
    const std::size_t timed = w.specialScreen->timerSecs.size();
    // The reward arrives in a long frame: the removal comes before the timer falls due.
    w.Frame(
        [](plix::PlixSignalsContext& s) {
            // Two rewards in one frame: one from the purchase of Special1 and one from a task. The
            // second must not be collected by the offer's screen.
            RewardAppliedEvent& e = s.Get<RewardAppliedEvent>().Add();
            e.Source = shell::ESource::Donate;
            e.SourceOfferId = shell::EOfferId::DonateSpecial;
            e.SourceDonateId = shell::EDonateId::Special1;
            RewardAppliedEvent& other = s.Get<RewardAppliedEvent>().Add();
            other.Source = shell::ESource::Task;
        },
        2.0);
    EXPECT_EQ(w.removed, std::vector<DonateOfferDesc>{kSpecial1});
    ASSERT_EQ(w.specialScreens->collected.size(), 1u) << "the Donate reward only";
    // The rewards have to be collected while the screen is still up; the hide follows only
    // afterwards.
    EXPECT_TRUE(w.specialScreens->collected[0].screenShown) << "collected before the hide";
    EXPECT_EQ(w.specialScreens->collected[0].donateId, shell::EDonateId::Special1);
    EXPECT_EQ(w.specialScreen->timerSecs.size(), timed) << "no countdown for an offer that is gone";
    // The hide is ordered in the reward's frame and done in the next.
    w.Frame();
    EXPECT_TRUE(w.Shown().IsNull());
    EXPECT_EQ(w.hiddenEvents, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_FALSE(w.IsIconShown(EIconId::DonateSpecialA));
}

// The badge text is a localized pattern whose {VAL} is replaced by the percent number.
TEST(DonateOfferBasesTest, TheIconShowsItsDiscountAsWholePercents) {
    DonateOfferKindsWorld w;
    w.texts.SetEntry("en", "TextTable", "donate_offer_discount", "-{VAL}%");
    UiDonateOfferIcon& icon = w.Icon(EIconId::DonateSpecialC);
    platform::LocalizedTextComponent& badge = icon._discountLocalize.Require();
    badge.SetReference("TextTable", "donate_offer_discount");
    w.column->Show(EIconId::DonateSpecialC, false);  // texts follow while shown
    // 0.35f is slightly less than 0.35, about 0.34999999, so cutting off its hundredfold in double
    // precision would give 34. The whole percent needs rounding.
    for (const auto& [discount, text] : std::vector<std::pair<float, std::string>>{{0.35f, "-35%"}, {0.3f, "-30%"}, {0.5f, "-50%"}}) {
        icon.SetDiscount(discount);
        EXPECT_EQ(badge.Owner().GetComponent<platform::scene::Label>()->Text(), text) << discount;
    }
    icon.SetTime(65);
    // 65 s is one minute and five seconds, each padded to two digits.
    EXPECT_EQ(w.IconTime(EIconId::DonateSpecialC), "01:05");
}

// The last show of a timed-out offer closed: the last-chance screen sells its product at its
// full price.
TEST(DonateOfferBasesTest, TheLastChanceScreenSellsTheProductAtFullPrice) {
    // One run of the flow for each way it can go: bought, closed without buying, and switched off
    // in the config.
    struct Case {
        DonateOfferDesc desc;
        bool lastChanceOn;
        const char* price;
    };
    const Case cases[] = {{kSpecial1, true, "$4.99"},   // the store's price, not the discounted one
                          {kMoney1A, true, "$2.50"},    // not in the store: the fallback
                          {kSpecial1, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc.ToString() + (c.lastChanceOn ? " on" : " off"));
        auto config = KindsConfig();
        // Both offers used below get a discount, so a last-chance screen that still applied it
        // would show a lower price than expected.
        config->_offers[0]->Discount = 0.25f;
        config->_offers[3]->Discount = 0.25f;
        config->IsLastChanceOn = c.lastChanceOn;
        // The offer is restored with its time already run out, so the test need not wait for the
        // countdown.
        const shell::ModelGame saved = SavedWith({Record(c.desc, EDonateOfferState::LastChance, 0)});
        DonateOfferKindsWorld w({.config = config, .saved = &saved});
        if (!c.lastChanceOn) {
            // Removed at once; no last-chance screen.
            for (int i = 0; i < 5; ++i) w.Frame();
            // Switched off, the offer goes without its last show, and no screen opens at all.
            EXPECT_TRUE(w.Shown().IsNull());
            EXPECT_TRUE(w.lastChancePrice->Text().empty());
            continue;
        }
        // The order is fixed: the offer's own screen comes one last time, and only closing it
        // brings the last-chance screen, a frame later.
        ASSERT_TRUE(w.UntilShown(c.desc)) << "its last show";
        w.CloseScreen();
        w.Frame();
        ASSERT_EQ(w.Shown().Name(), kLastChance.Name());
        EXPECT_EQ(w.lastChancePrice->Text(), c.price);
        // This product takes the way out without a purchase; the other goes on to buy.
        if (c.desc == kMoney1A) {
            w.CloseScreen();
            EXPECT_TRUE(w.Shown().IsNull()) << "close hides it";
            continue;
        }
        // Its buy button asks for the purchase; the reward applied hides the screen.
        w.lastChance->_donateButton.Require().OnClick().Invoke();
        ASSERT_EQ(w.world.Signals().Get<DonateRequestCmd>().Count(), 1);
        EXPECT_EQ(w.world.Signals().Get<DonateRequestCmd>().GetAny().Id, shell::EDonateId::Special1);
        // The test stands in for the purchase flow: it takes the request off the queue and reports
        // the reward in the same frame. The ids must match the offer on the screen.
        w.Frame([](plix::PlixSignalsContext& s) {
            s.Get<DonateRequestCmd>().CheckIsEmptyAndDelAll();
            RewardAppliedEvent& e = s.Get<RewardAppliedEvent>().Add();
            e.Source = shell::ESource::Donate;
            e.SourceOfferId = shell::EOfferId::DonateSpecial;
            e.SourceDonateId = shell::EDonateId::Special1;
        });
        // As with the offer screens, the hide needs one more frame to take effect.
        w.Frame();
        EXPECT_TRUE(w.Shown().IsNull());
    }
}

}  // namespace
}  // namespace tapcast::features::test
