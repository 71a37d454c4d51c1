#pragma once
// What the hold needs of the money and upgrade settings beyond ConfigMoney::FindFault (which
// checks the tick period and the drain speed): the battery's capacity, HoldDurationMax times
// the HoldMax upgrade's value, must stay positive at every level the upgrade can reach, or
// the battery ratios would divide by zero. Start-up calls it at load and after remote tuning.

#include <optional>
#include <string>

namespace tapcast::features {

class ConfigMoney;
class ConfigUpgrades;

// The first fault as "Field: reason"; nothing when the capacity holds at every level.
std::optional<std::string> FindTapHoldConfigFault(const ConfigMoney& money, const ConfigUpgrades& upgrades);

}  // namespace tapcast::features
