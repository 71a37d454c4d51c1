#pragma once
// The purchase settings of an A/B mode (ConfigsContext::Donates). Remote tuning forces the
// shop icon and the ticket shop on, then lets its keys decide those, the ticket products and
// the piggy bank's numbers. The feature's other fields join these in the asset's order.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "features/donate-offers-core/Configs/ConfigAdSkipTicket.h"

namespace tapcast::features {

// JSON form (<mode folder>/ConfigDonates.json): every field below by its name, the piggy
// bank's as the object "Piggy".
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

    bool EnableDonateShopIcon = false;               // the shop button in the bottom panel
    ConfigPiggy Piggy;
    bool UseExtendedAdSkipTicketDonateShop = false;  // the shop sells ad-skip-ticket packs
    bool AdSkipTicketIAP = false;                    // ticket packs as in-app products, not for gold
    float GoldKPerArea = 0;                          // shop gold scale per area
    float GoldKPerPiggyNumber = 0;                   // shop gold scale per piggy bank bought
    float GoldKPiggyCountMax = 0;                    // cap of the piggy bank count in that scale
    bool UseNoAdsFull = false;                       // the no-ads-full product is on sale

    // The ad skip ticket packs in shop order (JSON "_shopAdSkipTickets": each {"AdSkipTicketId"
    // by name, "Discount" within [0, 1), "Cost" and "Reward": {"TicketCount"} both positive}).
    std::vector<ConfigAdSkipTicket> _shopAdSkipTickets;
    const std::vector<ConfigAdSkipTicket>& GetShopAdSkipTickets() const { return _shopAdSkipTickets; }

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field, a
    // negative gold amount or scale, and a piggy bank the fills cannot work with over
    // `areasCount` areas (CheckPiggyConfig).
    static std::shared_ptr<ConfigDonates> FromJson(const nlohmann::json& json, std::string_view file, int areasCount);
};

}  // namespace tapcast::features
