// The multi-reward video offer in the game's own Main group over the shipped data: when it
// starts, one unlock a frame and only when a video may be watched, takes paid once and the
// frame after, the two countdowns over time away, the paid refresh's price and payment, and
// the no-ads-full purchase unlocking all and ending the offer with its set.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/ad-multi-rv/Commands/AdMultiRvPurchaseRefreshRewardsCmd.h"
#include "features/ad-multi-rv/Commands/AdMultiRvRewardTakeCmd.h"
#include "features/ad-multi-rv/Commands/AdMultiRvRewardUnlockCmd.h"
#include "features/ad-multi-rv/Configs/ConfigAdMultiRv.h"
#include "features/ad-multi-rv/Events/AdMultiRvAdReadyEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRefreshedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRewardUnlockedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvStartedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvStateChangedEvent.h"
#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvScreen.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "framework/systems/Pool.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::AdMultiRvService;
using shell::EAdMultiRvRewardState;
using shell::EAdMultiRvState;

// What the offer said since the test last cleared it.
struct Said {
    int started = 0, refreshed = 0, unlocked = 0, adReady = 0, stateChanged = 0, applied = 0;
};

// Adds up the offer's events frame by frame. It is registered at the last free place of the Main
// group so that it runs after the systems raising them, and it counts rather than flags, so a
// doubled event shows. Payments are filtered by ad id, which keeps other rewards out of the count.
class Recorder final : public plix::IPlixRunSystem {
public:
    // The pointer stays valid when a test clears the counts, since said = {} assigns to the same
    // object.
    explicit Recorder(Said& said) : _said(&said) {}
    void Run() override {
        _said->started += _started->Count();
        _said->refreshed += _refreshed->Count();
        _said->unlocked += _unlocked->Count();
        _said->adReady += _adReady->Count();
        _said->stateChanged += _stateChanged->Count();
        for (const auto& e : _applied)
            if (e.SourceAdId == shell::EAdId::AdMultiRv) ++_said->applied;
    }

private:
    plix::Pool<features::AdMultiRvStartedEvent> _started{this};
    plix::Pool<features::AdMultiRvRefreshedEvent> _refreshed{this};
    plix::Pool<features::AdMultiRvRewardUnlockedEvent> _unlocked{this};
    plix::Pool<features::AdMultiRvAdReadyEvent> _adReady{this};
    plix::Pool<features::AdMultiRvStateChangedEvent> _stateChanged{this};
    plix::Pool<features::RewardAppliedEvent> _applied{this};
    Said* _said;
};

