/*
 * Turns a mode's parsed donate settings into a filled and checked ConfigDonates. FromJson reads
 * the plain fields itself and hands the gold packs, piggy bank, offers and ticket packs to helpers
 * that work on readers for single objects of the JSON. A value that breaks a rule ends the whole
 * load with an exception, so a caller gets either a complete config or none. Rules about one field
 * are tested where it is read; rules that compare fields wait until those fields are set, and the
 * piggy bank check runs last because it takes the whole config.
 */
#include <array>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Configs/PiggyConfigCheck.h"
#include "features/rewards/Configs/RewardAssets.h"
#include "features/triggers/Configs/TriggerAssets.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

using shell::ConfigJsonReader;
using shell::EDonateId;

namespace {

// Reads the fields one by one and leaves the comparison with the number of areas to
// CheckPiggyConfig, since this helper is not told how many areas there are.
ConfigDonates::ConfigPiggy ReadPiggy(const ConfigJsonReader& r) {
    ConfigDonates::ConfigPiggy p;
    p.GoldBase = r.NotNegativeInt("GoldBase");
    p.IsGoldMaxIncremental = r.Bool("IsGoldMaxIncremental");
    p.GoldMaxBase = r.NotNegativeInt("GoldMaxBase");
    p.GoldMaxStepPerArea = r.NotNegativeInt("GoldMaxStepPerArea");
    p.PurchsBetweenFill = r.Int("PurchsBetweenFill");
    p.FillExtraGoldPerNumber = r.NotNegativeInt("FillExtraGoldPerNumber");
    const std::size_t areas = r.Array("FillGoldsAndChancesByArea").size();
    for (std::size_t a = 0; a < areas; ++a) {
        const ConfigJsonReader area = r.Entry("FillGoldsAndChancesByArea", a);
        // The reference stays valid through the inner loop because only the area's own pair list
        // grows there; the next area is appended after this reference has gone.
        auto& fills = p.FillGoldsAndChancesByArea.emplace_back();
        const std::size_t pairs = area.Array("GoldAndChancePairs").size();
        for (std::size_t i = 0; i < pairs; ++i) {
            const ConfigJsonReader pair = area.Entry("GoldAndChancePairs", i);
            auto& entry = fills.GoldAndChancePairs.emplace_back();
            entry.Gold = pair.NotNegativeInt("Gold");
            // A chance is a weight, so this loop asks for no sum of 1: weights 1 and 3 are read
            // just as 0.25 and 0.75 are.
            entry.Chance = pair.NotNegativeFloat("Chance");
        }
    }
    p.GoldMultsByNumber = r.Floats("GoldMultsByNumber");
    // The list is read without a sign check, so the sign is tested here and the failing index goes
    // into the message: 1, -0.5 fails as GoldMultsByNumber[1]. A factor of 0 passes.
    for (std::size_t i = 0; i < p.GoldMultsByNumber.size(); ++i)
        if (p.GoldMultsByNumber[i] < 0) r.Fail(fmt::format("GoldMultsByNumber[{}]", i), "must not be negative");
    p.FillsBetweenNotif = r.NotNegativeInt("FillsBetweenNotif");
    p.PurchsBetweenNotifFull = r.NotNegativeInt("PurchsBetweenNotifFull");
    return p;
}

// A share of a price taken off: 1 would make the undiscounted price infinite.
float Discount(const ConfigJsonReader& r, std::string_view name) {
    const float d = r.Float(name);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. 0 and 0.99 pass; 1 and -0.1 fail.
    if (!(d >= 0 && d < 1)) r.Fail(name, fmt::format("{} is a discount and must lie in [0, 1)", d));
    return d;
}

// Unlike the reader's NotNegativeInt this also refuses 0, which would make a pack that grants
// nothing.
int PositiveInt(const ConfigJsonReader& r, std::string_view name) {
    const int v = r.Int(name);
    if (v <= 0) r.Fail(name, "must be positive");
    return v;
}

// Keeps the order of the JSON array, which is the order of the shop. A product may appear in the
// list once, so a lookup by product has one pack to find.
std::vector<ConfigDonateShopGold> ReadShopGolds(const ConfigJsonReader& r) {
    std::vector<ConfigDonateShopGold> packs;
    std::set<EDonateId> seen;
    const std::size_t count = r.Array("_shopGolds").size();
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigJsonReader e = r.Entry("_shopGolds", i);
        ConfigDonateShopGold& pack = packs.emplace_back();
        const auto id = e.Enum<EDonateId>("DonateId");
        // The range test leans on the declaration order of EDonateId: the gold packs must stay
        // next to each other, from ShopGoldA to ShopGoldD. A member put between them would be
        // accepted as a gold pack as well.
        if (id < EDonateId::ShopGoldA || id > EDonateId::ShopGoldD)
            e.Fail("DonateId", fmt::format("{} is no gold pack (ShopGoldA to ShopGoldD)", plix::EnumToString(id)));
        // The second part of insert's result is false when the id was already in the set, so one
        // call both tests and records it.
        if (!seen.insert(id).second) e.Fail("DonateId", fmt::format("{} is a gold pack twice", plix::EnumToString(id)));
        pack.DonateId = id;
        pack.Discount = Discount(e, "Discount");
        // Each pack makes its own reward object in its member initializer, so writing the amount
        // here does not change another pack's.
        pack.Reward->Amount = PositiveInt(e.Object("Reward"), "Amount");
    }
    return packs;
}

