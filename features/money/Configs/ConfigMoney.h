#pragma once
// The money and income settings of an A/B mode (ConfigsContext::Money). Values come with the
// mode's asset; the class gives none of its own. Remote tuning may override HoldDurationMax,
// BatteryDrainSpeedMultiplier and GlobalIncomeMultiplier at start-up, before any service
// reads them.
//
// JSON form (<mode folder>/ConfigMoney.json): every field below by its name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tapcast::features {

class ConfigMoney {
public:
    static constexpr std::string_view kFileName = "ConfigMoney.json";

    float SecsBetweenPassive = 0;               // game seconds in one passive-income period
    float SecsBetweenTapInHold = 0;             // seconds between two hold ticks
    float HoldDurationMax = 0;                  // hold battery capacity in seconds before the HoldMax upgrade
    float BatteryDrainSpeedMultiplier = 0;      // battery seconds used per second of holding
    float HoldDelayBeforeRestore = 0;           // seconds after a hold before the battery restores
    float HoldRestoreFasterThanSpendK = 0;      // battery seconds restored per second, before HoldRestore
    float RewardFromPassiveIncomeSecsBase = 0;  // seconds of stable passive income in the base money reward
    bool UseTempBoostsMultiplyIncome = false;   // temporary income factors multiply (else they add)
    float GlobalIncomeMultiplier = 0;           // factor on both full incomes

    // The first value the game cannot run with, as "Field: reason"; nothing when all hold.
    // A period of 0 would never run out of whole periods, and a tick of 0 divides by zero.
    std::optional<std::string> FindFault() const;
    // The battery capacity at the HoldMax upgrade's value must stay positive.
    static std::optional<std::string> FindHoldMaxFault(float holdDurationMax, float holdMaxValue);

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field and
    // for the first value FindFault refuses.
    static std::shared_ptr<ConfigMoney> FromJson(const nlohmann::json& json, std::string_view file);
};

// For json.get<ConfigMoney>(): FromJson under kFileName.
void from_json(const nlohmann::json& json, ConfigMoney& config);

}  // namespace tapcast::features
