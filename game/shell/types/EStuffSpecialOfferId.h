#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The equipment items under the names the special offers use; equal in value to EStuffId.
PLIX_ENUM(EStuffSpecialOfferId, int32_t,
          House = 0, Car = 1, Garden = 2, Backyard = 3, Statue = 4, Camera = 5, Tripod = 6, Microphone = 7,
          Lighting = 8, Clothes = 9, Haircut = 10, Watches = 11, Charisma = 12, Improvisation = 13,
          Erudition = 14, Wit = 15, Emotionality = 16)

}  // namespace tapcast::shell
