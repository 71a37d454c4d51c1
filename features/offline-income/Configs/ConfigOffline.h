#pragma once
// The offline income settings of an A/B mode (ConfigsContext::Offline). Remote tuning may
// override EnableOfflineSubs.

#include <vector>

namespace tapcast::features {

class ConfigOffline {
public:
    // One piece of the offline pricing table: `Secs` seconds weighted by `K`.
    struct OfflineSecsAndK {
        float Secs = 0;
        float K = 0;
    };
    // The ordered pieces of one area.
    struct OfflineForArea {
        std::vector<OfflineSecsAndK> SecsAndKPairs;
    };

    float MoneyMinSecs = 0;                    // cached seconds below this are paid without a screen
    std::vector<OfflineForArea> MoneyByArea;   // one per area index
    float MoneyMultForAd = 1;                  // money factor when taken with the ad
    bool EnableOfflineSubs = false;            // also pay subscribers for the seconds away
    bool IsBoostAvailable = false;             // the boost gift screen may be offered
    float BoostMinSecs = 0;                    // cached seconds from which the boost gift is offered
    float BoostDurationSecs = 0;               // passive boost length given as the gift
    bool IsMoneyMultForGoldAvailable = false;  // the screen offers the gold multiplier
    float MoneyMultForGold = 1;                // money factor bought with gold
    float MoneyMultForGoldCost = 0;            // its gold price as a factor of the base gold reward
    bool IsLimitOfflineIncomeActive = true;    // cap the seconds of one arrival
    float MaxAwayTimeSec = 7200;               // the cap in seconds
    bool IsMoneyMultForDynamicRvAvailable = false;  // the screen shows the dynamic ad button
};

}  // namespace tapcast::features
