/*
 * Draws the levels, purchase buttons and postponement panels of the items on the stuffs screens.
 * Init finds the screens and paints every item once; after that Run repaints only what the events
 * of the frame touch, while the postponement panels follow a timer. Values are read from the
 * services at the moment of painting, so an event only says what to repaint. The painting methods
 * reach their item through ScreenOf and the item's index within its type.
 */
#include "features/stuffs/Systems/UiStuffsSystem.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "features/ad-stuff/Services/AdStuffService.h"
#include "features/area/Services/AreaService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/stuffs/UI/UiStuffsScreen.h"
#include "features/tutorial/Services/TutorialService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::features {

namespace {

using Ext = shell::StuffIdAndTypeExt;

}  // namespace

void UiStuffsSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _stuffsService = &services.Get<StuffsService>();
    _areaService = &services.Get<AreaService>();
    _stuffsPurchasingStateService = &services.Get<StuffsPurchasingStateService>();
    _stuffsIncomeService = &services.Get<StuffsIncomeService>();
    _adStuffService = &services.Get<AdStuffService>();
    _narrativeService = &services.Get<NarrativeService>();
    _tutorialService = &services.Get<TutorialService>();
    _configStuffs = context.Configs().Stuffs.get();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline(kRefreshDelay);
    try {
        ui::IScreensLookup& screens = _screensAccess(context);
        for (std::size_t i = 0; i < ui::kStuffsScreens.size(); ++i) {
            auto* screen = dynamic_cast<UiStuffsScreen*>(&screens.GetScreen(ui::kStuffsScreens[i]));
            // A screen of the wrong class takes the same way out as a missing one: the handler
            // below catches it and logs its name.
            if (screen == nullptr) throw std::out_of_range(std::string(ui::kStuffsScreens[i].Name()) + " is not a stuffs screen");
            _screensByTypes[i] = screen;
        }
    } catch (const std::exception& e) {
        // Screens stored before the failure are dropped too, so the system does not work with a
        // partial set.
        _screensByTypes = {};
        plix::PlixLogger::Warn(plix::ELogTag::Stuffs, "UiStuffsSystem: the scene has no stuffs screens ({}); it stays idle",
                               e.what());
        return;
    }
    // A configured tier length of 0 or less becomes 1, so an item is not given a tier without
    // levels.
    _lvlsInTier = std::max(context.Configs().Area->LvlsInTier, 1);
    for (UiStuffsScreen* screen : _screensByTypes) {
        screen->SetBulkModeAvailable(_configStuffs->IsBulkModeAvailable);
        screen->SetBulkMode(_stuffsPurchasingStateService->IsBulkMode());
    }
    // The first painting covers all items, because later runs repaint only in answer to events.
    for (int i = 0; i < Ext::IdsCount; ++i) {
        UpdateLvlState(static_cast<shell::EStuffId>(i));
        UpdatePurchaseReadyState(static_cast<shell::EStuffId>(i));
    }
    UpdateDelayedPurchaseState();
}

void UiStuffsSystem::Run() {
    if (IsIdle()) return;
    for (const StuffPurchasedEvent& e : _purchasedEvent) {
        UpdateLvlState(e.Id);
        // The purchase changes the level of one item, yet the buttons of its whole type are
        // repainted, so another item's state or lock list that depends on that level does not stay
        // old.
        UpdatePurchaseReadyStatesOfType(Ext::ToType(e.Id));
    }
    // Any of the three events leads to one repaint, of the item that the service names now; the
    // events themselves are not read for an id.
    if (!_adStuffStartedEvent->IsEmpty() || !_adStuffAppliedEvent->IsEmpty() || !_adStuffTimeoutEvent->IsEmpty())
        UpdatePurchaseReadyState(_adStuffService->StuffId());
    // A mode switch repaints every item, which already covers the ready events of the same run, so
    // they are read only without one.
    if (_bulkModeSwitchedEvent->IsEmpty()) {
        for (const StuffPurchaseReadyChangedEvent& e : _purchaseReadyChangedEvent) UpdatePurchaseReadyState(e.Id);
    } else {
        for (UiStuffsScreen* screen : _screensByTypes) screen->SetBulkMode(_stuffsPurchasingStateService->IsBulkMode());
        for (int i = 0; i < Ext::IdsCount; ++i) UpdatePurchaseReadyState(static_cast<shell::EStuffId>(i));
    }
    for (const StuffScrollToCmd& cmd : _scrollToCmd) {
        UiStuffsScreen& screen = ScreenOf(cmd.Id);
        // A command for a hidden screen is passed over and the next one is tried. The first whose
        // screen is shown is carried out, and the rest are ignored.
        if (!screen.IsShown()) continue;
        screen.ScrollToStuff(Ext::ToIndexInType(cmd.Id));
        break;
    }
    // The panels move on only when the timer's delay has passed, not in every frame.
    if (_timer->IsTargetDelayPassed()) UpdateDelayedPurchaseState();
}

