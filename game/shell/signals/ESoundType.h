#pragma once
// The sound kinds a button or a feature asks the audio system to play; NoSound plays nothing.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

PLIX_ENUM(ESoundType, int32_t,
          NoSound = 0, ButtonTap = 1, MoneyReward = 2, SubsScreenOpen = 3, StuffsScreenOpen = 4,
          StuffsScreenPurchase = 5, Pulse = 6, PiggyNotif = 7, AreaScreenChange = 8, AreaScreenSlide = 9,
          OfferAppear = 10)

}  // namespace tapcast::shell
