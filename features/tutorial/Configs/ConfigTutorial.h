#pragma once
// The tutorial hints of an A/B mode (ConfigsContext::Tutorial): which hints run and when they
// come and go. Values come with the mode's asset; the class gives none of its own.
//
// JSON form (<mode folder>/ConfigTutorial.json): every field below by its name; counts and
// seconds are refused below 0, HoldSecsToDisappear and StuffsBulkSwitchTriggerSecs at 0 too,
// StuffsBulkSwitchTriggerLvlsCount below 1. HoldSecsToDisappear must also fit in the full
// hold battery, which the idle loop's check tests once the money and upgrade configs are in.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tapcast::features {

class ConfigTutorial {
public:
    static constexpr std::string_view kFileName = "ConfigTutorial.json";

    bool UseHoldTutorial = false;              // the hold hint runs at all
    int HoldPurchasesCount = 0;                // purchases after which the hold hint is asked for
    float HoldSecsFromStart = 0;               // run seconds after which it is asked for once
    float HoldSecsToPurchase = 0;              // asked for once when the next purchase is this far off
    float HoldSecsToDisappear = 0;             // continuous holding that dismisses it
    bool UseStuffsBulkSwitchTutorial = false;  // the bulk-switch hint runs at all
    int StuffsBulkSwitchTriggerLvlsCount = 0;  // purchases within one window that trigger it
    float StuffsBulkSwitchTriggerSecs = 0;     // the window, in seconds
    bool UseStuffsPurchaseButtonPulse = false; // the pulse counter runs at all
    int StuffAllPurchasedCount = 0;            // "all bought" moments before the pulse ends
    bool UseStuffsOpenButtonsAnim = false;     // the open-buttons animation runs at all

    // Throws std::runtime_error naming `file` and the field for a missing, wrong or negative one.
    static std::shared_ptr<ConfigTutorial> FromJson(const nlohmann::json& json, std::string_view file);
    // "Field: reason" when the hint needs more holding than a full battery gives.
    std::optional<std::string> FindHoldBatteryFault(float fullBatterySecs) const;
};

}  // namespace tapcast::features