class AdMultiRvMainGroupTest : public ::testing::Test {
protected:
    // The shipped offer, with `tune` applied to a copy of its configuration.
    // `area` < 0: a new launch over the last one's save.
    void Start(int area, const std::function<void(features::ConfigAdMultiRv&, features::ConfigAdOffers&)>& tune = {}) {
        // The new harness is built beside the old one because a relaunch still needs the old one's
        // save text; only the move below destroys the old game. References and pointers into it
        // must not be used after that.
        auto next = std::make_unique<IdleLoopHarness>();
        if (area < 0) next->UseModels(IdleLoopHarness::LoadText(harness->SaveText()));
        harness = std::move(next);
        said = {};
        // Both the offers config and the nested multi-reward config are copied, so tune changes
        // this launch only and leaves the shipped objects as they were. The tuned copy is linked
        // in before H().Start().
        auto offers = std::make_shared<features::ConfigAdOffers>(*H().Configs().AdOffers);
        auto multiRv = std::make_shared<features::ConfigAdMultiRv>(*offers->AdMultiRv);
        if (tune) tune(*multiRv, *offers);
        offers->AdMultiRv = multiRv;
        H().Configs().AdOffers = offers;
        // Set before the start because the offer may already be drawn while the group initialises,
        // as it is for a game saved in area 2.
        if (area >= 0) H().Game().Area = area;
        RegisterAtLastFreeMainPlace(H().Systems(), [this] { return std::make_unique<Recorder>(said); });
        H().Start();
    }
    AdMultiRvService& Offer() { return H().Service<AdMultiRvService>(); }
    shell::ModelAdMultiRv& Model() { return *H().Game().AdMultiRv; }
    template <class T>
    void Send(int count = 1) {
        // All count signals are added together, so they meet the systems in one frame; the tests
        // use this to check that duplicates act once.
        H().Add([count](plix::PlixSignalsContext& s) {
            for (int i = 0; i < count; ++i) s.Get<T>().Add();
        });
    }
    void Take(int idx, int count = 1) {
        H().Add([idx, count](plix::PlixSignalsContext& s) {
            for (int i = 0; i < count; ++i) s.Get<features::AdMultiRvRewardTakeCmd>().Add().RewardIdx = idx;
        });
    }
    // Only announces the seconds away. The frames stepped afterwards still take their own time off
    // the countdowns, hence the tolerances in the tests.
    void Away(float secs) {
        H().Add([secs](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs; });
    }
    void RelocateTo(int area) {
        // The area changes before the event is sent, so whoever handles the event already reads
        // the new one.
        H().Game().Area = area;
        Send<shell::AreaRelocatedEvent>();
    }
    void ShowScreen() {
        // Sends just the shown event with the screen's type, which is what the refresh price waits
        // for; no screen is opened.
        H().Add([](plix::PlixSignalsContext& s) {
            s.Get<shell::ScreenShownEvent>().Add().ScreenType = shell::ScreenType::Of<features::UiAdMultiRvScreen>();
        });
    }
    // Lists the row in index order, so one comparison covers every reward; it is empty while the
    // offer has not started.
    std::vector<EAdMultiRvRewardState> States() {
        std::vector<EAdMultiRvRewardState> states;
        for (int i = 0; i < Offer().RewardsCount(); ++i) states.push_back(Offer().GetRewardState(i));
        return states;
    }

    IdleLoopHarness& H() { return *harness; }

    std::unique_ptr<IdleLoopHarness> harness;
    Said said;
};

// A row reads from the left: unlocked rewards first, then the next one, ready or waiting for its
// video, then the locked rest.
constexpr auto kReady = EAdMultiRvRewardState::AdReady;
constexpr auto kLocked = EAdMultiRvRewardState::Locked;
constexpr auto kWait = EAdMultiRvRewardState::WaitAd;
constexpr auto kToTake = EAdMultiRvRewardState::ReadyToTake;

TEST_F(AdMultiRvMainGroupTest, BelowItsAreaTheOfferWaitsAndTheRelocationIntoItStartsItThatFrame) {
    Start(0);
    H().Step(10);
    EXPECT_EQ(Offer().State(), EAdMultiRvState::NotStarted);
    EXPECT_EQ(Offer().RewardsCount(), 0);
    RelocateTo(1);
    H().Step();
    EXPECT_EQ(said.started, 1);
    EXPECT_EQ(said.stateChanged, 1);
    EXPECT_EQ(Offer().State(), EAdMultiRvState::AdReady);
    // Only the first reward is open to a video; the others have to wait for their turn.
    EXPECT_EQ(States(), (std::vector{kReady, kLocked, kLocked, kLocked, kLocked}));
    EXPECT_FLOAT_EQ(Offer().RefreshCooldown(), 14400);
}

TEST_F(AdMultiRvMainGroupTest, ASavedOfferNotStartedInItsAreaStartsBeforeTheFirstFrame) {
    Start(2);
    // Checked before any step, so the draw cannot have happened in a frame. The start event must
    // nevertheless reach the recorder in the first frame.
    EXPECT_EQ(Offer().State(), EAdMultiRvState::AdReady) << "drawn at the group's init";
    H().Step();
    EXPECT_EQ(said.started, 1) << "live in the first frame";
    EXPECT_EQ(said.stateChanged, 1);
}

