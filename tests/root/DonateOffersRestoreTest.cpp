// Saved purchase offers over the game's own scene and shipped data: a start takes up the
// records it can and drops, with a warning each, those it cannot, and an owner of the no-ads
// product finds gold in place of its part of the shipped offers.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "framework/saves/PlixSaver.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/ESystemsGroupId.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/prefs/Preferences.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

using features::DonateOfferDesc;
using features::DonateOffersService;
using shell::EDonateId;
using shell::EDonateOfferState;
using shell::EOfferId;
using shell::ModelDonateOffer;

// Plants hand-made offer records in one launch, lets a second launch over the same directory take
// them up, then reads the second one's save directly with a PlixSaver. Record builds one entry and
// takes the product as a SafeEnum, so that a name outside EDonateId can be stored too. The list
// called kept is the yardstick throughout: it is part of the input, the expected result of loading
// and the base for the final comparison. Both launches must pause to write their save and be gone
// before the next reader opens the directory.
ModelDonateOffer Record(EOfferId kind, plix::SafeEnum<EDonateId> id, EDonateOfferState state, int token, float secs) {
    ModelDonateOffer r;
    r.OfferId = kind;
    r.DonateId = std::move(id);
    r.State = state;
    r.TriggerToken = token;
    r.SecsLeft = secs;
    return r;
}

