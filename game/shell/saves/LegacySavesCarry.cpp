/*
 * Fills the current model from decoded older records, without touching files or keeping state.
 * CarryGame copies the plain values and leaves the lists to helpers, which first make sure the
 * target records exist and then write the older values into them through SlotOf. That lookup takes
 * an id as a position, so the target lists must stay in id order without gaps. CarryAnalytics
 * appends to the same purchase list as CarryGame, while the settings and the A/B mode are carried
 * on their own.
 */
#include "game/shell/saves/LegacySavesCarry.h"

#include <algorithm>
#include <limits>

#include "framework/values/PlixEnum.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::shell {

namespace {

// The record of `records` for an older id, or null when the id has no place there. Older
// files are outside data: a negative or too large id is skipped, never indexed.
template <class Record, class OldId>
Record* SlotOf(std::vector<Record>& records, OldId oldId, std::size_t idCount) {
    const auto index = static_cast<int64_t>(oldId);
    // Both limits count: with 8 known ids but only 5 records, id 6 gives null instead of an
    // address past the end.
    if (index < 0 || static_cast<std::size_t>(index) >= std::min(idCount, records.size())) return nullptr;
    return &records[static_cast<std::size_t>(index)];
}

void CarryStuffs(const LegacyModelGame& old, ModelGame& game) {
    // SlotOf finds only records that exist, so an empty list is filled first; equipment the older
    // file does not mention keeps its starting level.
    if (game.Stuffs.empty()) game.Stuffs = LegacySavesCarry::FirstStartStuffs();
    for (const auto& stuff : old.Stuffs) {
        if (!stuff) continue;
        if (auto* slot = SlotOf(game.Stuffs, stuff->Id, plix::EnumEntries<EStuffId>().size())) slot->Lvl = stuff->Lvl;
    }
}

void CarryUpgrades(const LegacyModelGame& old, ModelGame& game) {
    const std::size_t count = plix::EnumEntries<EUpgradeId>().size();
    // With 3 records and 5 known ids, kept is 3 and the loop gives records 3 and 4 their own ids
    // at level 0. With more records than ids, the resize cuts the tail and the loop does not run.
    const std::size_t kept = std::min(game.Upgrades.size(), count);
    game.Upgrades.resize(count);
    for (std::size_t i = kept; i < count; ++i) game.Upgrades[i] = ModelUpgrade{static_cast<EUpgradeId>(i), 0};
    for (const auto& upgrade : old.Upgrades) {
        if (!upgrade) continue;  // VanEventBank (16) has no place and drops out below
        if (auto* slot = SlotOf(game.Upgrades, upgrade->Id, count)) slot->Lvl = upgrade->Lvl;
    }
}

void CarrySupplies(const LegacyModelGame& old, ModelGame& game) {
    // An empty list gets one zeroed record per id, which stays zeroed when the older file has no
    // such supply.
    if (game.Supplies.empty())
        for (const auto& entry : plix::EnumEntries<ESupplyId>()) game.Supplies.push_back(ModelSupply{entry.value, 0, 0});
    for (const auto& supply : old.Supplies) {
        if (!supply) continue;
        if (auto* slot = SlotOf(game.Supplies, supply->Id, plix::EnumEntries<ESupplyId>().size())) {
            slot->Count = supply->Count;
            slot->SecsLeft = supply->SecsLeft;
        }
    }
}

// The current model keeps boosts in separate fields, not in a list, so a switch takes the place of
// SlotOf. A boost without an older record leaves its fields as they were; of two records with one
// id, the later wins.
void CarryBoosts(const LegacyModelGame& old, ModelGame& game) {
    for (const auto& boost : old.Boosts) {
        if (!boost) continue;
        switch (boost->Id) {
            case LegacyBoostId::Fire:
                game.FireboostSecsLeft = boost->SecsLeft;
                game.FireboostMult = boost->CurrMultPassive;
                break;
            case LegacyBoostId::LongPassive:
                game.AdPassiveBoostSecsLeft = boost->SecsLeft;
                break;
            case LegacyBoostId::LongTap:
                game.AdTapBoostSecsLeft = boost->SecsLeft;
                break;
            default:
                break;
        }
    }
}

// The two flags share one test so that a player with both gets a single NoAdsFullNew entry.
void CarryPurchases(const LegacyModelGame& old, ModelGame& game) {
    // The no-ads product and the older "boost forever" both unlock the same product now.
    if (old.IsNoAdsFullPurchased || old.IsBoostForeverPurchased)
        game.DonatesPurchased.emplace_back(EDonateId::NoAdsFullNew);
    if (old.IsNoAdsInterPurchased) game.DonatesPurchased.emplace_back(EDonateId::NoAdsInterNew);
}

}  // namespace

