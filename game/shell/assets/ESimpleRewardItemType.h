#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The icon kinds of simple reward items: the index of their icon in RewardsIconAsset.
PLIX_ENUM(ESimpleRewardItemType, int32_t,
          Money = 0, Subs = 1, Gold = 2, Fireboost = 3, Booster_EnergyDrink = 4, Booster_Coffee = 5,
          Booster_Pizza = 6, Booster_Fireboost = 7, Booster_SmallTimeLeap = 8, Booster_MediumTimeLeap = 9,
          Booster_LargeTimeLeap = 10, House = 11, Car = 12, Garden = 13, Backyard = 14, Statue = 15, Camera = 16,
          Tripod = 17, Microphone = 18, Lighting = 19, Clothes = 20, Haircut = 21, Watches = 22, Charisma = 23,
          Improvisation = 24, Erudition = 25, Wit = 26, Emotionality = 27, AdSkipTicket = 28, NoAds = 29,
          NoAdsFull = 30)

}  // namespace tapcast::shell
