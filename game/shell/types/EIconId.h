#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The side and bottom-panel icons of the main screen.
PLIX_ENUM(EIconId, int32_t,
          Gift = 0, AdMoney = 1, AdGold = 2, Fireboost = 3, AdSupply = 4, AdPassiveBoost = 5, AdTapBoost = 6,
          AdProgressiveGold = 7, GameRestart = 8, DonateMoneyA = 9, DonateMoneyB = 10, DonatePiggyFull = 11,
          DonateNoAdsInter = 12, DonateStarterPack = 13, DonateWelcome = 14, SupplyUnlimitedHold = 15,
          SupplyPassiveIncomeBoost = 16, SupplyTapIncomeBoost = 17, AdNoAdsCumulative = 18, Promo = 19,
          DonateSpecialA = 20, DonateSpecialB = 21, DonateSpecialC = 22, Race = 23, DonateTripleA = 24,
          StreamerCompetition = 25)

}  // namespace tapcast::shell
