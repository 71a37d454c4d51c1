// The progressive gold chain in the game's own Main group over the shipped data: the first
// video pays the first reward of the chain's area and starts the cooldown, the chain keeps its
// area, one reward a frame, an owner of no-ads-full taking the rewards without videos until
// the offer switches off for good, and the random offers putting the chain in place of the
// gold offer while it has rewards left.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/ad-progressive-gold/Commands/AdProgressiveGoldTakeRewardCmd.h"
#include "features/ad-progressive-gold/Configs/ConfigAdProgressive.h"
#include "features/ad-progressive-gold/Services/AdProgressiveService.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "framework/systems/Pool.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::AdProgressiveService;

// Filled by Recorder through a pointer and emptied in place by Start, so both lists hold what the
// present launch did, not an earlier one.
struct Seen {
    std::vector<int> paidGold;             // each chain reward applied, in order
    std::vector<shell::EOfferId> offered;  // each timed offer the generator put up
};

// Reads the pools as a system of the group and copies what it finds into Seen, so the test body
// can look at it after its steps are done.
class Recorder final : public plix::IPlixRunSystem {
public:
    explicit Recorder(Seen& seen) : _seen(&seen) {}
    void Run() override {
        // Two filters apply: the reward must come from the chain's ad and must be a
        // RewardGoldFixed. A chain reward of another kind is passed over silently and leaves no
        // entry in paidGold.
        for (const auto& e : _applied)
            if (e.SourceAdId == shell::EAdId::AdGoldProgressive)
                if (const auto* gold = dynamic_cast<const shell::RewardGoldFixed*>(e.Reward.get())) _seen->paidGold.push_back(gold->Amount);
        // Notes the command to create an offer, not an offer on show, so an id lands here as soon
        // as it is asked for.
        for (const auto& cmd : _created) _seen->offered.push_back(cmd.Id);
    }

private:
    plix::Pool<features::RewardAppliedEvent> _applied{this};
    plix::Pool<features::ShortOfferCreateCmd> _created{this};
    Seen* _seen;
};

class AdProgressiveGoldMainGroupTest : public ::testing::Test {
protected:
    // Builds a harness, or restarts over the last one's saved state when called again within a
    // test. The save callback edits the model after the saved state is loaded and before the game
    // starts, so its values win over the saved ones. The area is set on each call, whatever was
    // saved.
    void Start(int area, const std::function<void(shell::ModelGame&)>& save = {},
               const std::function<void(features::ConfigAdOffers&)>& tune = {}) {
        auto next = std::make_unique<IdleLoopHarness>();
        // The old harness must still be alive here, as its state is read out before the next line
        // replaces it.
        if (harness) next->UseModels(IdleLoopHarness::LoadText(harness->SaveText()));
        harness = std::move(next);
        seen = {};
        // A copy, so tuning leaves the original config object alone. It is shallow: AdProgressive
        // still points to the shared chain config, and a tune that edits the chain has to clone
        // that as well.
        auto offers = std::make_shared<features::ConfigAdOffers>(*H().Configs().AdOffers);
        if (tune) tune(*offers);
        H().Configs().AdOffers = offers;
        H().Game().Area = area;
        if (save) save(H().Game());
        RegisterAtLastFreeMainPlace(H().Systems(), [this] { return std::make_unique<Recorder>(seen); });
        H().Start();
    }
    IdleLoopHarness& H() { return *harness; }
    AdProgressiveService& Offer() { return H().Service<AdProgressiveService>(); }
    // Takes the expected amount from the config in use, so the tests hold no gold numbers of their
    // own. The cast to a reference throws if the reward is not a fixed gold one, and idx must lie
    // within the area's list.
    int Reward(int area, int idx) {
        return dynamic_cast<const shell::RewardGoldFixed&>(
                   *H().Configs().AdOffers->AdProgressive->RewardsOf(area).Rewards()[static_cast<std::size_t>(idx)]->GetInst())
            .Amount;
    }
    // Plays no ad: it posts the events a watched video would leave. All of them are added in one
    // callback, which is how a count of 2 puts two videos into the same frame.
    void Watch(int count = 1) {
        H().Add([count](plix::PlixSignalsContext& s) {
            for (int i = 0; i < count; ++i) s.Get<features::AdWatchedEvent>().Add().Id = shell::EAdId::AdGoldProgressive;
        });
        H().Step(2);
    }
    void Take() {
        H().Add([](plix::PlixSignalsContext& s) { s.Get<features::AdProgressiveGoldTakeRewardCmd>().Add(); });
        H().Step(2);
    }
    // Passes time through the offline event instead of stepping frames, so long cooldowns end at
    // once.
    void Away(float secs) {
        H().Add([secs](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs; });
        H().Step(2);
    }
    // The model gets the new area first because the event is sent with no area in it.
    void RelocateTo(int area) {
        H().Game().Area = area;
        H().Add([](plix::PlixSignalsContext& s) { s.Get<shell::AreaRelocatedEvent>().Add(); });
        H().Step();
    }

    std::unique_ptr<IdleLoopHarness> harness;
    Seen seen;
};

