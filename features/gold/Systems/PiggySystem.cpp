/*
 * Turns the frame's purchase events into piggy progress. Run first settles bought piggies, then
 * passes equipment levels and upgrades to TryFillPiggy, which collects them in a counter and
 * converts full groups into fills. FillPiggy draws the gold for those fills and hands the sum to
 * GoldService, which owns the piggy's state and announces the change. The counter lives only in
 * this object.
 */
#include "features/gold/Systems/PiggySystem.h"

#include <stdexcept>

#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Services/GoldService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/helpers/RandomHelper.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::features {

void PiggySystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configDonates = context.Configs().Donates.get();
    if (_configDonates == nullptr) throw std::logic_error("PiggySystem needs ConfigDonates");
    shell::ServicesContext& services = context.Services();
    _gold = &services.Get<GoldService>();
    _area = &services.Get<AreaService>();
    // Only a warning here: TryFillPiggy tests the value again before it divides.
    if (_configDonates->Piggy.PurchsBetweenFill < 1)
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "PiggySystem: PurchsBetweenFill {} is below 1, the piggy never fills",
                               _configDonates->Piggy.PurchsBetweenFill);
}

void PiggySystem::Run() {
    // Bought piggies come before the relocation test, so they also move on in a relocation frame,
    // and before the fills, so purchases of the same frame go into the new piggy.
    for (const RewardAppliedEvent& applied : _rewardAppliedEvent) {
        if (applied.SourceDonateId != shell::EDonateId::ShopPiggy) continue;
        PiggyPurchasedEvent& purchased = _piggyPurchasedEvent->Add();
        // Number and gold are read before the reset, which replaces both.
        purchased.Number = _gold->PiggyNumber();
        purchased.ContainedGold = _gold->GoldInPiggyTotal();
        _gold->ResetPiggyAndMoveToNextNumber(*_piggyGoldChangedEvent);
    }
    // Purchases of a relocation frame are the new area's free raises, not the player's.
    if (!_areaRelocatedEvent->IsEmpty()) return;
    // Every level gained counts: a purchase from level 3 to 8 counts 5, while an upgrade counts 1.
    for (const StuffPurchasedEvent& purchased : _stuffPurchasedEvent) TryFillPiggy(purchased.LvlAfter - purchased.LvlBefore);
    for ([[maybe_unused]] const UpgradePurchasedEvent& purchased : _upgradePurchasedEvent) TryFillPiggy(1);
}

void PiggySystem::TryFillPiggy(int count) {
    // Purchases made while the piggy is full are not counted, and the counter keeps its remainder
    // for the next piggy.
    if (_gold->IsPiggyFull()) return;
    const int between = _configDonates->Piggy.PurchsBetweenFill;
    if (between < 1) return;  // such a piggy never fills; there is nothing to divide by
    _fillCounter += count;
    // With 5 purchases per fill, a counter of 3 and 9 new ones, 12 / 5 gives 2 fills and 2 stay in
    // the counter.
    const int fills = _fillCounter / between;
    _fillCounter %= between;
    if (fills >= 1) FillPiggy(fills);
}

void PiggySystem::FillPiggy(int fills) {
    const ConfigDonates::ConfigPiggy& piggy = _configDonates->Piggy;
    if (piggy.FillGoldsAndChancesByArea.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "PiggySystem: no fill golds are configured");
        return;
    }
    // The empty test above has to come first, because an empty table has no last entry to fall
    // back on.
    const auto& pairs = shell::ArraysHelper::ByIndexOrLast(piggy.FillGoldsAndChancesByArea, _area->Area()).GoldAndChancePairs;
    if (pairs.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "PiggySystem: area {} has no fill golds", _area->Area());
        return;
    }
    if (_cachedChances.size() != pairs.size()) _cachedChances.resize(pairs.size());
    // Chances keep the order of the pairs, so the index drawn from them also picks the gold. The
    // buffer is reused between fills.
    for (std::size_t i = 0; i < pairs.size(); ++i) _cachedChances[i] = pairs[i].Chance;

    const int extra = piggy.FillExtraGoldPerNumber * _gold->PiggyNumber();
    int delta = 0;
    for (int i = 0; i < fills; ++i) {
        const int idx = shell::RandomHelper::GetRandomIdxByChances(_cachedChances, *_random);
        // The extra is added per draw: at 2 per number and piggy 3 it is 6, so draws of 10 and 20
        // give 16 + 26 = 42.
        delta += pairs[static_cast<std::size_t>(idx)].Gold + extra;
    }
    // One call for all fills, so a large purchase causes at most one change event.
    _gold->AddGoldToPiggy(delta, *_piggyGoldChangedEvent);
}

}  // namespace tapcast::features
