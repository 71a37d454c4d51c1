#pragma once
// The module that writes a line of the modules' logger. Not the game logger's tags (plix::ELogTag),
// although some names are alike; the game shows these by member name.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::modules {

PLIX_ENUM(ELogTag, std::int32_t,
          AbModes = 0,
          Ads = 1,
          Analytics = 2,
          Web = 3,
          DeviceUtils = 4,
          Crawler = 5,
          Cultures = 6,
          Offline = 7,
          Payments = 8,
          TesterDetection = 9,
          CustomServerData = 11,
          Consent = 12,
          DM = 13)

}  // namespace tapcast::modules
