#pragma once
// One paid impression as the publisher SDK reports it: {revenue, currency, precision,
// responseId, network, adUnitID}. The facades pass it by optional: the SDK may send none.

#include "platform/ads/AdNetworkTypes.h"

namespace tapcast::modules {

using QLPILRDData = platform::AdImpressionData;

}  // namespace tapcast::modules
