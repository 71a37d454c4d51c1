// The purchase offers' state over a configuration built in code: keys, counting down,
// removal, the lookups of the configuration, and the no-ads parts of offer rewards turned
// into gold for an owner of a no-ads product.

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "features/donate/Services/DonateHelper.h"
#include "framework/saves/PlixSaver.h"
#include "game/shell/saves/SavesSetup.h"
#include "platform/prefs/Preferences.h"
#include "tests/features/DonateOffersTestSupport.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::features::test {
namespace {

using shell::EDonateOfferState;
using shell::ERewardType;
using shell::ModelDonateOffer;

// The parts of a combined reward as (kind, gold) pairs; gold 0 for a kind without it.
std::vector<std::pair<ERewardType, int>> Parts(const RewardPtr& reward) {
    std::vector<std::pair<ERewardType, int>> parts;
    // A null reward and a reward that is not combined both give an empty list, so comparing two
    // Parts results proves something only when at least one is known to have entries.
    auto* combined = dynamic_cast<shell::RewardCombined*>(reward.get());
    if (combined == nullptr) return parts;
    for (const auto& nested : combined->Nesteds()) {
        // Only RewardGoldFixed carries an amount here. A nested combined reward is one pair with
        // gold 0, because its own parts are not walked.
        const auto* gold = dynamic_cast<const shell::RewardGoldFixed*>(nested.get());
        parts.emplace_back(nested->Type(), gold != nullptr ? gold->Amount : 0);
    }
    return parts;
}

// The key is the pair of kind and product, so the same product under two kinds makes two different
// keys. Code that looks offers up by key relies on both halves taking part in the comparison.
TEST(DonateOfferDescTest, KeysCompareHashAndReadAsKindAndProduct) {
    const DonateOfferDesc money{EOfferId::DonateMoney, EDonateId::Money1A};
    const DonateOfferDesc special{EOfferId::DonateSpecial, EDonateId::Money1A};
    EXPECT_EQ(money.ToString(), "DonateMoney-Money1A");
    EXPECT_EQ(money, (DonateOfferDesc{EOfferId::DonateMoney, EDonateId::Money1A}));
    EXPECT_NE(money, special);
    EXPECT_NE(money, (DonateOfferDesc{EOfferId::DonateMoney, EDonateId::Money1B}));
    // The repeated money entry collapses into the first, which needs the hash and the equality to
    // agree: three initialisers, two keys.
    const std::unordered_set<DonateOfferDesc> keys = {money, special, money};
    EXPECT_EQ(keys.size(), 2u);
}

TEST(DonateOffersServiceTest, TryPopSecsLeftEndsACountdownOnce) {
    struct Case {
        float left;
        float delta;
        float after;
        bool ends;
    };
    // A countdown ends only on the step from above zero to zero or below, and it then stops at
    // exactly 0: 2 - 5 gives 0, not -3. A value already at 0 or below is neither changed nor
    // reported, so 0 stays 0 and -2 stays -2, both returning false.
    const Case cases[] = {
        {3, 1, 2, false}, {1, 1, 0, true}, {0, 1, 0, false}, {2, 5, 0, true}, {-2, 1, -2, false},
    };
    OffersServiceWorld world;
    DonateOffersService& service = world.Start();
    // One offer serves every row, since SetSecsLeft overwrites whatever the row before it left
    // behind.
    const DonateOfferDesc desc = service.CreateOffer(world.Config().GetOfferByDonateId(EDonateId::Money1A));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << " - " << c.delta);
        service.SetSecsLeft(desc, c.left);
        EXPECT_EQ(service.TryPopSecsLeft(desc, c.delta), c.ends);
        EXPECT_EQ(service.GetSecsLeft(desc), c.after);
    }
    // Unlike in the table, nothing is set between the two calls: the first leaves 0 behind, and
    // that alone keeps the second from reporting the end again.
    service.SetSecsLeft(desc, 1);
    EXPECT_TRUE(service.TryPopSecsLeft(desc, 1));
    EXPECT_FALSE(service.TryPopSecsLeft(desc, 1)) << "an ended countdown does not end again";
}