TEST_F(AdMultiRvMainGroupTest, OneUnlockAFrameOnlyWhileAVideoMayBeWatchedAndTakesPaidOnceTheFrameAfter) {
    Start(1);
    H().Step();
    Take(0);  // locked: nothing
    H().Step(2);
    EXPECT_EQ(said.applied, 0);
    Send<features::AdMultiRvRewardUnlockCmd>(2);
    H().Step();
    EXPECT_EQ(Offer().UnlockedRewardsCount(), 1) << "two in a frame unlock one";
    EXPECT_EQ(said.unlocked, 1);
    EXPECT_EQ(Offer().State(), EAdMultiRvState::AdCooldown);
    // Still the full 300 right after the unlock frame: that frame's time is not taken off the new
    // cooldown.
    EXPECT_FLOAT_EQ(Offer().AdCooldown(), 300);
    EXPECT_EQ(States(), (std::vector{kToTake, kWait, kLocked, kLocked, kLocked}));
    ASSERT_NE(dynamic_cast<const shell::IRewardFixed*>(Offer().GetReward(0)), nullptr) << "fixed at its unlock";
    Send<features::AdMultiRvRewardUnlockCmd>();
    H().Step();
    EXPECT_EQ(Offer().UnlockedRewardsCount(), 1) << "dropped during the cooldown";

    // Both takes arrive in one frame. The reward is marked taken at once, the payment follows a
    // frame later, and the three further frames leave room for a wrong second payment to show.
    Take(0, 2);
    H().Step();
    EXPECT_TRUE(Offer().IsRewardTaken(0));
    EXPECT_EQ(said.applied, 0) << "paid next frame";
    H().Step(3);
    EXPECT_EQ(said.applied, 1) << "two takes pay once";
    EXPECT_EQ(Offer().GetRewardState(0), EAdMultiRvRewardState::Taken);
}

// An ad cooldown of 0 (refused in the shipped data) must not lock the row until the refresh.
TEST_F(AdMultiRvMainGroupTest, AnUnlockWithNoCooldownMakesTheNextVideoReadyAtOnce) {
    Start(1, [](features::ConfigAdMultiRv& multiRv, features::ConfigAdOffers&) { multiRv.AdCooldown = 0; });
    H().Step();
    // Cleared so that the ad-ready count below belongs to the unlock alone.
    said = {};
    Send<features::AdMultiRvRewardUnlockCmd>();
    H().Step();
    EXPECT_EQ(Offer().State(), EAdMultiRvState::AdReady);
    EXPECT_EQ(said.adReady, 1);
    Send<features::AdMultiRvRewardUnlockCmd>();
    H().Step();
    EXPECT_EQ(Offer().UnlockedRewardsCount(), 2);
}

TEST_F(AdMultiRvMainGroupTest, TimeAwayCountsAgainstTheRefreshAndOnlyWithoutARefreshAgainstTheAdCooldown) {
    Start(1);
    Send<features::AdMultiRvRewardUnlockCmd>();
    H().Step();
    ASSERT_EQ(Offer().State(), EAdMultiRvState::AdCooldown);
    // Written straight into the model to shorten the wait: 900 - 500 leaves 400, so no refresh
    // comes, while the ad cooldown of 300 is used up by the same 500 seconds.
    Model().RefreshCooldown = 900;
    said = {};
    Away(500);
    H().Step(3);
    EXPECT_NEAR(Offer().RefreshCooldown(), 400, 0.5) << "and the frames' own time";
    EXPECT_EQ(said.refreshed, 0);
    EXPECT_EQ(said.adReady, 1) << "the same seconds end the ad cooldown";
    EXPECT_EQ(Offer().State(), EAdMultiRvState::AdReady);

    Send<features::AdMultiRvRewardUnlockCmd>();
    H().Step();
    ASSERT_EQ(Offer().UnlockedRewardsCount(), 2);
    // Now the 500 seconds exceed the 300 left, so the set is refreshed. The second unlock has
    // started another ad cooldown, which would also have run out; the refresh takes precedence and
    // no ad-ready event is raised.
    Model().RefreshCooldown = 300;
    said = {};
    Away(500);
    H().Step(3);
    EXPECT_EQ(said.refreshed, 1);
    EXPECT_EQ(said.adReady, 0) << "a refresh leaves the old set's cooldown alone";
    EXPECT_EQ(Offer().UnlockedRewardsCount(), 0);
    EXPECT_EQ(Offer().State(), EAdMultiRvState::AdReady);
    // The 200 seconds left over from the absence are not charged to the new set.
    EXPECT_FLOAT_EQ(Offer().RefreshCooldown(), 14400) << "a new set's full countdown, standing until an unlock";
    // Longer than the whole countdown of 14400, yet without effect, because nothing in the new set
    // has been unlocked.
    Away(20000);
    H().Step(3);
    EXPECT_FLOAT_EQ(Offer().RefreshCooldown(), 14400);
}

