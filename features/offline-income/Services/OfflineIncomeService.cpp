/*
 * Turns seconds away into money owed and keeps both until the payout system clears them. Seconds
 * and the gift-given flag live in the game model, while money, gold price and the due gift are
 * derived here. InitImpl prices what the save left pending, AddOfflineSecs adds each new arrival,
 * and both finish by refreshing the gold price and the gift. ClearOfflineSecs ends the cycle after
 * a payout.
 */
#include "features/offline-income/Services/OfflineIncomeService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/area/Services/AreaService.h"
#include "features/income/Services/IncomeService.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/texts/MathExtension.h"

namespace tapcast::features {

void OfflineIncomeService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                    shell::ServicesContext& services) {
    if (!configs.Offline || !configs.AdOffers) throw std::logic_error("OfflineIncomeService needs ConfigOffline and ConfigAdOffers");
    if (!models.Game) throw std::logic_error("OfflineIncomeService needs a game model");
    _config = configs.Offline.get();
    _adOffers = configs.AdOffers.get();
    _game = &*models.Game;
    // Bound before the saved seconds are looked at, since pricing them below already goes through
    // these services.
    _income = Lazy<IncomeService>(services);
    _area = Lazy<AreaService>(services);
    _rewards = Lazy<RewardsService>(services);
    _adBoosts = Lazy<AdBoostsService>(services);
    _cachedMoney = 0;
    _cachedGoldMultCost = 0;
    _isBoostCached = false;

    const float saved = _game->OfflineCachedSecs;
    if (!std::isfinite(saved) || saved < 0) {
        plix::PlixLogger::Warn(plix::ELogTag::Offline, "OfflineIncomeService: saved offline seconds {} dropped", saved);
        _game->OfflineCachedSecs = 0;
        return;
    }
    // A payout pending from the last run: its money lives only in memory, so price the saved
    // seconds again as one arrival.
    if (saved > 0) {
        _cachedMoney = GetMoneyRewardForSecs(saved);
        UpdateGoldCostAndBoost();
        plix::PlixLogger::Info(plix::ELogTag::Offline, "OfflineIncomeService: {} s pending from the save, {} money, gold price {}",
                               saved, _cachedMoney, _cachedGoldMultCost);
    }
}

float OfflineIncomeService::CachedOfflineSecs() const { return _game->OfflineCachedSecs; }

void OfflineIncomeService::SetCachedOfflineSecs(float secs) { _game->OfflineCachedSecs = secs; }

// Two arrivals can earn more than one of the same total. With passive income 1, no boost and
// pieces of 600 s at K 1 and 600 s at K 0.5, two arrivals of 600 s give 1200, while one of 1200 s
// gives 900.
void OfflineIncomeService::AddOfflineSecs(float secs) {
    _game->OfflineCachedSecs += secs;
    _cachedMoney += GetMoneyRewardForSecs(secs);
    UpdateGoldCostAndBoost();
}

void OfflineIncomeService::UpdateGoldCostAndBoost() {
    const float cost = _config->MoneyMultForGoldCost * static_cast<float>(_rewards.Inst().GetGoldRewardBase());
    _cachedGoldMultCost = shell::MathExtension::RoundToIntHalfEven(static_cast<double>(cost));
    // Compares the whole pending total, so several short arrivals can reach the threshold
    // together. The given flag stops a second gift for the same pending seconds.
    if (_game->OfflineCachedSecs >= _config->BoostMinSecs && !_game->OfflineIsBoostGiven && !_isBoostCached)
        _isBoostCached = true;
}

// Walks the area's pieces in order, spending the seconds and the boosted seconds side by side.
// With pieces 600 s at K 1 and 3000 s at K 0.5, passive income 10, boost factor 2, 1000 s away and
// 700 s of boost, the first piece gives (600 + 600) * 10 = 12000. The second has 400 s left, 100
// of them boosted, and gives (400 + 100) * 10 * 0.5 = 2500, so the sum is 14500.
float OfflineIncomeService::GetMoneyRewardForSecs(float secs) {
    const int area = _area.Inst().Area();
    // An area outside the table earns nothing instead of reading past its end.
    if (area < 0 || area >= static_cast<int>(_config->MoneyByArea.size())) return 0;
    const auto& pieces = _config->MoneyByArea[static_cast<size_t>(area)].SecsAndKPairs;
    // An owner of the full no-ads product has every second counted as boosted; others only as many
    // as their passive boost has left.
    float boostedLeft = _game->IsNoAdsFullPurchased ? secs : _adBoosts.Inst().PassiveBoostSecsLeft();
    const float passive = _income.Inst().PassiveUpgraded();
    const float mult = _adOffers->AdBoostPassiveMult;
    float sum = 0;
    float remaining = secs;
    for (const ConfigOffline::OfflineSecsAndK& piece : pieces) {
        if (piece.Secs >= remaining) {
            const float boosted = std::min(boostedLeft, remaining);
            return sum + ((remaining + boosted * (mult - 1)) * passive) * piece.K;
        }
        const float boosted = std::min(boostedLeft, piece.Secs);
        sum += ((piece.Secs + boosted * (mult - 1)) * passive) * piece.K;
        remaining -= piece.Secs;
        // Boost is used up from the first seconds away, so later pieces see only what earlier ones
        // left.
        boostedLeft -= boosted;
    }
    return sum;  // seconds beyond the table earn nothing
}

void OfflineIncomeService::SetBoostGiven() {
    _game->OfflineIsBoostGiven = true;
    _isBoostCached = false;
}

// Also resets the given flag, so the next pending seconds can earn a gift of their own.
void OfflineIncomeService::ClearOfflineSecs() {
    _game->OfflineCachedSecs = 0;
    _cachedMoney = 0;
    _game->OfflineIsBoostGiven = false;
    _isBoostCached = false;
}

}  // namespace tapcast::features