// The ad skip ticket packs: a known id, a discount below 1, a positive cost and ticket count.
std::vector<ConfigAdSkipTicket> ReadShopAdSkipTickets(const ConfigJsonReader& r) {
    std::vector<ConfigAdSkipTicket> packs;
    const std::size_t count = r.Array("_shopAdSkipTickets").size();
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigJsonReader entry = r.Entry("_shopAdSkipTickets", i);
        ConfigAdSkipTicket& pack = packs.emplace_back();
        pack.AdSkipTicketId = entry.Enum<shell::EAdSkipTicketId>("AdSkipTicketId");
        pack.Discount = entry.NotNegativeFloat("Discount");
        // NotNegativeFloat has already set the lower bound, so only the upper one is left:
        // together they give the same [0, 1) range as Discount.
        if (pack.Discount >= 1) entry.Fail("Discount", "must be below 1");
        pack.Cost = entry.Int("Cost");
        if (pack.Cost <= 0) entry.Fail("Cost", "must be positive");
        pack.Reward->TicketCount = PositiveInt(entry.Object("Reward"), "TicketCount");
    }
    return packs;
}

// Gives every offer class a maker with one signature, so that pointers to them fit in one table.
// make_shared itself would not do, as it returns a pointer to the derived class.
template <class T>
std::shared_ptr<ConfigDonateOffer> Make() {
    return std::make_shared<T>();
}

// Ties the text of "AssetKind" to the maker of its class. The view does not own its text, so it
// must point at something that lives as long as the table, as the classes' constants do.
struct OfferKindRow {
    std::string_view kind;
    std::shared_ptr<ConfigDonateOffer> (*make)();
};

// A new offer class needs a row here and a larger array size before the JSON can name it; fields
// of its own must also be read in ReadOffer, as the triple offer's tracks are.
const std::array<OfferKindRow, 5> kOfferKinds = {{
    {ConfigDonateOfferMoney::kAssetKind, &Make<ConfigDonateOfferMoney>},
    {ConfigDonateOfferSpecial::kAssetKind, &Make<ConfigDonateOfferSpecial>},
    {ConfigDonateOfferStarterPack::kAssetKind, &Make<ConfigDonateOfferStarterPack>},
    {ConfigDonateOfferWelcome::kAssetKind, &Make<ConfigDonateOfferWelcome>},
    {ConfigDonateOfferTriple::kAssetKind, &Make<ConfigDonateOfferTriple>},
}};

// A reward asset of an offer, written in place. A whole reward that is itself a no-ads one
// could never take the gold that replaces it for an owner of the product: it must be a part
// of a combined reward.
std::shared_ptr<shell::ConfigReward> ReadOfferReward(const ConfigJsonReader& e, std::string_view name,
                                                     RewardAssets* rewards, int areasCount) {
    auto asset = RewardAssets::ReadAssetTreeField(e, name, rewards, areasCount);
    // The built reward is examined, not the asset's kind name, so the test below sees the type
    // that would really be granted. Only the outermost reward is looked at: a combined reward with
    // a NoAds part passes.
    const auto reward = asset->GetInst();
    if (!reward) e.Fail(name, "missing");
    if (reward->Type() == shell::ERewardType::NoAds || reward->Type() == shell::ERewardType::NoAdsFull)
        e.Fail(name, fmt::format("a whole {} reward cannot become gold once the product is owned; make it a part "
                                 "of a combined reward",
                                 plix::EnumToString(reward->Type())));
    return asset;
}

