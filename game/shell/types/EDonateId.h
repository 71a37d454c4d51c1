#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The in-app products. A member's name is the store's product id, so names never change.
PLIX_ENUM(EDonateId, int32_t,
          ShopGoldA = 0, ShopGoldB = 1, ShopGoldC = 2, ShopGoldD = 3,
          ShopPiggy = 4,
          Money1A = 5, Money1B = 6, Money1C = 7, Money2A = 8, Money2B = 9, Money2C = 10,
          Money3A = 11, Money3B = 12, Money3C = 13, Money4A = 14, Money4B = 15, Money4C = 16,
          Money5A = 17, Money5B = 18, Money5C = 19, Money6A = 20, Money6B = 21, Money6C = 22,
          Money7A = 23, Money7B = 24, Money7C = 25, Money8A = 26, Money8B = 27, Money8C = 28,
          NoAdsInter = 29, NoAdsFull = 30, NoAdsFullNoDiscount = 31,
          StarterPack = 32, Welcome = 33,
          Special1 = 34, Special1a = 35, Special1b = 36, Special2 = 37, Special2a = 38, Special2b = 39,
          Special3 = 40, Special3a = 41, Special3b = 42, Special4 = 43, Special4a = 44, Special4b = 45,
          Special5 = 46, Special5a = 47, Special5b = 48, Special6 = 49, Special6a = 50, Special6b = 51,
          Special7 = 52, Special7a = 53, Special7b = 54, Special8 = 55, Special8a = 56, Special8b = 57,
          Special9 = 58, Special9a = 59, Special9b = 60,
          NoAdsInterNew = 61, NoAdsFullNew = 62, NoAdsFullNoDiscountNew = 63,
          AdSkipTicket_1 = 64, AdSkipTicket_2 = 65, AdSkipTicket_3 = 66, AdSkipTicket_4 = 67,
          Triple1_A = 68, Triple1_B = 69, Triple1_C = 70, Triple1_All = 71,
          Triple2_A = 72, Triple2_B = 73, Triple2_C = 74, Triple2_All = 75,
          Triple3_A = 76, Triple3_B = 77, Triple3_C = 78, Triple3_All = 79,
          Triple4_A = 80, Triple4_B = 81, Triple4_C = 82, Triple4_All = 83)

}  // namespace tapcast::shell
