/*
 * Passes ticket signals on to the notifier widget in the top panel. Init looks up the ticket
 * service and the widget once; Run takes the balance from the service, not from the events, which
 * serve only as triggers. When the panel's slot is empty, Init logs a warning and each Run returns
 * at once.
 */
#include "features/ad-skip-tickets/Systems/UiAdSkipTicketNotifSystem.h"

#include <stdexcept>
#include <utility>

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/ad-skip-tickets/UI/UiAdSkipTicketNotif.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

UiAdSkipTicketNotifSystem::UiAdSkipTicketNotifSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
    : _mainPanels(std::move(mainPanels)) {
    if (!_mainPanels) throw std::invalid_argument("UiAdSkipTicketNotifSystem needs the main panels");
}

void UiAdSkipTicketNotifSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _adSkipTicketService = &context.Services().Get<AdSkipTicketService>();
    const ui::UiWidgetSlot<ui::IUiPanelWidget>& slot = _mainPanels(context).TopPanel.Require().AdSkipTicketNotif;
    _adSkipTicketNotif = slot.IsSet() ? &slot.As<UiAdSkipTicketNotif>() : nullptr;
    if (_adSkipTicketNotif == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiAdSkipTicketNotifSystem: the top panel has no ticket notifier");
        return;
    }
    // Seeds the start of the first count, which would otherwise begin at 0.
    _adSkipTicketNotif->SetAdSkipTicket(_adSkipTicketService->AdSkipTicket());
}

void UiAdSkipTicketNotifSystem::Run() {
    if (_adSkipTicketNotif == nullptr) return;
    for (const AdSkipTicketUsedEvent& e : _usedEvent) {
        (void)e;
        const int balance = _adSkipTicketService->AdSkipTicket();
        _adSkipTicketNotif->Show(balance, balance < 1);
    }
    // Must follow the loop, because Show counts from the previous value that this line overwrites.
    // In the other order a spend from 5 to 4 would start its count at 4.
    if (!_changedEvent->IsEmpty()) _adSkipTicketNotif->SetAdSkipTicket(_adSkipTicketService->AdSkipTicket());
}

}  // namespace tapcast::features
