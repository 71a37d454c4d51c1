#pragma once
// The purchase settings of an A/B mode (ConfigsContext::Donates): the purchase offers, the
// donate shop's gold and ticket packs, the piggy bank, the shop's free gifts and the
// switches of the two no-ads products, with the lookups the other features use. Remote
// tuning forces the shop icon and the ticket shop on, then lets its keys decide those, the
// ticket products and the piggy bank's numbers.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "features/donate-offers-core/Configs/ConfigAdSkipTicket.h"
#include "features/donate-offers-core/Configs/ConfigDonateOffer.h"
#include "framework/values/SafeEnum.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/types/EAdSkipTicketId.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::features {

class RewardAssets;

// A gold pack of the shop (ShopGoldA to ShopGoldD); its gold grows with the area and the
// piggy bank number.
struct ConfigDonateShopGold {
    plix::SafeEnum<shell::EDonateId> DonateId;
    float Discount = 0;  // shown in the shop
    std::shared_ptr<shell::RewardGoldDonateShop> Reward = std::make_shared<shell::RewardGoldDonateShop>();
};

// JSON form (<mode folder>/ConfigDonates.json): every field below by its name; the piggy
// bank's as the object "Piggy", the gifts' rewards as {"K": ...}, a pack's reward as
// {"Amount": ...} or {"TicketCount": ...}. An offer of "_offers" is an object whose
// "AssetKind" names its class (ConfigDonateOfferSpecial, ...), with its trigger and reward
// assets written in place:
//   {"AssetKind": "ConfigDonateOfferSpecial", "OfferId": "DonateSpecial", "DonateId": "Special1",
//    "Area": 0, "Duration": 86400, "DelayBeforeReady": 30,
//    "_trigger": {"AssetKind": "ConfigTriggerAreaProgress", "_trigger": {"Progress": 0.3}},
//    "_reward": {"AssetId": "offer_special1", "AssetKind": "ConfigRewardCombined", ...},
//    "Discount": 0.5, "TextsIndex": 0, "BackgroundSprite": "", "CharacterSprite": ""}
// A triple offer adds "DonateIdTrack1", "_rewardTrack1" to "DonateIdTrack3", "_rewardTrack3".
class ConfigDonates {
public:
    static constexpr std::string_view kFileName = "ConfigDonates.json";

    class ConfigPiggy {
    public:
        int GoldBase = 0;                   // gold a new piggy bank starts with
        bool IsGoldMaxIncremental = false;  // capacity grows with the sum of the area numbers
        int GoldMaxBase = 0;                // capacity in area 0
        int GoldMaxStepPerArea = 0;
        int PurchsBetweenFill = 0;          // counted purchases per fill; 1 or more

        // One possible gold of a fill and its weight.
        struct GoldAndChancePair {
            int Gold = 0;
            float Chance = 0;
        };
        // The possible golds of one fill in an area.
        struct GoldsAndChances {
            std::vector<GoldAndChancePair> GoldAndChancePairs;
        };

        int FillExtraGoldPerNumber = 0;                        // extra gold per fill for each piggy number
        std::vector<GoldsAndChances> FillGoldsAndChancesByArea;  // one per reachable area
        std::vector<float> GoldMultsByNumber;                  // bonus factor by piggy number; the last serves the rest
        int FillsBetweenNotif = 0;                             // notification pacing over fills
        int PurchsBetweenNotifFull = 0;                        // notification pacing over purchases while full
    };

    float GoldKPerPiggyNumber = 0;             // shop gold scale per piggy bank bought
    float GoldKPiggyCountMax = 0;              // cap of the piggy bank count in that scale
    float GoldKPerArea = 0;                    // shop gold scale per area
    bool IsLastChanceOn = false;               // a timed-out offer is shown once more
    bool IsReplaceOffers = false;              // a first show removes the running offers of its kind
    bool UseNoAdsInter = false;                // the no-interstitials product is on sale
    int NoAdsInterCountToShowBanner = 0;       // interstitials between its screen's showings
    int NoAdsInterCountToShowIcon = 0;         // interstitials between its icon's showings
    float NoAdsInterDiscount = 0;
    bool UseNoAdsFull = false;                 // the no-ads-full product is on sale
    float NoAdsFullDuration = 0;               // seconds of a (discounted) run of its offer
    bool NoAdsFullUsePriceRotation = false;    // runs alternate between discounted and full price
    float NoAdsFullWithoutDiscountDuration = 0;  // seconds of a full-price run
    float NoAdsFullDiscount = 0;
    float NoAdsFullShowAfterSecs = 0;          // game seconds before its screen first shows
    bool EnableDonateShopIcon = false;         // the shop button in the bottom panel
    bool UseExtendedDonateShop = false;        // the extended shop with the free gifts
    std::vector<ConfigDonateShopGold> _shopGolds;  // in shop order
    ConfigPiggy Piggy;
    float ShopGiftMoneyCdSecs = 0;
    float ShopGiftGoldCdSecs = 0;
    std::shared_ptr<shell::RewardMoneyGift> ShopGiftMoney = std::make_shared<shell::RewardMoneyGift>();
    std::shared_ptr<shell::RewardGoldGift> ShopGiftGold = std::make_shared<shell::RewardGoldGift>();
    std::vector<std::shared_ptr<ConfigDonateOffer>> _offers;  // array order is every lookup's order
    bool UseSpecialOfferUIForDonateMoney = false;  // money offers on the special offer's icon and screen
    bool UseExtendedAdSkipTicketDonateShop = false;  // the shop sells ad-skip-ticket packs
    std::vector<ConfigAdSkipTicket> _shopAdSkipTickets;  // in shop order
    bool AdSkipTicketIAP = false;                    // ticket packs as in-app products, not for gold
    bool ShowDebugItemIDInOfferUI = false;           // offer screens print the product id

    const std::vector<std::shared_ptr<ConfigDonateOffer>>& Offers() const { return _offers; }
    // The first offer selling `id` (tracks do not count); throws std::out_of_range
    // "No offer with {0} exists" when none does.
    ConfigDonateOffer& GetOfferByDonateId(shell::EDonateId id) const;
    // The same, or null.
    std::shared_ptr<ConfigDonateOffer> FindOfferByDonateId(shell::EDonateId id) const;
    std::vector<std::shared_ptr<ConfigDonateOffer>> GetOffersForArea(int area) const;
    std::vector<std::shared_ptr<ConfigDonateOffer>> GetGlobalOffers() const { return GetOffersForArea(-1); }
    const std::vector<ConfigDonateShopGold>& GetShopGolds() const { return _shopGolds; }
    const std::vector<ConfigAdSkipTicket>& GetShopAdSkipTickets() const { return _shopAdSkipTickets; }
    // Whether an offer selling `id` has an ad-skip-ticket reward, whole or as a direct part
    // of its combined reward (deeper parts are not looked at).
    bool HasAdSkipReward(shell::EDonateId id) const;
    // The reward buying `id` grants: the piggy bank's gold (a new reward each call), a gold
    // pack's, an offer's or a track's, a ticket pack's; the first match wins. False and null
    // when nothing here sells `id`.
    bool TryGetReward(shell::EDonateId id, std::shared_ptr<shell::RewardBase>& reward) const;

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field, a
    // value out of its range, an offer the lookups cannot tell apart (a product sold twice)
    // and a piggy bank the fills cannot work with over `areasCount` areas. The offers' reward
    // assets join `rewards` when given.
    static std::shared_ptr<ConfigDonates> FromJson(const nlohmann::json& json, std::string_view file, int areasCount,
                                                   RewardAssets* rewards = nullptr);
};

}  // namespace tapcast::features
