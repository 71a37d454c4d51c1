/*
 * Answers icon and ad lookups for offers from one constant table, scanned by a shared Find. An
 * offer may lack a row or a placement; the converters treat a missing result as an argument error,
 * while HasAd reports a missing placement as false. Call HasAd before ToAd when the offer is not
 * known to have one.
 */
#include "game/shell/types/OfferIdExtensions.h"

#include <optional>

#include "game/shell/types/ArgumentOutOfRange.h"

namespace tapcast::shell {

namespace {

// An empty optional means the offer has no such counterpart, as with Gift, which has an icon but
// no ad.
struct OfferRow {
    EOfferId offer;
    std::optional<EIconId> icon;
    std::optional<EAdId> ad;
};

// The enums number their members differently (AdFireboost is offer 2, icon 3 and ad 6), so pairs
// are spelled out instead of cast. An offer without a row, such as DonateMoney or Race, makes both
// converters throw.
constexpr OfferRow ROWS[] = {
    {EOfferId::Gift, EIconId::Gift, std::nullopt},
    {EOfferId::AdMoney, EIconId::AdMoney, EAdId::AdMoney},
    {EOfferId::AdFireboost, EIconId::Fireboost, EAdId::AdFireboost},
    {EOfferId::AdGold, EIconId::AdGold, EAdId::AdGold},
    {EOfferId::AdSupply, EIconId::AdSupply, EAdId::AdSupply},
    {EOfferId::AdPassiveBoost, EIconId::AdPassiveBoost, EAdId::AdPassiveBoost},
    {EOfferId::AdTapBoost, EIconId::AdTapBoost, EAdId::AdTapBoost},
    {EOfferId::GameRestart, EIconId::GameRestart, std::nullopt},
    {EOfferId::DonatePiggyFull, EIconId::DonatePiggyFull, std::nullopt},
    {EOfferId::DonateNoAdsInter, EIconId::DonateNoAdsInter, std::nullopt},
    {EOfferId::DonateStarterPack, EIconId::DonateStarterPack, std::nullopt},
    {EOfferId::DonateWelcome, EIconId::DonateWelcome, std::nullopt},
    {EOfferId::AdGoldProgressive, EIconId::AdProgressiveGold, EAdId::AdGoldProgressive},
    {EOfferId::AdNoAdsInter, EIconId::AdNoAdsCumulative, EAdId::AdNoAdsInter},
};

// Returns null for an offer without a row; otherwise the pointer leads into the constant table and
// stays valid.
const OfferRow* Find(EOfferId id) {
    for (const OfferRow& row : ROWS)
        if (row.offer == id) return &row;
    return nullptr;
}

}  // namespace

EIconId OfferIdExtensions::ToIcon(EOfferId id) {
    const OfferRow* row = Find(id);
    if (row == nullptr || !row->icon) ThrowArgumentOutOfRange("id", static_cast<long long>(id));
    return *row->icon;
}

bool OfferIdExtensions::HasAd(EOfferId id) {
    const OfferRow* row = Find(id);
    return row != nullptr && row->ad.has_value();
}

EAdId OfferIdExtensions::ToAd(EOfferId id) {
    const OfferRow* row = Find(id);
    if (row == nullptr || !row->ad) ThrowArgumentOutOfRange("id", static_cast<long long>(id));
    return *row->ad;
}

}  // namespace tapcast::shell