TEST_F(AdMultiRvMainGroupTest, ThePaidRefreshIsPricedWhenTheScreenShowsAndNeedsTheWholePrice) {
    struct Case {
        float mult;
        int price;
    };
    // With a base of 15, a multiplier of 2 gives 30, and 1.5 gives 22.5, which is charged as 22.
    for (const Case c : {Case{2, 30}, Case{1.5f, 22}}) {
        SCOPED_TRACE(c.mult);
        Start(1, [&c](features::ConfigAdMultiRv& multiRv, features::ConfigAdOffers& offers) {
            multiRv.RefreshCostMultiplier = c.mult;
            // Equal values in both places and in every area make the price independent of the area
            // and of any draw between them.
            for (auto& base : offers.GoldRewardBasePerArea) base = {15, 15};
        });
        H().Step();
        EXPECT_EQ(Offer().RefreshingRewardsGoldCost, 0) << "before the screen shows";
        ShowScreen();
        H().Step();
        EXPECT_EQ(Offer().RefreshingRewardsGoldCost, c.price);

        H().Game().Gold = c.price - 1;
        const auto drawn = Model().Rewards;
        // Reward 0 is unlocked first, so the take sent below could succeed on its own; that it
        // does not is due to the refresh command in the same frame.
        Send<features::AdMultiRvRewardUnlockCmd>();
        H().Step();
        said = {};
        Send<features::AdMultiRvPurchaseRefreshRewardsCmd>();
        Take(0);
        H().Step(2);
        EXPECT_EQ(said.refreshed, 0) << "one gold short";
        EXPECT_EQ(H().Game().Gold, c.price - 1);
        EXPECT_FALSE(Offer().IsRewardTaken(0)) << "the frame's take is dropped with it";
        H().Game().Gold = c.price;
        // The gold covers one refresh. The second command must neither draw another set nor take
        // the gold below zero.
        Send<features::AdMultiRvPurchaseRefreshRewardsCmd>(2);
        H().Step();
        EXPECT_EQ(said.refreshed, 1);
        EXPECT_EQ(H().Game().Gold, 0);
        EXPECT_EQ(Offer().UnlockedRewardsCount(), 0);
    }
}

TEST_F(AdMultiRvMainGroupTest, TheNoAdsPurchaseUnlocksAllAndEndsTheOfferWithItsSet) {
    const auto buy = [this] {
        // The purchase flag is set before the event, so the model already shows an owner when the
        // event is handled.
        H().Game().IsNoAdsFullPurchased = true;
        Send<features::NoAdsFullPurchasedEvent>();
    };
    Start(0);
    buy();
    H().Step();
    EXPECT_EQ(Offer().State(), EAdMultiRvState::Disabled) << "before it started";
    EXPECT_EQ(said.stateChanged, 0) << "silently";
    // The same relocation starts the offer in a game without the purchase; here it must stay
    // disabled.
    RelocateTo(1);
    H().Step();
    EXPECT_EQ(Offer().State(), EAdMultiRvState::Disabled);

    // A launch with an area of 0 or more loads no save, so the purchase made above is gone.
    Start(1);
    Send<features::AdMultiRvRewardUnlockCmd>();
    H().Step();
    ASSERT_EQ(Offer().State(), EAdMultiRvState::AdCooldown);
    said = {};
    buy();
    H().Step();
    EXPECT_EQ(Offer().State(), EAdMultiRvState::AllUnlocked);
    EXPECT_EQ(Offer().UnlockedRewardsCount(), Offer().RewardsCount());
    // The remaining rewards are opened together under one event, not one event for each reward.
    EXPECT_EQ(said.unlocked, 1);
    for (int i = 0; i < Offer().RewardsCount(); ++i)
        EXPECT_NE(dynamic_cast<const shell::IRewardFixed*>(Offer().GetReward(i)), nullptr) << i;
    // Cuts the wait for the refresh to 2 seconds, which the 96 frames below have to outlast. For
    // an owner the end of the countdown closes the offer and empties the set instead of drawing a
    // new one.
    Model().RefreshCooldown = 2;
    H().Step(32 * 3);
    EXPECT_EQ(Offer().State(), EAdMultiRvState::Disabled) << "ended with its set";
    EXPECT_TRUE(Model().Rewards.empty());
    EXPECT_TRUE(Model().RewardsTakenStatus.empty());
}

