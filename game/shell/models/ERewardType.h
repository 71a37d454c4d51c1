#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The kind of a reward. Part of the save format: 15 names no kind and stays free.
PLIX_ENUM(ERewardType, int32_t,
          Combined = 0, MoneyFixed = 1, MoneyGift = 2, MoneyAd = 3, MoneyAreaProgress = 4, GoldFixed = 5,
          GoldAd = 6, GoldDonateShop = 7, GoldPiggy = 8, GoldGift = 9, SupplyFixed = 10, SupplyAd = 11,
          AdBoostFixed = 12, FireboostFixed = 13, FireboostAd = 14, SubsFixed = 16, SubsOffline = 17,
          CombinedFixed = 18, SupplyShop = 19, Stuff = 20, AdSkipTicket = 21, NoAds = 22, NoAdsFull = 23)

}  // namespace tapcast::shell
