#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The kinds of offers.
PLIX_ENUM(EOfferId, int32_t,
          Gift = 0, AdMoney = 1, AdFireboost = 2, AdGold = 3, AdSupply = 4, AdPassiveBoost = 5, AdTapBoost = 6,
          GameRestart = 7, DonatePiggyFull = 8, DonateNoAdsInter = 9, DonateMoney = 10, DonateStarterPack = 11,
          DonateWelcome = 12, AdGoldProgressive = 13, AdNoAdsInter = 14, DonateSpecial = 15,
          AdMoneyBubbleGold = 16, Race = 17, DonateTriple = 18)

}  // namespace tapcast::shell
