#include "features/money/Configs/ConfigMoney.h"

#include <cmath>

#include <fmt/format.h>

namespace tapcast::features {

namespace {

bool IsPositive(float v) { return std::isfinite(v) && v > 0; }
bool IsNotNegative(float v) { return std::isfinite(v) && v >= 0; }

}  // namespace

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
    if (!IsPositive(holdDurationMax * holdMaxValue))
        return fmt::format("HoldDurationMax: times the HoldMax upgrade value ({}) must be positive, is {}", holdMaxValue,
                           holdDurationMax);
    return std::nullopt;
}

}  // namespace tapcast::features
