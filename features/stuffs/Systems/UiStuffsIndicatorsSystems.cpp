/*
 * Counts purchasable items for each stuff type and writes the counts to the bottom panel's
 * toggles. The simple system recounts the type of each event and draws it straight away. The bulk
 * system keeps two counts for each type and a small state machine that decides which set is drawn,
 * or whether zeros are. Both need TakeBotPanel to succeed in Init, since SetIndicator uses the
 * panel without a check.
 */
#include "features/stuffs/Systems/UiStuffsIndicatorsSystems.h"

#include <exception>

#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/stuffs/UI/UiStuffToggle.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

namespace {

using Ext = shell::StuffIdAndTypeExt;

// Serves as the index into the count arrays, so the type values must run from 0 without gaps.
std::size_t IndexOf(shell::EStuffType type) { return static_cast<std::size_t>(static_cast<int>(type)); }

}  // namespace

bool UiStuffsIndicatorsBase::TakeBotPanel(shell::IContextForSystems& context, const char* system) {
    // Set before the panel is looked up, so it is filled even when the lookup fails.
    _stuffsPurchasingStateService = &context.Services().Get<StuffsPurchasingStateService>();
    try {
        _botPanel = &_panelsAccess(context).BotPanel.Require();
    } catch (const std::exception& e) {
        _botPanel = nullptr;
        plix::PlixLogger::Warn(plix::ELogTag::Stuffs, "{}: the scene has no bottom panel ({}); it stays idle", system, e.what());
    }
    return _botPanel != nullptr;
}

void UiStuffsIndicatorsBase::SetIndicator(shell::EStuffType type, int count) const {
    // A toggle that is missing or of another class is skipped, and its count is not shown.
    if (auto* toggle = dynamic_cast<UiStuffToggle*>(_botPanel->GetToggle(type))) toggle->SetIndicator(count);
}

int UiStuffsIndicatorsBase::CountReady(shell::EStuffType type) const {
    int count = 0;
    // Both ends of the range belong to the type, hence the <= in the loop.
    const auto [first, last] = Ext::GetRange(type);
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i)
        if (_stuffsPurchasingStateService->IsPurchaseReady(static_cast<shell::EStuffId>(i))) ++count;
    return count;
}

void UiStuffsIndicatorsSimpleSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _shouldRun = !context.Configs().Stuffs->IsIndicatorBulkModeOn;
    if (_shouldRun) _shouldRun = TakeBotPanel(context, "UiStuffsIndicatorsSimpleSystem");
}

void UiStuffsIndicatorsSimpleSystem::Run() {
    if (!_shouldRun) return;
    for (const StuffPurchaseReadyChangedEvent& e : _purchaseReadyChangedEvent) {
        const shell::EStuffType type = Ext::ToType(e.Id);
        // The type is recounted in full rather than adjusted by one, so several events of one type
        // in a run give the same badge.
        SetIndicator(type, CountReady(type));
    }
}

double UiStuffsIndicatorsBulkSystem::Now() { return platform::FrameHost::Require().Time(); }

void UiStuffsIndicatorsBulkSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configStuffs = context.Configs().Stuffs.get();
    _stuffsService = &context.Services().Get<StuffsService>();
    _shouldRun = _configStuffs->IsIndicatorBulkModeOn;
    if (!_shouldRun) return;
    // Must come before CalculateAll, which reads the purchasing state service that this call sets.
    _shouldRun = TakeBotPanel(context, "UiStuffsIndicatorsBulkSystem");
    if (!_shouldRun) return;
    _indicatorsAnyCount = {};
    _indicatorsSuitableCount = {};
    CalculateAll();
    if (HasSuitable()) {
        _indicatorsState = EState::ShowSuitable;
        ShowSuitableIndicators();
    } else {
        StartWait();
    }
}