// Each step narrows the next: the kind picks the class, the class fixes the OfferId, the OfferId
// limits the DonateId, and a triple's DonateId limits its tracks. Keep this order, because every
// check compares with a value already accepted.
std::shared_ptr<ConfigDonateOffer> ReadOffer(const ConfigJsonReader& e, int areasCount, RewardAssets* rewards) {
    const std::string& kind = e.String("AssetKind");
    std::shared_ptr<ConfigDonateOffer> offer;
    for (const OfferKindRow& row : kOfferKinds)
        if (row.kind == kind) offer = row.make();
    // Must come before the first use of the offer, which is still null when no row matched. The
    // comparison is exact, so a different letter case counts as unknown.
    if (!offer) e.Fail("AssetKind", fmt::format("unknown offer kind \"{}\"", kind));

    const auto offerId = e.Enum<shell::EOfferId>("OfferId");
    if (offerId != offer->KindOfferId())
        e.Fail("OfferId", fmt::format("{} is not the kind of a {} (that is {})", plix::EnumToString(offerId), kind,
                                      plix::EnumToString(offer->KindOfferId())));
    offer->OfferId = offerId;
    const auto donateId = e.Enum<EDonateId>("DonateId");
    // Null for every other kind, which switches off the track test below.
    const auto* triple = dynamic_cast<ConfigDonateOfferTriple*>(offer.get());
    // A track's product has a main product, so a triple offer whose DonateId is itself a track is
    // refused even when the offer kind matches. The main product must stand here and its tracks in
    // their own fields.
    const bool sellsKind = shell::StuffIdAndTypeExt::ToOfferId(donateId) == offerId &&
                           (triple == nullptr || !shell::StuffIdAndTypeExt::ToTripleMainDonateId(donateId));
    if (!sellsKind)
        e.Fail("DonateId", fmt::format("{} is not a product of a {} offer", plix::EnumToString(donateId),
                                       plix::EnumToString(offerId)));
    offer->DonateId = donateId;

    offer->Area = e.Int("Area");
    // With 3 areas, -1, 0, 1 and 2 pass, while -2 and 3 fail. The value -1 is also what
    // GetGlobalOffers searches for.
    if (offer->Area != -1 && (offer->Area < 0 || offer->Area >= areasCount))
        e.Fail("Area", fmt::format("{} is neither -1 (a global offer) nor an area (0 to {})", offer->Area, areasCount - 1));
    offer->Duration = e.Float("Duration");
    offer->DelayBeforeReady = e.NotNegativeFloat("DelayBeforeReady");
    offer->_trigger = TriggerAssets::ReadAssetField(e, "_trigger");
    offer->_reward = ReadOfferReward(e, "_reward", rewards, areasCount);
    offer->Discount = Discount(e, "Discount");
    offer->TextsIndex = e.NotNegativeInt("TextsIndex");
    offer->BackgroundSprite = e.OptionalString("BackgroundSprite");
    offer->CharacterSprite = e.OptionalString("CharacterSprite");

    if (auto* t = dynamic_cast<ConfigDonateOfferTriple*>(offer.get())) {
        // Pointers to the three separately named fields let one loop fill them; index 0 belongs to
        // the JSON fields ending in Track1.
        const std::array<plix::SafeEnum<EDonateId>*, 3> ids = {&t->DonateIdTrack1, &t->DonateIdTrack2, &t->DonateIdTrack3};
        const std::array<std::shared_ptr<shell::ConfigReward>*, 3> assets = {&t->_rewardTrack1, &t->_rewardTrack2,
                                                                             &t->_rewardTrack3};
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string idField = fmt::format("DonateIdTrack{}", k + 1);
            const auto track = e.Enum<EDonateId>(idField);
            // A product that is no track has no main product and so differs from donateId as well:
            // one test refuses both a stranger and a track of another triple offer.
            if (shell::StuffIdAndTypeExt::ToTripleMainDonateId(track) != donateId)
                e.Fail(idField, fmt::format("{} is not a track of {}", plix::EnumToString(track), plix::EnumToString(donateId)));
            *ids[k] = track;
            *assets[k] = ReadOfferReward(e, fmt::format("_rewardTrack{}", k + 1), rewards, areasCount);
        }
    }
    return offer;
}

std::vector<std::shared_ptr<ConfigDonateOffer>> ReadOffers(const ConfigJsonReader& r, int areasCount,
                                                           RewardAssets* rewards) {
    std::vector<std::shared_ptr<ConfigDonateOffer>> offers;
    // Shared by all offers and by main products and tracks alike, so a track that repeats a
    // product of an earlier offer is caught too.
    std::set<EDonateId> sold;
    const std::size_t count = r.Array("_offers").size();
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigJsonReader e = r.Entry("_offers", i);
        auto offer = ReadOffer(e, areasCount, rewards);
        // Lookups by product take the first offer, and at most one offer of a product can be
        // active: a product sold twice is refused.
        auto sellOnce = [&](const plix::SafeEnum<EDonateId>& id, std::string_view field) {
            if (!sold.insert(id.Val()).second)
                e.Fail(field, fmt::format("{} is already sold by another offer or track", id.ToString()));
        };
        sellOnce(offer->DonateId, "DonateId");
        // TrackDonateId counts from 1, like the JSON names, not from 0.
        if (const auto* t = dynamic_cast<const ConfigDonateOfferTriple*>(offer.get()))
            for (int k = 1; k <= 3; ++k) sellOnce(t->TrackDonateId(k), fmt::format("DonateIdTrack{}", k));
        // The move comes last because sellOnce and the cast pointer still read the offer above.
        offers.push_back(std::move(offer));
    }
    return offers;
}

}  // namespace

