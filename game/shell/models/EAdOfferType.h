#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The ad offer types counted by the analytics; keys of saved analytics counters.
PLIX_ENUM(EAdOfferType, int32_t,
          Gift = 0, AdMoney = 1, AdGold = 2, AdGoldProgressive = 3, AdSupply = 4, AdFireboost = 5,
          FireboostGift = 6, AdStuff = 7, AdMultiRv = 8, AdNoAdsInter = 9, AdGoldenBubble = 10)

}  // namespace tapcast::shell