TEST_F(AdProgressiveGoldMainGroupTest, TheFirstVideoPaysTheAreasFirstRewardAndStartsTheFullCooldown) {
    Start(2);
    ASSERT_TRUE(Offer().IsActive());
    EXPECT_EQ(Offer().AreaOfRewards(), 2);
    H().Step(32);  // seconds gathered before the chain begins do not count against it
    Watch(2);      // two in a frame pay one
    EXPECT_EQ(seen.paidGold, (std::vector{Reward(2, 0)}));
    EXPECT_EQ(Offer().RewardsTakenCount(), 1);
    const float duration = static_cast<float>(H().Configs().AdOffers->AdProgressive->Duration);
    EXPECT_NEAR(Offer().SecsLeft(), duration, 2.0 / 32) << "at most the frame after it counts";

    // The second video pays index 1 of area 2's list, not a reward of area 3, although the game is
    // in area 3 by now.
    RelocateTo(3);
    Watch();
    EXPECT_EQ(seen.paidGold, (std::vector{Reward(2, 0), Reward(2, 1)})) << "the chain keeps its area";
    // A few frames have already run off the cooldown, so its full length is sure to cover what is
    // left.
    Away(duration);
    EXPECT_EQ(Offer().RewardsTakenCount(), 0) << "a new chain after the cooldown";
    EXPECT_EQ(Offer().AreaOfRewards(), 2) << "with the screen closed the area waits for a relocation";
    RelocateTo(4);
    EXPECT_EQ(Offer().AreaOfRewards(), 4);
}

TEST_F(AdProgressiveGoldMainGroupTest, AnOwnerTakesTheChainWithoutVideosAndTheOfferEndsForGood) {
    // Clones the chain config before cutting the lists, since the offers copy still shares it.
    // With three rewards a list, a test can use up the chain in a few takes.
    const auto threeRewards = [](features::ConfigAdOffers& offers) {
        auto chain = std::make_shared<features::ConfigAdProgressive>(*offers.AdProgressive);
        for (auto& area : chain->_areaRewards) area._rewards.resize(3);
        offers.AdProgressive = chain;
    };
    Start(0, [](shell::ModelGame& g) { g.IsNoAdsFullPurchased = true; }, threeRewards);
    ASSERT_FALSE(Offer().IsActive()) << "an owner without a chain under way";

    // One reward counts as taken, so the two takes below pay indexes 1 and 2 and finish the list
    // of three. The 600 seconds keep the cooldown from ending meanwhile, which would close the
    // offer for another reason.
    Start(0, [](shell::ModelGame& g) {
        g.IsNoAdsFullPurchased = true;
        g.AdProgressiveRewardUnlockedCount = 1;
        g.AdProgressiveRewardSecsLeft = 600;
    }, threeRewards);
    ASSERT_TRUE(Offer().IsActive()) << "bought mid-chain: the chain goes on";
    Take();
    EXPECT_TRUE(Offer().IsActive());
    Take();
    EXPECT_EQ(seen.paidGold, (std::vector{Reward(0, 1), Reward(0, 2)}));
    EXPECT_FALSE(Offer().IsActive()) << "the list used up";
    Take();
    EXPECT_EQ(seen.paidGold.size(), 2u) << "off: a take pays nothing";
    // No save callback here: ownership and chain progress come from the state the last launch
    // saved.
    Start(0, {}, threeRewards);
    EXPECT_FALSE(Offer().IsActive()) << "off at the next start too";

    Start(0, [](shell::ModelGame& g) {
        g.IsNoAdsFullPurchased = true;
        g.AdProgressiveRewardUnlockedCount = 1;
        g.AdProgressiveRewardSecsLeft = 600;
    }, threeRewards);
    // 700 seconds outlast the 600 left while two of the three rewards are still untaken, so here
    // it is time that ends the offer, not an empty list.
    Away(700);
    EXPECT_FALSE(Offer().IsActive()) << "the chain's cooldown ended for an owner";
    EXPECT_FLOAT_EQ(H().Game().AdProgressiveRewardSecsLeft, 0);
}

TEST_F(AdProgressiveGoldMainGroupTest, TheGeneratorPutsTheChainInPlaceOfTheGoldOfferWhileRewardsAreLeft) {
    // The pool does not list the chain's own id, so seeing that id offered means it took the place
    // of AdGold.
    Start(0, {}, [](features::ConfigAdOffers& offers) {
        offers.OffersPool = {{shell::EOfferId::AdGold, 1}, {shell::EOfferId::AdMoney, 1}};
    });
    // Gives the first gold offer of either kind, skipping AdMoney, or nullopt while none has come.
    // It reads seen.offered afresh on each call, so it can serve as the wait condition.
    const auto goldKind = [&]() -> std::optional<shell::EOfferId> {
        for (const shell::EOfferId id : seen.offered)
            if (id == shell::EOfferId::AdGold || id == shell::EOfferId::AdGoldProgressive) return id;
        return std::nullopt;
    };
    ASSERT_TRUE(H().StepUntil([&] { return goldKind().has_value(); }, 600));
    EXPECT_EQ(goldKind(), shell::EOfferId::AdGoldProgressive);

    // A count equal to the list's length leaves no reward to take, and the long cooldown stops a
    // new chain from beginning during the wait.
    H().Game().AdProgressiveRewardUnlockedCount = Offer().RewardsCount();
    H().Game().AdProgressiveRewardSecsLeft = 10000;
    // Without this the earlier chain offer would still be found and the wait would end at once.
    seen.offered.clear();
    ASSERT_TRUE(H().StepUntil([&] { return goldKind().has_value(); }, 600));
    EXPECT_EQ(goldKind(), shell::EOfferId::AdGold) << "the chain used up";
}

}  // namespace
}  // namespace tapcast::root::test