std::shared_ptr<ConfigDonates> ConfigDonates::FromJson(const nlohmann::json& json, std::string_view file, int areasCount,
                                                       RewardAssets* rewards) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigDonates>();
    c->GoldKPerPiggyNumber = r.NotNegativeFloat("GoldKPerPiggyNumber");
    c->GoldKPiggyCountMax = r.NotNegativeFloat("GoldKPiggyCountMax");
    c->GoldKPerArea = r.NotNegativeFloat("GoldKPerArea");
    c->IsLastChanceOn = r.Bool("IsLastChanceOn");
    c->IsReplaceOffers = r.Bool("IsReplaceOffers");
    c->UseNoAdsInter = r.Bool("UseNoAdsInter");
    c->NoAdsInterCountToShowBanner = r.NotNegativeInt("NoAdsInterCountToShowBanner");
    c->NoAdsInterCountToShowIcon = r.NotNegativeInt("NoAdsInterCountToShowIcon");
    c->NoAdsInterDiscount = Discount(r, "NoAdsInterDiscount");
    c->UseNoAdsFull = r.Bool("UseNoAdsFull");
    // Zero gets through here so that a config with the product switched off may leave its times at
    // 0; the tests further down refuse it once UseNoAdsFull is on. The full-price time is needed
    // only when the price rotation is on too.
    c->NoAdsFullDuration = r.NotNegativeFloat("NoAdsFullDuration");
    c->NoAdsFullUsePriceRotation = r.Bool("NoAdsFullUsePriceRotation");
    c->NoAdsFullWithoutDiscountDuration = r.NotNegativeFloat("NoAdsFullWithoutDiscountDuration");
    c->NoAdsFullDiscount = Discount(r, "NoAdsFullDiscount");
    c->NoAdsFullShowAfterSecs = r.NotNegativeFloat("NoAdsFullShowAfterSecs");
    // A period of no length would start a new one every frame.
    if (c->UseNoAdsFull && !(c->NoAdsFullDuration > 0)) r.Fail("NoAdsFullDuration", "must be above 0 while UseNoAdsFull is on");
    if (c->UseNoAdsFull && c->NoAdsFullUsePriceRotation && !(c->NoAdsFullWithoutDiscountDuration > 0))
        r.Fail("NoAdsFullWithoutDiscountDuration", "must be above 0 while NoAdsFullUsePriceRotation is on");
    c->EnableDonateShopIcon = r.Bool("EnableDonateShopIcon");
    c->UseExtendedDonateShop = r.Bool("UseExtendedDonateShop");
    c->_shopGolds = ReadShopGolds(r);
    c->Piggy = ReadPiggy(r.Object("Piggy"));
    c->ShopGiftMoneyCdSecs = r.NotNegativeFloat("ShopGiftMoneyCdSecs");
    c->ShopGiftGoldCdSecs = r.NotNegativeFloat("ShopGiftGoldCdSecs");
    // The reward object already exists from the member initializer, so only its factor is set.
    // Zero is refused, unlike for the cooldowns above.
    c->ShopGiftMoney->K = r.Object("ShopGiftMoney").PositiveFloat("K");
    c->ShopGiftGold->K = r.Object("ShopGiftGold").PositiveFloat("K");
    c->_offers = ReadOffers(r, areasCount, rewards);
    c->UseSpecialOfferUIForDonateMoney = r.Bool("UseSpecialOfferUIForDonateMoney");
    c->UseExtendedAdSkipTicketDonateShop = r.Bool("UseExtendedAdSkipTicketDonateShop");
    c->_shopAdSkipTickets = ReadShopAdSkipTickets(r);
    c->AdSkipTicketIAP = r.Bool("AdSkipTicketIAP");
    c->ShowDebugItemIDInOfferUI = r.Bool("ShowDebugItemIDInOfferUI");
    // Takes the whole config, so it must stay behind all the reads. It reports a fault as text,
    // with empty meaning none, and the file name is put in front here.
    if (const std::string fault = CheckPiggyConfig(*c, areasCount); !fault.empty())
        throw std::runtime_error(fmt::format("{}: {}", file, fault));
    return c;
}

}  // namespace tapcast::features
