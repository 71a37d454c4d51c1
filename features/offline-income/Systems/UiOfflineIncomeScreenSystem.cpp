/*
 * Pushes the cached payout, the config's multipliers and the no-ads state into the income screen
 * as one SetData call. Init gathers the pointers that Run reads, so it has to come first.
 */
#include "features/offline-income/Systems/UiOfflineIncomeScreenSystem.h"

#include <stdexcept>

#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/offline-income/Services/OfflineIncomeService.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void UiOfflineIncomeScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    // Run reads the config without a check, so a missing one fails here instead of at the first
    // payout change.
    if (!context.Configs().Offline) throw std::logic_error("UiOfflineIncomeScreenSystem needs ConfigOffline");
    _config = context.Configs().Offline.get();
    _offlineIncome = &context.Services().Get<OfflineIncomeService>();
    _noAdsFull = &context.Services().Get<NoAdsFullService>();
    _screen = OfflineScreens::Find(_screensAccess, context).Income;
}

void UiOfflineIncomeScreenSystem::Run() {
    // Only the pool's emptiness is tested, so several change events in one frame still cause a
    // single refresh with the service's current values.
    if (_screen == nullptr || _rewardChangedEvent->IsEmpty()) return;
    _screen->SetData(_offlineIncome->CachedMoney(), _offlineIncome->CachedOfflineSecs(), _config->MoneyMultForAd,
                     _config->MoneyMultForGold, _config->IsMoneyMultForGoldAvailable, _offlineIncome->CachedGoldMultCost(),
                     _noAdsFull->IsAvailable(), _noAdsFull->IsPurchased(), _config->IsMoneyMultForDynamicRvAvailable);
}

}  // namespace tapcast::features