std::vector<ModelStuff> LegacySavesCarry::FirstStartStuffs() {
    std::vector<ModelStuff> stuffs;
    for (const auto& entry : plix::EnumEntries<EStuffId>()) {
        const bool locked = entry.value == EStuffId::Mic || entry.value == EStuffId::Light || entry.value == EStuffId::Watch;
        // Pushed in enum order, because SlotOf later finds a record by its position.
        stuffs.push_back(ModelStuff{entry.value, locked ? 0 : 1});
    }
    return stuffs;
}

// SubsStage moves up by one, so 0 becomes 1 and 4 becomes 5; the largest int32 stays as it is,
// since adding 1 would overflow.
void LegacySavesCarry::CarryGame(const LegacyModelGame& old, ModelGame& game) {
    game.Money = old.Money;
    game.Gold = old.Gold;
    game.Subs = old.Subs;
    // Stages were counted from 0 by the older version.
    game.SubsStage = old.SubsStage < std::numeric_limits<int32_t>::max() ? old.SubsStage + 1 : old.SubsStage;
    game.IsStuffsPurchaseBulkMode = old.StuffsPurchaseModeBulk;
    CarryStuffs(old, game);
    CarryUpgrades(old, game);
    CarrySupplies(old, game);
    CarryBoosts(old, game);
    game.Area = old.Area;
    game.IsRelocateRewardGiven = old.AreaRewardGiven;
    game.IsFireboostGiftActivated = old.IsFireboostGiftActivated;
    game.AdInterWatchedCountTotal = old.AdInterWatchedCountTotal;
    game.AdNoInterAdsCumulativeProgress = old.NoAdsCumulativeWatchedCount;
    game.AdNoAdsCumulativeActiveSecsLeft = old.NoAdsCumulativeActiveSecsLeft;
    game.AdProgressiveRewardSecsLeft = old.ProgressiveRewardSecsLeft;
    game.AdProgressiveRewardUnlockedCount = old.ProgressiveRewardUnlockedCount;
    game.AdProgressiveRewardLastArea = old.ProgressiveRewardLastArea;
    game.PiggyGoldBase = old.PiggyGoldPure;
    game.PiggyNumber = old.PiggyNumber;
    game.IsNoAdsInterPurchased = old.IsNoAdsInterPurchased;
    game.NoAdsFullOfferSecsLeft = old.NoAdsFullOfferSecsLeft;
    game.IsNoAdsFullShown = old.IsNoAdsFullShown;
    game.IsNoAdsFullPurchased = old.IsNoAdsFullPurchased;
    game.IsNoAdsFullDiscountPrice = old.IsNoAdsFullPriceRotation;
    CarryPurchases(old, game);
    game.ShopGiftMoneySecsLeft = old.ShopGiftMoneyCdSecs;
    game.ShopGiftGoldSecsLeft = old.ShopGiftGoldCdSecs;
    game.NarrativeSceneIdx = old.StoryNextId;
    game.IsRated = old.IsRated;
    game.RateNextArea = old.RateNextArea;
    game.IsTutorialHoldAtStartShown = old.TutorialHoldFirstShowFlag;
    game.TutorialHoldPurchasesCount = old.TutorialHoldPurchasesCount;
    game.IsTutorialHoldSecsFromStartShown = old.TutorialHoldSecsFromStartFlag;
    game.IsTutorialHoldPurchaseWaitShown = old.TutorialHoldSecsToPurchaseFlag;
    game.IsTutorialStuffsOpenButtonsAnimShown = old.TutorialBotPanelShowFlag;
    game.TutorialAllStuffsPurchasedCount = old.TutorialAllWasPurchasedCount;
    game.IsTutorialStuffsBulkSwitchDone = old.TutorialStuffsBulkSwitchDone;
    // The older version asked before its first start; its players have accepted.
    game.IsPrivacyPolicyAccepted = true;
}

void LegacySavesCarry::CarrySettings(const LegacyModelSettings& old, ModelSettings& settings) {
    settings.IsVibroOn = old.IsVibroOn;
    settings.IsMusicOn = old.IsMusicOn;
    settings.IsSoundsOn = old.IsSoundsOn;
}

void LegacySavesCarry::CarryAnalytics(const LegacyModelAnalytics& old, ModelGame& game) {
    // A total of 0 or less adds nothing.
    if (old.DonatedCurrencyTotal > 0) game.DonatesPurchased.emplace_back(EDonateId::ShopGoldA);
}

EAbMode LegacySavesCarry::AbModeFromGameMode(std::optional<int32_t> gameMode) {
    const auto first = static_cast<int32_t>(ELegacyMode::Ab16Main);
    const auto last = static_cast<int32_t>(ELegacyMode::Ab16IntersHard);
    const auto base = static_cast<int32_t>(ELegacyMode::Ab16Support);
    // The distance from Ab16Support is used as the EAbMode value, so both enums must keep these
    // modes in the same order: a value 3 above Ab16Support becomes mode 3, Ab16Reg. An absent
    // value, or one outside the range, gets the fallback.
    if (gameMode && *gameMode >= first && *gameMode <= last) return static_cast<EAbMode>(*gameMode - base);
    return EAbMode::Ab16Support;
}

}  // namespace tapcast::shell
