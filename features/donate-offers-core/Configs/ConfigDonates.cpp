/*
 * Answers which offer or reward belongs to a product id by scanning the configured lists in order.
 * The offer lookups compare only an offer's main product, whereas TryGetReward also knows the shop
 * packs, the piggy product and the tracks of triple offers. Null entries in the offer list are
 * skipped throughout.
 */
#include "features/donate-offers-core/Configs/ConfigDonates.h"

#include <stdexcept>

#include <fmt/format.h>

#include "features/donate/Services/DonateHelper.h"
#include "game/shell/models/RewardCombined.h"

namespace tapcast::features {

// The first match wins when several offers share a product. A triple offer's track id finds
// nothing here unless some offer has it as its main product.
std::shared_ptr<ConfigDonateOffer> ConfigDonates::FindOfferByDonateId(shell::EDonateId id) const {
    for (const auto& offer : _offers)
        if (offer && offer->DonateId == id) return offer;
    return nullptr;
}

ConfigDonateOffer& ConfigDonates::GetOfferByDonateId(shell::EDonateId id) const {
    const auto offer = FindOfferByDonateId(id);
    if (!offer) throw std::out_of_range(fmt::format("No offer with {} exists", plix::EnumToString(id)));
    // The local pointer ends here, but the offer list still owns the object, so the reference
    // holds as long as the offer stays in that list.
    return *offer;
}

// Area -1 selects the global offers; an area without offers gives an empty list.
std::vector<std::shared_ptr<ConfigDonateOffer>> ConfigDonates::GetOffersForArea(int area) const {
    std::vector<std::shared_ptr<ConfigDonateOffer>> found;
    for (const auto& offer : _offers)
        if (offer && offer->Area == area) found.push_back(offer);
    return found;
}

bool ConfigDonates::HasAdSkipReward(shell::EDonateId id) const {
    for (const auto& offer : _offers) {
        // A match without a ticket does not end the search, so a later offer with the same product
        // can still answer true.
        if (!offer || !(offer->DonateId == id)) continue;
        const auto reward = offer->Reward();
        if (!reward) continue;
        if (reward->Type() == shell::ERewardType::AdSkipTicket) return true;
        auto* combined = dynamic_cast<shell::RewardCombined*>(reward.get());
        if (combined == nullptr) continue;
        // Looks one level deep: gold combined with a ticket counts, but a ticket inside a combined
        // reward nested in another does not.
        for (const auto& nested : combined->Nesteds())
            if (nested && nested->Type() == shell::ERewardType::AdSkipTicket) return true;
    }
    return false;
}

// True means the product was recognised, not that it has a reward: an offer without a reward asset
// gives true with a null reward. An unknown id gives false and null.
bool ConfigDonates::TryGetReward(shell::EDonateId id, std::shared_ptr<shell::RewardBase>& reward) const {
    reward = nullptr;
    if (id == shell::EDonateId::ShopPiggy) {
        reward = std::make_shared<shell::RewardGoldPiggy>();
        return true;
    }
    for (const ConfigDonateShopGold& pack : _shopGolds)
        if (pack.DonateId == id) {
            reward = pack.Reward;
            return true;
        }
    for (const auto& offer : _offers) {
        if (!offer) continue;
        if (offer->DonateId == id) {
            reward = offer->Reward();
            return true;
        }
        // Each triple offer's tracks are tried before the next offer, so an earlier track match
        // beats a later offer's main product.
        if (const auto* triple = dynamic_cast<const ConfigDonateOfferTriple*>(offer.get()))
            for (int track = 1; track <= 3; ++track)
                if (triple->TrackDonateId(track) == id) {
                    const auto& asset = triple->TrackAsset(track);
                    reward = asset ? asset->GetInst() : nullptr;
                    return true;
                }
    }
    for (const ConfigAdSkipTicket& pack : _shopAdSkipTickets) {
        if (!pack.AdSkipTicketId.IsValid()) continue;
        // Ticket packs are keyed by their own id type, so each id is converted to its product
        // before comparing.
        if (DonateHelper::EAdSkipTicketIdToEDonateId(pack.AdSkipTicketId.Val()) == id) {
            reward = pack.Reward;
            return true;
        }
    }
    return false;
}

}  // namespace tapcast::features