UiStuffsScreen& UiStuffsSystem::ScreenOf(shell::EStuffId id) const {
    // Needs the screens found by Init, since the pointer is used without a check. A type outside
    // the array makes at() throw.
    return *_screensByTypes.at(static_cast<std::size_t>(static_cast<int>(Ext::ToType(id))));
}

void UiStuffsSystem::UpdateLvlState(shell::EStuffId id) {
    ScreenOf(id).GetItem(Ext::ToIndexInType(id))
        .SetLvlState(static_cast<float>(_stuffsIncomeService->GetVisualIncomePassivePercent(id)),
                     static_cast<float>(_stuffsIncomeService->GetVisualIncomeTapPercent(id)),
                     _stuffsService->GetStuffLvl(id), _lvlsInTier);
}

void UiStuffsSystem::UpdatePurchaseReadyState(shell::EStuffId id) {
    const StuffPurchasingStateDTO state = _stuffsPurchasingStateService->GetStuffPurchasingState(id);
    std::vector<shell::EStuffId> locks;
    const std::vector<shell::EStuffId>* lockList = nullptr;
    // The narrative lock comes first: an item with both locks shows only the narrative's list.
    // With neither lock the pointer stays null, which the item can tell from an empty list.
    if (Extension::Has(state.State, EStuffPurchasingState::NarrativeLock)) {
        locks = _narrativeService->GetTargStuffsLeft();
        // The pointer refers to a local vector, so the list lives only until this method returns;
        // SetPurchasingState must not keep the pointer.
        lockList = &locks;
    } else if (Extension::Has(state.State, EStuffPurchasingState::NeighbourLock)) {
        locks = _stuffsService->GetNeighborsLocks(id);
        lockList = &locks;
    }
    // The button may pulse until the tutorial service reports that step as done.
    const bool pulse = !_tutorialService->IsStuffsPurchaseButtonPulseDone();
    ScreenOf(id).GetItem(Ext::ToIndexInType(id)).SetPurchasingState(state, lockList, pulse);
}

void UiStuffsSystem::UpdatePurchaseReadyStatesOfType(shell::EStuffType type) {
    const auto [first, last] = Ext::GetRange(type);
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i)
        UpdatePurchaseReadyState(static_cast<shell::EStuffId>(i));
}

void UiStuffsSystem::UpdateDelayedPurchaseState() {
    // Fills a member that is used again at each refresh. Only the items in it are visited, so the
    // panel of an item without a pending upgrade is left as it was.
    _stuffsService->GetPendingStuffUpgrades(_pendingUpgrades);
    for (const auto& [id, data] : _pendingUpgrades) {
        UiStuffItemDelayedUpgradePanel& panel = ScreenOf(id).GetItem(Ext::ToIndexInType(id)).DelayedUpgradePanel();
        std::chrono::milliseconds decrease{0};
        // Without settings for the item the decrease stays at zero, and the panel is still
        // updated.
        if (const ConfigDelayedStuffUpgrade* config = _configStuffs->FindDelayedStuffUpgrade(id))
            config->CalculateRVDecreaseDuration(_areaService->Area(), _stuffsService->GetStuffTierGlobal(id), decrease);
        // A postponement of no length is over: its bar is full rather than a division by zero.
        float progress = 1;
        // The bar shows the share of the wait that is over: with 150 left of 600 it is 1 - 0.25 =
        // 0.75. The division is done in double and only the result is narrowed.
        if (data.UpgradeDuration.count() > 0)
            progress = static_cast<float>(1.0 - static_cast<double>(data.UpgradeTimer.count()) /
                                                     static_cast<double>(data.UpgradeDuration.count()));
        // Time left above the full length would give a negative share and time below zero one
        // above 1; both are held at the ends of the bar.
        progress = std::clamp(progress, 0.f, 1.f);
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(data.UpgradeTimer);
        panel.SetAdViewButtonText(decrease, remaining);
        panel.SetTimer(remaining, progress);
        // Shows the level the item reaches when the wait ends: at level 24 with 1 level held it is
        // 25.
        panel.SetNextUpgradeText(_stuffsService->GetStuffLvl(id) + data.PendingLevels);
    }
}

}  // namespace tapcast::features