void UiStuffsIndicatorsBulkSystem::Run() {
    if (!_shouldRun) return;
    if (!_purchaseReadyChangedEvent->IsEmpty()) {
        // Only the types named by events are recounted; the stored counts of the others still hold
        // and take part in the tests below.
        for (const StuffPurchaseReadyChangedEvent& e : _purchaseReadyChangedEvent) CalculateCount(Ext::ToType(e.Id));
        // A suitable item wins in every state and also cuts a running wait short.
        if (HasSuitable()) {
            _indicatorsState = EState::ShowSuitable;
            ShowSuitableIndicators();
        } else if (_indicatorsState == EState::ShowAny) {
            // Without a suitable item, ShowAny goes on with the new counts for as long as
            // something is affordable. WaitTimer has no branch here, so ready events do not
            // restart its countdown.
            if (HasAny()) ShowAnyIndicators();
            else StartWait();
        } else if (_indicatorsState == EState::ShowSuitable) {
            StartWait();
        }
    }
    // The comparison is strict: a wait begun at 100 with a delay of 30 ends in the first run whose
    // time is above 130. The counts drawn then were kept up to date during the wait.
    if (_indicatorsState == EState::WaitTimer && _timerNextTime < Now()) {
        _indicatorsState = EState::ShowAny;
        ShowAnyIndicators();
    }
    // Tested after the timer, so a purchase in the very run that ends the wait hides the badges
    // again at once. Purchases in the other two states do not touch the timer.
    if (_indicatorsState == EState::ShowAny && !_purchasedEvent->IsEmpty()) StartWait();
}

void UiStuffsIndicatorsBulkSystem::StartWait() {
    _indicatorsState = EState::WaitTimer;
    _timerNextTime = Now() + _configStuffs->IndicatorSecsBeforeForce;
    HideAllIndicators();
}

void UiStuffsIndicatorsBulkSystem::CalculateAll() {
    for (shell::EStuffType type : _stuffTypes) CalculateCount(type);
}

void UiStuffsIndicatorsBulkSystem::CalculateCount(shell::EStuffType type) {
    int any = 0;
    int suitable = 0;
    const auto [first, last] = Ext::GetRange(type);
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        const auto id = static_cast<shell::EStuffId>(i);
        if (!_stuffsPurchasingStateService->IsPurchaseReady(id)) continue;
        ++any;
        // Either condition is enough. With a level limit of 10 and a bulk minimum of 5, an item at
        // level 10 counts with a single affordable level, while one at level 11 needs five. Each
        // suitable item is also in the any count, so suitable cannot exceed any.
        if (_stuffsService->GetStuffLvl(id) <= _configStuffs->IndicatorMaxLvlForForceIndication ||
            _stuffsPurchasingStateService->GetPurchasableLevelsCount(id) >= _configStuffs->IndicatorMinLvlsInBulk)
            ++suitable;
    }
    _indicatorsAnyCount[IndexOf(type)] = any;
    _indicatorsSuitableCount[IndexOf(type)] = suitable;
}

bool UiStuffsIndicatorsBulkSystem::HasSuitable() const {
    for (int count : _indicatorsSuitableCount)
        if (count >= 1) return true;
    return false;
}

bool UiStuffsIndicatorsBulkSystem::HasAny() const {
    for (int count : _indicatorsAnyCount)
        if (count >= 1) return true;
    return false;
}

void UiStuffsIndicatorsBulkSystem::ShowSuitableIndicators() const {
    for (shell::EStuffType type : _stuffTypes) SetIndicator(type, _indicatorsSuitableCount[IndexOf(type)]);
}

void UiStuffsIndicatorsBulkSystem::ShowAnyIndicators() const {
    for (shell::EStuffType type : _stuffTypes) SetIndicator(type, _indicatorsAnyCount[IndexOf(type)]);
}

void UiStuffsIndicatorsBulkSystem::HideAllIndicators() const {
    for (shell::EStuffType type : _stuffTypes) SetIndicator(type, 0);
}

}  // namespace tapcast::features