// A set drawn in area 3 keeps its subscriber scale after a relocation; an unlocked money
// reward keeps its amount in a new launch, and both countdowns go on over time away there.
TEST_F(AdMultiRvMainGroupTest, TheSaveKeepsTheDrawnScaleTheUnlockedAmountsAndBothCountdowns) {
    Start(3);
    // The configured set behind the drawn one, whose amounts are not yet scaled by area.
    const auto& set = H().Configs().AdOffers->AdMultiRv->RewardsSets()[static_cast<std::size_t>(Model().SetIdx)].Rewards();
    // -1 means not found; the loop keeps the first index of each kind, and the asserts after it
    // stop the test before a negative index is used.
    int subs = -1;
    int money = -1;
    for (int i = 0; i < Offer().RewardsCount(); ++i) {
        if (dynamic_cast<const shell::RewardSubsFixed*>(Offer().GetReward(i)) != nullptr && subs < 0) subs = i;
        if (dynamic_cast<const shell::RewardMoneyAd*>(Offer().GetReward(i)) != nullptr && money < 0) money = i;
    }
    ASSERT_GE(subs, 0) << "every shipped set holds a subscriber reward";
    ASSERT_GE(money, 0) << "and a money reward";
    // A cast to a reference throws on a wrong type, so a reward of another kind fails the test
    // instead of giving a bad amount.
    const float configured = dynamic_cast<const shell::RewardSubsFixed&>(*set[static_cast<std::size_t>(subs)]->GetInst()).Amount;
    const auto subsAmount = [&] { return dynamic_cast<const shell::RewardSubsFixed&>(*Offer().GetReward(subs)).Amount; };
    EXPECT_FLOAT_EQ(subsAmount(), configured * H().Configs().AdOffers->AdMultiRv->GetRewardSubsMult(3));
    RelocateTo(4);
    H().Step();
    // The game is in area 4 now, but the expected multiplier is still that of area 3, where the
    // set was drawn.
    EXPECT_FLOAT_EQ(subsAmount(), configured * H().Configs().AdOffers->AdMultiRv->GetRewardSubsMult(3)) << "scaled when drawn";

    for (int i = 0; i <= money; ++i) {
        // Each unlock starts an ad cooldown that would drop the next command, so the state is put
        // back by hand. Rewards open in order, one a frame: a money reward at index 2 takes three
        // rounds and leaves three unlocked.
        Model().State = EAdMultiRvState::AdReady;
        Send<features::AdMultiRvRewardUnlockCmd>();
        H().Step();
    }
    // Before the unlock this slot held a RewardMoneyAd; the unlock replaced it with a fixed
    // amount.
    const auto* fixed = dynamic_cast<const shell::RewardMoneyFixed*>(Offer().GetReward(money));
    ASSERT_NE(fixed, nullptr) << "fixed at its unlock";
    // The amount and both countdowns are copied out, because the relaunch below destroys the
    // harness that owns them.
    const float amount = fixed->Amount;
    EXPECT_GT(amount, 0);
    const float refresh = Offer().RefreshCooldown();
    const float ad = Offer().AdCooldown();
    // The absence below lasts 100 seconds; a shorter cooldown would end during it and leave
    // nothing to compare.
    ASSERT_GT(ad, 100);

    Start(-1);
    ASSERT_EQ(Offer().UnlockedRewardsCount(), money + 1);
    const auto* kept = dynamic_cast<const shell::RewardMoneyFixed*>(Offer().GetReward(money));
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->Amount, amount) << "the unlock moment's amount";
    Away(100);
    H().Step(3);
    // The tolerance of 1 leaves room for the time of the frames stepped around the absence.
    EXPECT_NEAR(Offer().RefreshCooldown(), refresh - 100, 1);
    EXPECT_NEAR(Offer().AdCooldown(), ad - 100, 1);
}

}  // namespace
}  // namespace tapcast::root::test