TEST(DonateOffersServiceTest, CreatedOffersAreKeyedSavedAndRemovedOnce) {
    OffersServiceWorld world;
    tapcast::testing::TagLogLines log(plix::ELogTag::DonateOffer);
    DonateOffersService& service = world.Start();
    // This has to be asked before the first CreateOffer, because creating an offer brings the
    // saved list into being and so answers the question with false from then on.
    EXPECT_TRUE(service.IsInitialFillRequired());
    const DonateOfferDesc money = service.CreateOffer(world.Config().GetOfferByDonateId(EDonateId::Money1A));
    const DonateOfferDesc triple = service.CreateOffer(world.Config().GetOfferByDonateId(EDonateId::Triple1_All));
    EXPECT_FALSE(service.IsInitialFillRequired());
    EXPECT_EQ(service.ActiveOffers(), (std::vector<DonateOfferDesc>{money, triple}));
    ASSERT_EQ(world.Game().DonateOffers->size(), 2u);
    // The records follow creation order, so front() is the Money1A record here and in the token
    // check further down.
    EXPECT_EQ(world.Game().DonateOffers->front().State, EDonateOfferState::WaitTrigger);
    // A second creation of an active product throws and adds no record; the list compared at the
    // end holds the triple alone once Money1A is removed.
    EXPECT_THROW(service.CreateOffer(world.Config().GetOfferByDonateId(EDonateId::Money1A)), std::logic_error);

    service.SetState(money, EDonateOfferState::Going);
    service.SetTriggerToken(money, 7);
    EXPECT_EQ(service.GetState(money), EDonateOfferState::Going);
    EXPECT_EQ(world.Game().DonateOffers->front().TriggerToken, 7);

    // FindDesc searches by product alone and answers with the offer's own key. Triple1_B is sold
    // through the active triple, yet it finds nothing.
    EXPECT_FALSE(service.FindDesc(EDonateId::Triple1_B)) << "a track is no key";
    // Removal needs the kind to match as well as the product, and a mismatch returns false and
    // leaves the active offer untouched.
    EXPECT_FALSE(service.TryRemoveOffer({EOfferId::DonateSpecial, EDonateId::Money1A})) << "active under another kind";
    EXPECT_TRUE(service.IsActive(money));
    EXPECT_TRUE(service.TryRemoveOffer(money));
    EXPECT_FALSE(service.TryRemoveOffer(money));
    EXPECT_FALSE(service.IsActive(money));
    EXPECT_FALSE(service.FindDesc(EDonateId::Money1A));
    // The configuration can still be reached by key after removal, unlike the state. Comparing
    // addresses shows that the service hands out the configuration's own object and not a copy.
    EXPECT_EQ(&service.GetConfig(money), &world.Config().GetOfferByDonateId(EDonateId::Money1A));
    EXPECT_EQ(service.ActiveOffers(), std::vector<DonateOfferDesc>{triple});
    EXPECT_EQ(world.Game().DonateOffers->size(), 1u);
    EXPECT_THROW(service.GetState(money), std::out_of_range) << "keyed operations need an active key";
    EXPECT_THROW(service.SetSecsLeft(money, 1), std::out_of_range);
    EXPECT_THROW(service.TryPopSecsLeft(money, 1), std::out_of_range);

    // The comparison is exact, so it also states what stays silent at this level: setting a token,
    // a refused removal, a refused creation and the lookups that throw.
    EXPECT_EQ(log.Lines(plix::ELogType::Verbose),
              (std::vector<std::string>{"DonateMoney-Money1A created", "DonateTriple-Triple1_All created",
                                        "DonateMoney-Money1A -> Going", "DonateMoney-Money1A removed"}));
}

