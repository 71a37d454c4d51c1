#pragma once
// The purchase settings of an A/B mode (ConfigsContext::Donates). Remote tuning forces the
// shop icon and the ticket shop on, then lets its keys decide those, the ticket products and
// the piggy bank's numbers. The feature's other fields join these in the asset's order.

namespace tapcast::features {

class ConfigDonates {
public:
    class ConfigPiggy {
    public:
        int GoldBase = 0;                   // gold a new piggy bank starts with
        bool IsGoldMaxIncremental = false;  // capacity grows with the sum of the area numbers
        int GoldMaxBase = 0;                // capacity in area 0
        int GoldMaxStepPerArea = 0;
        int PurchsBetweenFill = 0;          // counted purchases per fill; 1 or more
    };

    bool EnableDonateShopIcon = false;               // the shop button in the bottom panel
    ConfigPiggy Piggy;
    bool UseExtendedAdSkipTicketDonateShop = false;  // the shop sells ad-skip-ticket packs
    bool AdSkipTicketIAP = false;                    // ticket packs as in-app products, not for gold
};

}  // namespace tapcast::features
