#pragma once
// The value types the publisher SDK's analytics facades take. The ad facades and their
// impression data are in modules/ads.

#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkParams.h"

namespace tapcast::modules {

// Event parameters in order; none is the same as an empty list ("{}").
using QLPParam = platform::SdkParam;
using QLPParams = platform::SdkParams;
using QLPUserProperties = std::vector<std::pair<std::string, std::string>>;

}  // namespace tapcast::modules