TEST(ConfigDonatesLookupsTest, TryGetRewardFindsWhatBuyingAProductGrants) {
    const auto config = SmallDonatesConfig();
    const auto& triple = static_cast<const ConfigDonateOfferTriple&>(config->GetOfferByDonateId(EDonateId::Triple1_All));
    struct Case {
        EDonateId id;
        RewardPtr expected;  // null: a new reward of its own
        bool found;
    };
    // A triple can be found by its whole product and by a track, each with its own reward. The
    // last two rows are products this configuration does not hold, even though another ticket pack
    // is present.
    const Case cases[] = {
        {EDonateId::ShopGoldB, config->_shopGolds[0].Reward, true},
        {EDonateId::Money1A, config->GetOfferByDonateId(EDonateId::Money1A).Reward(), true},
        {EDonateId::Triple1_All, triple.Reward(), true},
        {EDonateId::Triple1_B, triple.RewardTrack2(), true},
        {EDonateId::AdSkipTicket_2, config->_shopAdSkipTickets[0].Reward, true},
        {EDonateId::AdSkipTicket_1, nullptr, false},
        {EDonateId::Special9, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plix::EnumToString(c.id));
        RewardPtr reward;
        EXPECT_EQ(config->TryGetReward(c.id, reward), c.found);
        // This compares pointers, so a hit must return the very reward held by the configuration.
        // The variable starts as null in each round, so a miss must also leave it null.
        EXPECT_EQ(reward, c.expected);
    }
    // The piggy product has no stored reward to compare with, so it is checked apart from the
    // table, by type and by asking twice.
    RewardPtr first;
    RewardPtr second;
    ASSERT_TRUE(config->TryGetReward(EDonateId::ShopPiggy, first));
    ASSERT_TRUE(config->TryGetReward(EDonateId::ShopPiggy, second));
    EXPECT_EQ(first->Type(), ERewardType::GoldPiggy);
    EXPECT_NE(first, second) << "a new piggy reward each call";

    // This lookup is narrower than TryGetReward, which does find a track: it matches only the
    // product of the offer itself and throws where TryGetReward returns false.
    EXPECT_THROW(config->GetOfferByDonateId(EDonateId::Triple1_A), std::out_of_range) << "tracks do not count";
    try {
        config->GetOfferByDonateId(EDonateId::Special9);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No offer with Special9 exists");
    }
    EXPECT_EQ(config->GetOffersForArea(0).size(), 2u);
    ASSERT_EQ(config->GetGlobalOffers().size(), 2u);
    EXPECT_EQ(config->GetGlobalOffers()[0]->DonateId, EDonateId::Welcome);
}

TEST(ConfigDonatesLookupsTest, AnAdSkipRewardCountsWholeOrOneLevelDeep) {
    auto config = std::make_shared<ConfigDonates>();
    // The four rewards are tickets alone, tickets as a direct part, tickets inside a part of a
    // part, and no tickets. The search checks the reward itself and then its direct parts, so it
    // stops one step short of the third.
    config->_offers = {
        Offer<ConfigDonateOfferSpecial>(EDonateId::Special1, 0, Tickets(3)),
        Offer<ConfigDonateOfferSpecial>(EDonateId::Special2, 0, Combined({Gold(1), Tickets(3)})),
        Offer<ConfigDonateOfferSpecial>(EDonateId::Special3, 0, Combined({Gold(1), Combined({Tickets(3)})})),
        Offer<ConfigDonateOfferSpecial>(EDonateId::Special4, 0, Gold(1)),
    };
    EXPECT_TRUE(config->HasAdSkipReward(EDonateId::Special1));
    EXPECT_TRUE(config->HasAdSkipReward(EDonateId::Special2));
    EXPECT_FALSE(config->HasAdSkipReward(EDonateId::Special3)) << "two levels deep is not looked at";
    EXPECT_FALSE(config->HasAdSkipReward(EDonateId::Special4));
}

TEST(ConfigDonateOfferTest, ARewardIsWrittenOnItsAssetAndNullIsRefused) {
    const auto config = SmallDonatesConfig();
    // The cast is unchecked and is valid only because Triple1_All is configured as a triple.
    auto& triple = static_cast<ConfigDonateOfferTriple&>(config->GetOfferByDonateId(EDonateId::Triple1_All));
    const RewardPtr gold = Gold(77);
    triple.SetRewardTrack3(gold);
    EXPECT_EQ(triple._rewardTrack3->GetInst(), gold) << "the asset itself holds it";
    // Round 0 stands for the whole reward and rounds 1 to 3 for the tracks. All four setters must
    // refuse null with the same text.
    for (int track = 0; track <= 3; ++track) {
        try {
            if (track == 0) triple.SetReward(nullptr);
            else triple.SetRewardTrack(track, nullptr);
            ADD_FAILURE() << "null accepted on " << track;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Reward cannot be null (Parameter 'value')");
        }
    }
    // The reward must also fit the type its asset holds; a reward of another kind is refused with
    // the same exception type as null.
    EXPECT_THROW(triple.SetReward(NoAds()), std::invalid_argument) << "a gold asset holds no no-ads reward";
}

