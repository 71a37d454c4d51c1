/*
 * Lists everything the purchase configuration can sell, then tests each item against the product
 * list and against the reward it grants. SoldProducts pairs each product id with words for its
 * seller, Check looks up the entry and the reward, and Disagreement compares the content type with
 * that reward. Check stops at the first problem, so the order in which SoldProducts adds items
 * decides which one is reported. An id sold in several places is listed and tested once for each.
 */
#include "features/donate/Configs/DonateProductsCheck.h"

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/donate/Services/DonateHelper.h"
#include "features/rewards/Services/SimpleRewardHelper.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/models/RewardCombined.h"

namespace tapcast::features {

namespace {

using modules::IAPContentType;
using shell::EDonateId;

struct Sold {
    EDonateId Id{};
    std::string Seller;  // what sells it, for the refusal line
};

// FindRewardOfType also hands back the part found, its parent and its index; only the yes or no is
// used here. A null reward holds nothing.
bool Holds(const std::shared_ptr<shell::RewardBase>& reward, shell::ERewardType type) {
    shell::RewardBase* found = nullptr;
    shell::RewardCombined* parent = nullptr;
    int index = -1;
    return reward && SimpleRewardHelper::FindRewardOfType(reward.get(), type, found, parent, index);
}

std::vector<Sold> SoldProducts(const ConfigDonates& donates) {
    std::vector<Sold> sold;
    for (const auto& offer : donates.Offers()) {
        // Null offers and offers without a valid product id sell nothing, and for a triple offer
        // this skips its tracks as well.
        if (!offer || !offer->DonateId.IsValid()) continue;
        const std::string seller = fmt::format("the offer {}", plix::EnumToString(offer->DonateId.Val()));
        sold.push_back({offer->DonateId.Val(), seller});
        // A triple offer can add up to three products besides its own; its tracks are numbered
        // from 1.
        if (const auto* triple = dynamic_cast<const ConfigDonateOfferTriple*>(offer.get()))
            for (int track = 1; track <= 3; ++track)
                if (triple->TrackDonateId(track).IsValid())
                    sold.push_back({triple->TrackDonateId(track).Val(), fmt::format("a track of {}", seller)});
    }
    for (const ConfigDonateShopGold& pack : donates.GetShopGolds())
        if (pack.DonateId.IsValid()) sold.push_back({pack.DonateId.Val(), "a gold pack"});
    // Added under no condition, so a product list without ShopPiggy does not pass the check.
    sold.push_back({EDonateId::ShopPiggy, "the piggy bank"});
    if (donates.AdSkipTicketIAP)
        for (const ConfigAdSkipTicket& pack : donates.GetShopAdSkipTickets())
            if (pack.AdSkipTicketId.IsValid())
                sold.push_back({DonateHelper::EAdSkipTicketIdToEDonateId(pack.AdSkipTicketId.Val()), "a ticket pack"});
    if (donates.UseNoAdsFull) {
        sold.push_back({EDonateId::NoAdsFullNew, "the no-ads product"});
        sold.push_back({EDonateId::NoAdsFullNoDiscountNew, "the no-ads product"});
    }
    if (donates.UseNoAdsInter) sold.push_back({EDonateId::NoAdsInterNew, "the no-interstitials product"});
    return sold;
}

// Empty when the content type fits the reward the product grants.
std::string Disagreement(IAPContentType content, const std::shared_ptr<shell::RewardBase>& reward) {
    const bool hasNoAdsFull = Holds(reward, shell::ERewardType::NoAdsFull);
    const bool hasNoAds = Holds(reward, shell::ERewardType::NoAds);
    // The stronger effect is tested first: a reward holding both kinds must be
    // BundleWithNoAdsFull, although the next test alone would also accept BundleWithNoAds.
    if (hasNoAdsFull && content != IAPContentType::BundleWithNoAdsFull)
        return "its reward holds no-ads-full, which needs BundleWithNoAdsFull";
    // BundleWithNoAdsFull passes here, but if the reward has only the no-ads part, the following
    // test refuses it for lacking no-ads-full.
    if (hasNoAds && content != IAPContentType::BundleWithNoAds && content != IAPContentType::BundleWithNoAdsFull)
        return "its reward holds no-ads, which needs BundleWithNoAds or BundleWithNoAdsFull";
    if (content == IAPContentType::BundleWithNoAdsFull && !hasNoAdsFull) return "its reward holds no no-ads-full part";
    if (content == IAPContentType::BundleWithNoAds && !hasNoAds) return "its reward holds no no-ads part";
    // NoAds and NoAdsFull are left out because DonateSystem raises their events from the content
    // type alone and needs no reward for them.
    if ((content == IAPContentType::SingleReward || content == IAPContentType::StandardBundle) && !reward)
        return "it grants no reward";
    return {};
}

}  // namespace

std::string DonateProductsCheck::Check(const ConfigDonates& donates, const ConfigDonatesProducts& products,
                                       std::string_view donatesFile, std::string_view productsFile) {
    for (const Sold& sold : SoldProducts(donates)) {
        const std::string name = plix::EnumToString(sold.Id);
        DonateProduct product;
        if (!products.TryGetProduct(sold.Id, product))
            return fmt::format("{} sells {} ({}) but {} has no entry for it", donatesFile, name, sold.Seller,
                               productsFile);
        std::shared_ptr<shell::RewardBase> reward;
        // The return value is not needed: a null reward is a case Disagreement judges by content
        // type.
        donates.TryGetReward(sold.Id, reward);
        const std::string why = Disagreement(product.Product.IAPContentType, reward);
        if (!why.empty())
            return fmt::format("{} gives {} the content type {} but in {} {}", productsFile, name,
                               plix::EnumToString(product.Product.IAPContentType), donatesFile, why);
    }
    return {};
}

}  // namespace tapcast::features
