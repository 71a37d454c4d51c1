/*
 * Reads the money settings and checks them before anyone gets the object. FromJson fills every
 * field, then asks FindFault for the first bad value and turns its text into the reader's
 * exception. FindHoldMaxFault stands apart because it needs an upgrade value that this config does
 * not hold.
 */
#include "features/money/Configs/ConfigMoney.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

using shell::ConfigJsonReader;

namespace {

// Infinity is above 0 as well, so finiteness has to be tested on its own.
bool IsPositive(float v) { return std::isfinite(v) && v > 0; }
bool IsNotNegative(float v) { return std::isfinite(v) && v >= 0; }

}  // namespace

// The checks stop at the first fault, so a second bad value shows up only once the first is
// mended.
std::optional<std::string> ConfigMoney::FindFault() const {
    if (!IsPositive(SecsBetweenPassive)) return fmt::format("SecsBetweenPassive: must be positive, is {}", SecsBetweenPassive);
    if (!IsPositive(SecsBetweenTapInHold))
        return fmt::format("SecsBetweenTapInHold: must be positive, is {}", SecsBetweenTapInHold);
    if (!IsNotNegative(BatteryDrainSpeedMultiplier))
        return fmt::format("BatteryDrainSpeedMultiplier: must not be negative, is {}", BatteryDrainSpeedMultiplier);
    if (!IsNotNegative(GlobalIncomeMultiplier))
        return fmt::format("GlobalIncomeMultiplier: must not be negative, is {}", GlobalIncomeMultiplier);
    return std::nullopt;
}

std::optional<std::string> ConfigMoney::FindHoldMaxFault(float holdDurationMax, float holdMaxValue) {
    // The product is tested, not the two factors: a duration of 10 with an upgrade value of 0
    // gives a capacity of 0 and is refused.
    if (!IsPositive(holdDurationMax * holdMaxValue))
        return fmt::format("HoldDurationMax: times the HoldMax upgrade value ({}) must be positive, is {}", holdMaxValue,
                           holdDurationMax);
    return std::nullopt;
}

std::shared_ptr<ConfigMoney> ConfigMoney::FromJson(const nlohmann::json& json, std::string_view file) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigMoney>();
    c->SecsBetweenPassive = r.Float("SecsBetweenPassive");
    c->SecsBetweenTapInHold = r.Float("SecsBetweenTapInHold");
    c->HoldDurationMax = r.Float("HoldDurationMax");
    c->BatteryDrainSpeedMultiplier = r.Float("BatteryDrainSpeedMultiplier");
    c->HoldDelayBeforeRestore = r.Float("HoldDelayBeforeRestore");
    c->HoldRestoreFasterThanSpendK = r.Float("HoldRestoreFasterThanSpendK");
    c->RewardFromPassiveIncomeSecsBase = r.Float("RewardFromPassiveIncomeSecsBase");
    c->UseTempBoostsMultiplyIncome = r.Bool("UseTempBoostsMultiplyIncome");
    c->GlobalIncomeMultiplier = r.Float("GlobalIncomeMultiplier");
    if (const auto fault = c->FindFault()) {
        // FindFault's texts must keep the form "Field: reason", as they are cut here: in
        // "SecsBetweenPassive: must be..." the colon is at 18 and the reason starts at 20.
        const auto colon = fault->find(':');
        r.Fail(fault->substr(0, colon), fault->substr(colon + 2));
    }
    return c;
}

// FromJson throws before the assignment, so a failed read leaves config as it was.
void from_json(const nlohmann::json& json, ConfigMoney& config) { config = *ConfigMoney::FromJson(json, ConfigMoney::kFileName); }

}  // namespace tapcast::features