TEST(DonateOffersServiceTest, NoAdsPartsBecomeGoldInEveryOffer) {
    OffersServiceWorld world;
    tapcast::testing::TagLogLines log(plix::ELogTag::DonateOffer);
    // A whole no-ads reward cannot take gold (the shipped data refuses it): it stays, with a warning.
    world.Config()._offers.push_back(Offer<ConfigDonateOfferSpecial>(EDonateId::Special2, 1, NoAds()));
    DonateOffersService& service = world.Start();
    // These are references into the configuration, and Reward() is read again after each
    // replacement, so the checks see the configuration itself change.
    const ConfigDonateOffer& special = world.Config().GetOfferByDonateId(EDonateId::Special1);
    const ConfigDonateOffer& welcome = world.Config().GetOfferByDonateId(EDonateId::Welcome);
    const auto& triple = static_cast<const ConfigDonateOfferTriple&>(world.Config().GetOfferByDonateId(EDonateId::Triple1_All));

    service.ReplaceNoAdsReward();
    EXPECT_EQ(Parts(welcome.Reward()), (std::vector<std::pair<ERewardType, int>>{
                                           {ERewardType::GoldFixed, 500}, {ERewardType::GoldFixed, 5}, {ERewardType::NoAds, 0}}))
        << "one no-ads part per call";
    // This call also takes the plain no-ads part that the first one left in Welcome, turning it
    // into 500 gold. In Special1 the first call has already made the NoAds part 500, and this one
    // makes the NoAdsFull part 1500.
    service.ReplaceNoAdsFullReward();
    EXPECT_EQ(Parts(welcome.Reward()), (std::vector<std::pair<ERewardType, int>>{
                                           {ERewardType::GoldFixed, 500}, {ERewardType::GoldFixed, 5}, {ERewardType::GoldFixed, 500}}));
    EXPECT_EQ(Parts(special.Reward()), (std::vector<std::pair<ERewardType, int>>{
                                           {ERewardType::GoldFixed, 50}, {ERewardType::GoldFixed, 500}, {ERewardType::GoldFixed, 1500}}));
    EXPECT_EQ(Parts(triple.RewardTrack2()),
              (std::vector<std::pair<ERewardType, int>>{{ERewardType::GoldFixed, 20}, {ERewardType::GoldFixed, 1500}}));
    EXPECT_EQ(world.Config().GetOfferByDonateId(EDonateId::Special2).Reward()->Type(), ERewardType::NoAds);
    EXPECT_FALSE(log.Lines(plix::ELogType::Warning).empty());

    // None of them was active: an offer created after the purchase grants the gold too.
    const DonateOfferDesc desc = service.CreateOffer(special);
    RewardPtr granted;
    ASSERT_TRUE(world.Config().TryGetReward(EDonateId::Special1, granted));
    // Two empty lists would compare equal too, so the next line also pins the amount: index 2 is
    // the former NoAdsFull part, now 1500 gold.
    EXPECT_EQ(Parts(granted), Parts(service.GetConfig(desc).Reward()));
    EXPECT_EQ(Parts(granted)[2], (std::pair<ERewardType, int>{ERewardType::GoldFixed, 1500}));
}

