/*
 * Carries the chain's state from the service to the screen, which does not look it up itself. Init
 * leaves the screen null when the offer is off or the scene has none, and Run then does nothing.
 * Showing the screen sets the button and the cells; a later change of the chain redraws the cells
 * and the bar.
 */
#include "features/ad-progressive-gold/Systems/UiAdProgressiveGoldScreenSystem.h"

#include "features/ad-progressive-gold/Services/AdProgressiveService.h"
#include "features/ad-progressive-gold/UI/UiAdProgressiveGoldScreen.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

void UiAdProgressiveGoldScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _service = &context.Services().Get<AdProgressiveService>();
    // Cleared before the early return, so Run cannot pick up a screen found by an earlier Init.
    _screen = nullptr;
    if (!_service->IsActive()) return;
    _noAdsFull = &context.Services().Get<NoAdsFullService>();
    _rewards = &context.Services().Get<RewardsService>();
    _screen = _screens ? ui::FindScreen<UiAdProgressiveGoldScreen>(_screens(context)) : nullptr;
    if (_screen == nullptr)
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiAdProgressiveGoldScreenSystem: the scene has no progressive gold screen; the system stays idle");
}

void UiAdProgressiveGoldScreenSystem::Run() {
    if (_screen == nullptr || !_service->IsActive()) return;
    // Showing already redraws everything, so a change event in the same frame needs no second
    // pass.
    if (shell::EventExtensions::IsShown<UiAdProgressiveGoldScreen>(_screenShownEvent)) {
        _screen->SetButtonState(_noAdsFull->IsPurchased());
        UpdateView();
    } else if (!_stateChangedEvent->IsEmpty() && _screen->IsShown()) {
        UpdateView();
    }
}

void UiAdProgressiveGoldScreenSystem::UpdateView() {
    const int taken = _service->RewardsTakenCount();
    _screen->SetUnlockedCount(taken);
    const auto& rewards = _service->Rewards();
    // The cells come from the scene and the rewards from the config, so their counts may differ.
    // With 6 cells and 4 rewards, cells 0 to 3 are filled and cells 4 and 5 are hidden.
    for (int i = 0; i < _screen->CellsCount(); ++i) {
        const bool inChain = i < static_cast<int>(rewards.size());
        _screen->SetCellShown(i, inChain);
        if (!inChain) continue;
        const auto& asset = rewards[static_cast<std::size_t>(i)];
        _screen->SetRewardData(i, _rewards->ExtractGold(asset ? asset->GetInst().get() : nullptr), taken);
    }
}

}  // namespace tapcast::features
