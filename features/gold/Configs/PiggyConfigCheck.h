#pragma once
// The piggy bank's numbers that the fills and the bonus need, checked where the configs are
// loaded and after remote tuning.

#include <string>

namespace tapcast::features {

class ConfigDonates;

// One line naming the first field of ConfigDonates.Piggy that does not fit `areasCount`
// reachable areas; empty when every field does.
std::string CheckPiggyConfig(const ConfigDonates& config, int areasCount);

}  // namespace tapcast::features
