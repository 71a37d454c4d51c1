#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The ad placements: the interstitial and every place that offers a rewarded video.
PLIX_ENUM(EAdId, int32_t,
          Interstitial = 0, AdPassiveBoost = 1, AdTapBoost = 2, AdMoney = 3, AdGold = 4, AdSupply = 5,
          AdFireboost = 6, AdMultiRv = 7, AdGoldProgressive = 8, AdNoAdsInter = 9, AdForStuff = 10,
          AdOfflineIncome = 11, Audio = 12, AdOfflineDynamicIncome = 13, AdSubsMoney = 14, AdGiftMoney = 15,
          AdGoldenBubble = 16, AdStuffDelayedUpgrade = 17, AdDelayedAreaRelocate = 18)

}  // namespace tapcast::shell
