#pragma once
// The offline income settings of an A/B mode (ConfigsContext::Offline). Remote tuning may
// override EnableOfflineSubs.
//
// JSON form (<mode folder>/ConfigOffline.json): every field below by its name;
// "MoneyByArea" as [{"SecsAndKPairs": [{"Secs": 600, "K": 1}, ...]}, ...], one entry per area.
// "IsLimitOfflineIncomeActive" and "MaxAwayTimeSec" may be left out for their defaults.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tapcast::features {

class ConfigOffline {
public:
    static constexpr std::string_view kFileName = "ConfigOffline.json";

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

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field,
    // MoneyByArea without `areasCount` entries, an area without pieces, a piece whose Secs is
    // not positive or whose K is negative, a negative threshold, multiplier or gold price, and
    // a cap that is not positive while it is on.
    static std::shared_ptr<ConfigOffline> FromJson(const nlohmann::json& json, std::string_view file, int areasCount);
};

}  // namespace tapcast::features