TEST(DonateOffersServiceTest, AnOwnerOfNoAdsFindsGoldAtStartAndTheInterOwnerOnlyForNoAds) {
    struct Case {
        bool full;
        bool inter;
        std::vector<std::pair<ERewardType, int>> special;
    };
    // Special1 begins as 50 gold, NoAds, NoAdsFull, as the last row shows. The full purchase turns
    // both no-ads parts into gold, while the inter purchase turns only NoAds and leaves NoAdsFull
    // to be granted.
    const Case cases[] = {
        {true, false, {{ERewardType::GoldFixed, 50}, {ERewardType::GoldFixed, 500}, {ERewardType::GoldFixed, 1500}}},
        {false, true, {{ERewardType::GoldFixed, 50}, {ERewardType::GoldFixed, 500}, {ERewardType::NoAdsFull, 0}}},
        {false, false, {{ERewardType::GoldFixed, 50}, {ERewardType::NoAds, 0}, {ERewardType::NoAdsFull, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "full " << c.full << ", inter " << c.inter);
        // Each row needs a fresh world, because replacement rewrites the configuration: the last
        // row would otherwise find the gold left by the first two. The flags must be set before
        // Start, which is where they are acted on.
        OffersServiceWorld world;
        world.Game().IsNoAdsFullPurchased = c.full;
        world.Game().IsNoAdsInterPurchased = c.inter;
        world.Start();
        EXPECT_EQ(Parts(world.Config().GetOfferByDonateId(EDonateId::Special1).Reward()), c.special);
    }
}

TEST(DonateHelperTest, TicketPacksAreTheirProducts) {
    EXPECT_EQ(DonateHelper::EAdSkipTicketIdToEDonateId(shell::EAdSkipTicketId::AdSkipTicket_1), EDonateId::AdSkipTicket_1);
    EXPECT_EQ(DonateHelper::EAdSkipTicketIdToEDonateId(shell::EAdSkipTicketId::AdSkipTicket_4), EDonateId::AdSkipTicket_4);
    // AdSkipTicket_4 is accepted while the value 4 is refused, so the number in a pack's name is
    // not its enum value. Do not cast from it.
    for (int bad : {-1, 4}) {
        try {
            DonateHelper::EAdSkipTicketIdToEDonateId(static_cast<shell::EAdSkipTicketId>(bad));
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("adSkipTicketId"), std::string::npos);
        }
    }
    EXPECT_TRUE(DonateHelper::CreateDonatesPurchasedList().empty());
}

// Through the real saver: the saved list, missing or empty, decides the first fill, and the
// records come back as they were, in order.
TEST(DonateOffersSavesTest, TheSavedListComesBackAndItsAbsenceAsksForTheFirstFill) {
    // The directory is declared first so that it is destroyed last, after the preferences and the
    // saver that work inside it.
    tapcast::testing::TempDir dir;
    platform::Preferences prefs(dir / "prefs.json");
    plix::PlixSaver saver(dir.path().string(), prefs);
    auto saveAndLoad = [&](const shell::ModelsContext& models) {
        EXPECT_TRUE(saver.SaveMain(models));
        std::unique_ptr<shell::ModelsContext> loaded;
        std::string log;
        saver.Load(loaded, log);
        EXPECT_TRUE(loaded) << log;
        return *loaded;
    };
    // Returns whether the first fill is due and the list as it stands after Start, so callers can
    // also see that starting neither filled nor reordered it.
    auto startFrom = [](shell::ModelsContext models) {
        OffersServiceWorld world;
        world.Models() = std::move(models);
        world.Models().FixNulls();
        const bool fillDue = world.Start().IsInitialFillRequired();
        return std::make_pair(fillDue, world.Game().DonateOffers);
    };

    shell::ModelsContext none;
    // FixNulls leaves the offers list absent, and that absence is what asks for the first fill.
    none.FixNulls();
    EXPECT_TRUE(startFrom(saveAndLoad(none)).first) << "no list saved";

    shell::ModelsContext empty = none;
    // The list is now present but has no entries, a difference the save has to keep: a player
    // whose offers are all gone must not be given the first set again.
    empty.Game->DonateOffers.emplace();
    const auto emptyStart = startFrom(saveAndLoad(empty));
    EXPECT_FALSE(emptyStart.first) << "a saved empty list";
    EXPECT_EQ(emptyStart.second, std::vector<ModelDonateOffer>{});

    auto record = [](EOfferId kind, EDonateId id, EDonateOfferState state, int token, float secs) {
        ModelDonateOffer r;
        r.OfferId = kind;
        r.DonateId = id;
        r.State = state;
        r.TriggerToken = token;
        r.SecsLeft = secs;
        return r;
    };
    shell::ModelsContext three = none;
    // The kinds and the tokens 4, 2, 9 are in no sorted order, so any reordering would show. The
    // fractions .5 and .25 are exact in binary, so the seconds can be compared for equality.
    three.Game->DonateOffers = std::vector<ModelDonateOffer>{
        record(EOfferId::DonateTriple, EDonateId::Triple1_All, EDonateOfferState::Going, 4, 1234.5f),
        record(EOfferId::DonateMoney, EDonateId::Money1A, EDonateOfferState::WaitTrigger, 2, 0),
        record(EOfferId::DonateWelcome, EDonateId::Welcome, EDonateOfferState::Delay, 9, 30.25f),
    };
    const shell::ModelsContext loaded = saveAndLoad(three);
    // Checked before any service starts, which separates what the saver does to the records from
    // what Start does to them.
    EXPECT_EQ(loaded.Game->DonateOffers, three.Game->DonateOffers);
    const auto threeStart = startFrom(loaded);
    EXPECT_FALSE(threeStart.first);
    EXPECT_EQ(threeStart.second, three.Game->DonateOffers);

    // A game restart's new state, and the patch of a mode whose offers are gone.
    shell::ModelsContext restarted = three;
    // A fresh game state has no list, so the first fill is due again although the previous save
    // held three offers.
    restarted.Game = shell::ModelGame{};
    EXPECT_TRUE(startFrom(saveAndLoad(restarted)).first);
    shell::ModelsContext patched = three;
    patched.Game->AbMode = shell::EAbMode::Ab17Offer;
    // The patch has to leave the list absent and not merely empty, since an empty one would count
    // as already filled and no offers would be created.
    EXPECT_TRUE(shell::SavesSetup::PatchAb17ToAb18(patched));
    EXPECT_TRUE(startFrom(saveAndLoad(patched)).first);
}

}  // namespace
}  // namespace tapcast::features::test
