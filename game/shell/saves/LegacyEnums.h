#pragma once
// The enums of the older save layout. The older files store them as integers; only the
// conversion reads them.

#include <cstdint>

#include "framework/values/PlixEnum.h"
#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

// Same names and numbers as EStuffId.
PLIX_ENUM(ELegacyStuffId, int32_t,
          House = 0, Car = 1, Road = 2, Yard = 3, Statue = 4, Cam = 5, Tripod = 6, Mic = 7, Light = 8,
          Clothes = 9, Hair = 10, Watch = 11, Skill0 = 12, Skill1 = 13, Skill2 = 14, Skill3 = 15, Skill4 = 16)

// The values of EUpgradeId and one upgrade that no longer exists.
PLIX_ENUM(ELegacyUpgradeId, int32_t,
          PassiveIncome0 = 0, TapIncome0 = 1, MoneyGift = 2, MoneyBubble = 3, FireboostDuration = 4,
          SubsReward = 5, AdMoneyReward = 6, HoldRestore = 7, HoldMax = 8, SubsSpeed = 9, TaskReward = 10,
          FireboostMult = 11, PassiveIncome1 = 12, TapIncome1 = 13, StuffsCost = 14, PiggyMax = 15,
          VanEventBank = 16)

// Same numbers as ESupplyId.
PLIX_ENUM(ELegacySupplyId, int32_t,
          UnlimitedHold = 0, IncomeTapMult = 1, IncomePassiveMult = 2, Fireboost = 3, Rewind0 = 4, Rewind1 = 5,
          Rewind2 = 6)

PLIX_ENUM(LegacyBoostId, int32_t, Fire = 0, LongPassive = 1, LongTap = 2)

PLIX_ENUM(ELegacyTaskType, int32_t,
          GetMoney = 0, SpendMoney = 1, GetGold = 2, SpendGold = 3, HoldForSecs = 4, TapsCount = 5,
          MoneyBubbles = 6, UpStuff = 7, UpIncomePassive = 8, UpIncomeTap = 9, UnlockStuff = 10,
          LongBoostPassive = 11, LongBoostTap = 12, AreaChange = 13, UpStuffOfType = 14, UpAnyStuff = 15)

PLIX_ENUM(ELegacyAdType, int32_t,
          ForMoney = 0, ForGold = 1, ForLongBoostTap = 2, ForLongBoostPassive = 3, ForFireboost = 4,
          ForOfflineIncome = 5, ForSupply = 6, ForMoneyDonateShop = 7, ForGoldDonateShop = 8, Interstitial = 9,
          RewardsForAd = 10, NoAdsCumulative = 11, ProgressiveGold = 12, ForStuff = 13, Audio = 14)

PLIX_ENUM(ELegacyOfferId, int32_t,
          Gift = 0, MoneyForAd = 1, Fireboost = 2, GoldForAd = 3, SupplyForAd = 4, GameRestart = 5,
          PrestigeRestart = 6, PiggyFull = 7, AdsLimit = 8, NoAdsInter = 9, RewardsForAd = 10, NoAdsCumulative = 11,
          ProgressiveGold = 12, StuffForAd = 13, Audio = 14)

// The states of an older purchase offer.
PLIX_ENUM(ELegacyDonateOfferState, int32_t,
          CondsUndone = 0, WaitShow = 1, Shown = 2, LastChanceRequest = 3, LastChanceShowing = 4, Hide = 5)

// The older A/B mode, as the "game_mode" preference holds it.
PLIX_ENUM(ELegacyMode, int32_t,
          Ab7Common = 0, Ab7Gold = 1, Ab7Prestige = 2, Ab8Common = 3, Ab8OldGold = 4, Ab8Gold = 5, Ab9Common = 6,
          Ab9Gold = 7, Ab9Subs = 8, Ab9AdLimit = 9, Ab9LiteGold = 10, Ab10Common = 11, Ab10Services = 12,
          Ab10Subs = 13, Ab10Lite = 14, Ab10VanA = 15, Ab10VanB = 16, Ab11CommonSupport = 17, Ab11Common = 18,
          Ab11Lite = 19, Ab11Subs = 20, Ab11VanA = 21, Ab11VanB = 22, Ab11Inters = 23, Ab12IntersSupport = 24,
          Ab12SubsSupport = 25, Ab12Subs = 26, Ab12SubsInters = 27, Ab12SubsLite = 28, Ab13Support = 29,
          Ab13Subs = 30, Ab13IntersHard = 31, Ab13IntersLite = 32, Ab13Lite = 33, Ab14Support = 34, Ab14Lite = 35,
          Ab14LiteNoAds = 36, Ab14IntersHard = 37, Ab15Support = 38, Ab15SupportLite = 39, Ab15Main = 40,
          Ab15Shop = 41, Ab15Ad = 42, Ab15IntersHard = 43, Ab15IntersShort = 44, Ab15IntersLong = 45,
          Ab16Support = 46, Ab16Main = 47, Ab16Rv = 48, Ab16Reg = 49, Ab16IntersHard = 50)

// The older files are read as the older version wrote them; the conversion skips what it
// does not know.
namespace record_json {
template <>
inline constexpr bool kReadAsStored<ELegacyStuffId> = true;
template <>
inline constexpr bool kReadAsStored<ELegacyUpgradeId> = true;
template <>
inline constexpr bool kReadAsStored<ELegacySupplyId> = true;
template <>
inline constexpr bool kReadAsStored<LegacyBoostId> = true;
template <>
inline constexpr bool kReadAsStored<ELegacyTaskType> = true;
template <>
inline constexpr bool kReadAsStored<ELegacyAdType> = true;
template <>
inline constexpr bool kReadAsStored<ELegacyOfferId> = true;
template <>
inline constexpr bool kReadAsStored<ELegacyDonateOfferState> = true;
template <>
inline constexpr bool kReadAsStored<ELegacyMode> = true;
}  // namespace record_json

}  // namespace tapcast::shell