TEST(DonateOffersRestoreTest, AStartKeepsTheOffersItCanTakeUpAndAnOwnerOfNoAdsGetsGold) {
    // Three kinds in three states with distinct tokens, so a mix-up between records would show.
    // The order matters, as the loaded list is compared in sequence. The waiting offer has no time
    // running, hence its 0 seconds.
    const std::vector<ModelDonateOffer> kept = {
        Record(EOfferId::DonateSpecial, plix::SafeEnum(EDonateId::Special1), EDonateOfferState::Going, 3, 500),
        Record(EOfferId::DonateMoney, plix::SafeEnum(EDonateId::Money1A), EDonateOfferState::WaitTrigger, 1, 0),
        Record(EOfferId::DonateWelcome, plix::SafeEnum(EDonateId::Welcome), EDonateOfferState::Delay, 2, 40.5f),
    };
    tapcast::testing::TempDir dir;
    {
        ShippedLaunch run(dir.path());
        StartupLaunch& first = run.launch;
        ASSERT_TRUE(Started(first));
        shell::ModelGame& game = *first.startup->Context().Models().Game;
        // No frame has been stepped, so the first fill is still due and the records planted below
        // do not compete with shipped offers.
        EXPECT_TRUE(first.startup->Context().Services().Get<DonateOffersService>().IsInitialFillRequired());
        std::vector<ModelDonateOffer> saved = kept;
        // Placed second, between two good records, so dropping it must neither stop the loading
        // nor disturb the order of the rest.
        saved.insert(saved.begin() + 1,
                     Record(EOfferId::DonateSpecial, plix::SafeEnum(EDonateId::Special9b), EDonateOfferState::Going, 4, 9));
        // Comes after the good Money1A record with another state and token. The first record wins,
        // so WaitTrigger with token 1 must survive, not Going with token 5.
        saved.push_back(Record(EOfferId::DonateMoney, plix::SafeEnum(EDonateId::Money1A), EDonateOfferState::Going, 5, 7));
        saved.push_back(Record(EOfferId::DonateMoney, plix::SafeEnum<EDonateId>::FromString("RetiredPack"),
                               EDonateOfferState::Going, 6, 7));
        // The product exists, but under another kind of offer, so the pair of kind and product is
        // what fails.
        saved.push_back(Record(EOfferId::DonateMoney, plix::SafeEnum(EDonateId::Special1a), EDonateOfferState::Going, 7, 7));
        game.DonateOffers = saved;
        game.IsNoAdsFullPurchased = true;
        // The pause writes the save, so the model has to be complete by now.
        first.host.Pause(true);
    }
    {
        Troubles troubles;
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        EXPECT_EQ(context.Plix().Groups().ActiveGroupId(), shell::ESystemsGroupId::Main);
        const DonateOffersService& offers = context.Services().Get<DonateOffersService>();
        // A saved list counts as filled; otherwise the shipped offers would be added to the three
        // kept ones.
        EXPECT_FALSE(offers.IsInitialFillRequired());
        EXPECT_EQ(offers.ActiveOffers(), (std::vector<DonateOfferDesc>{{EOfferId::DonateSpecial, EDonateId::Special1},
                                                                        {EOfferId::DonateMoney, EDonateId::Money1A},
                                                                        {EOfferId::DonateWelcome, EDonateId::Welcome}}));
        // Full records are compared before any frame is stepped, while the seconds still equal the
        // planted ones.
        EXPECT_EQ(*context.Models().Game->DonateOffers, kept);
        // Seven records were saved and three are kept, which leaves four; the next checks tie each
        // to its own reason.
        EXPECT_EQ(launch.LoggedCount("dropped"), 4);
        EXPECT_TRUE(launch.Logged("saved offer of Special9b dropped: no offer sells it any more"));
        EXPECT_TRUE(launch.Logged("saved offer of \"RetiredPack\" dropped: no such product"));
        EXPECT_TRUE(launch.Logged("saved offer DonateMoney-Money1A dropped: a second record of Money1A"));
        EXPECT_TRUE(launch.Logged("saved offer DonateMoney-Special1a dropped: Special1a is sold by a DonateSpecial offer"));

        // The shipped no-ads-full offer grants gold for that part to an owner, nothing shown yet.
        std::shared_ptr<shell::RewardBase> reward;
        ASSERT_TRUE(context.Configs().Donates->TryGetReward(EDonateId::Special5b, reward));
        auto* combined = dynamic_cast<shell::RewardCombined*>(reward.get());
        ASSERT_NE(combined, nullptr);
        const auto& parts = combined->Nesteds();
        // Must hold before parts[2] is read. The count also shows that the gold takes the place of
        // a part and is not added to them.
        ASSERT_EQ(parts.size(), 3u);
        const auto* gold = dynamic_cast<const shell::RewardGoldFixed*>(parts[2].get());
        ASSERT_NE(gold, nullptr) << "the no-ads-full part is replaced";
        EXPECT_EQ(gold->Amount, DonateOffersService::kNoAdsFullGold);

        // Long enough for the timers to move, short enough that the delay of 40.5 seconds does not
        // run out and change its state.
        PlaySeconds(launch, 5);
        // The loader's own line for the name it keeps as stored is the only error.
        EXPECT_EQ(troubles.Of(launch),
                  std::vector<std::string>{
                      "[Error][DM_LOG:: Saves] stored EDonateId \"RetiredPack\" is no member; kept as stored and not used"});
        launch.host.Pause(true);
    }
    platform::Preferences prefs(dir / "prefs.json");
    // A saver of its own reads the files after the launch is gone, so the checks see what was
    // written and not what was in memory.
    plix::PlixSaver saver(dir.path().string(), prefs);
    std::unique_ptr<shell::ModelsContext> loaded;
    std::string log;
    saver.Load(loaded, log);
    ASSERT_TRUE(loaded) << log;
    ASSERT_TRUE(loaded->Game->DonateOffers.has_value());
    // The pause's save holds the three in their states under their tokens; the running and
    // delayed ones counted their seconds down while the game ran.
    const std::vector<ModelDonateOffer>& saved = *loaded->Game->DonateOffers;
    ASSERT_EQ(saved.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(kept[i].DonateId.ToString());
        EXPECT_EQ(saved[i].DonateId, kept[i].DonateId);
        EXPECT_EQ(saved[i].State, kept[i].State);
        EXPECT_EQ(saved[i].TriggerToken, kept[i].TriggerToken);
        // An offer with 500 seconds must now hold between 490 and 500, and the one with 40.5
        // between 30.5 and 40.5; the margin of 10 leaves room around the 5 seconds played. The
        // waiting offer is skipped, since its 0 could not go down.
        if (kept[i].SecsLeft > 0) {
            EXPECT_LT(saved[i].SecsLeft, kept[i].SecsLeft);
            EXPECT_GT(saved[i].SecsLeft, kept[i].SecsLeft - 10);
        }
    }
}

}  // namespace
}  // namespace tapcast::root::test
