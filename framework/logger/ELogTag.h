#pragma once
// The game's log tags, one per area of the game. (The modules have their own tag enum of
// this name in their own namespace.)

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace plix {

PLIX_ENUM(ELogTag, std::int32_t,
          AbMode = 0,
          Triggers = 1,
          DonateOffer = 2,
          Ads = 3,
          Donates = 4,
          Saves = 5,
          Stuffs = 6,
          Narrative = 7,
          Culture = 8,
          Notifications = 9,
          Modules = 10,
          QaReport = 11,
          Offline = 12,
          Startup = 13,
          Mixed = 14,
          Race = 15,
          SkeletalAnim = 16,
          Competition = 17,
          Debug = 18)

}  // namespace plix
