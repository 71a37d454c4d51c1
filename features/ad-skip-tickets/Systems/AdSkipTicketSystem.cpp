/*
 * Sells ticket packs for gold and spends tickets on ad button taps, provided the config has the
 * extended ticket shop on. Init decides that once and passes the answer to the ticket service;
 * with the shop off, Run leaves the commands unanswered. Both paths change the balance through the
 * service, which also posts the changed event.
 */
#include "features/ad-skip-tickets/Systems/AdSkipTicketSystem.h"

#include <cmath>

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/analytics/AnalyticsManager.h"
#include "features/analytics/Services/AnalyticsService.h"
#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Services/GoldService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void AdSkipTicketSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configDonates = context.Configs().Donates.get();
    _tickets = &context.Services().Get<AdSkipTicketService>();
    _shouldRun = _configDonates != nullptr && _configDonates->UseExtendedAdSkipTicketDonateShop;
    // Written before the early return, so a start with the shop off also clears a flag set
    // earlier.
    _tickets->SetSpendingOn(_shouldRun);
    if (!_shouldRun) return;
    _gold = &context.Services().Get<GoldService>();
    _area = &context.Services().Get<AreaService>();
    _time = &context.Services().Get<shell::TimeService>();
    _analyticsService = &context.Services().Get<AnalyticsService>();
    _analytics = &context.AnalyticsManager();
}

void AdSkipTicketSystem::Run() {
    if (!_shouldRun) return;
    // Purchases go before taps, so a ticket bought in this frame can already be spent in it.
    for (const AdSkipTicketPurchaseCmd& cmd : _purchaseCmd) Purchase(cmd);
    for (const AdSkipTicketClickedCmd& cmd : _clickedCmd) Spend(cmd);
}

void AdSkipTicketSystem::Purchase(const AdSkipTicketPurchaseCmd& cmd) {
    for (const ConfigAdSkipTicket& pack : _configDonates->GetShopAdSkipTickets()) {
        if (!pack.AdSkipTicketId.IsValid() || pack.AdSkipTicketId.Val() != cmd.Id) continue;
        // The cost has to be strictly below the gold held: a pack costing 100 is refused at 100
        // gold and sold at 101. A refusal goes on to the next pack, and if none is sold the loop
        // ends at the scroll command below.
        if (pack.Cost >= _gold->Gold()) continue;
        _gold->Change(-pack.Cost, shell::ESource::Shop, *_goldChangedEvent);
        _tickets->Change(pack.Reward->TicketCount, shell::ESource::Shop, *_changedEvent);
        _audioPlayCmd->Add().SoundType = shell::ESoundType::StuffsScreenPurchase;
        const int area = _area->Area();
        // Whole minutes, rounded down: 150 seconds of game time are logged as 2.
        const int gameMinutes = static_cast<int>(std::floor(_time->GameSecsFromGameStart() / 60));
        _analytics->LogAdSkipTicketPurchased(cmd.Id, shell::ESource::Shop, pack.Reward->TicketCount, pack.Cost, gameMinutes,
                                             area);
        _analytics->LogAdSkipTicketUsed(std::nullopt, _analyticsService->AdSkipTicketUsedTotal(), area,
                                        _analyticsService->AdSkipTicketCurrentBalance(), false,
                                        _analyticsService->AdSkipTicketTotalGained());
        // One command buys at most one pack, even if a later entry has the same id.
        return;
    }
    // Not enough gold, or no such pack: the shop shows where gold is bought.
    _scrollCmd->Add().Target = EExtendedShopScroll::Golds;
    _audioPlayCmd->Add().SoundType = shell::ESoundType::ButtonTap;
}

void AdSkipTicketSystem::Spend(const AdSkipTicketClickedCmd& cmd) {
    // A second tap in the frame of the last ticket finds none: it pays nothing.
    if (_tickets->IsAdSkipTicketAvailable(0)) {
        _tickets->Change(-1, shell::ESource::Ad, *_changedEvent);
        _audioPlayCmd->Add().SoundType = shell::ESoundType::StuffsScreenPurchase;
        _usedEvent->Add().Id = cmd.Id;
    }
    // Called whether or not a ticket was spent, because after a refused tap the button's look may
    // be out of date too. The check is needed since calling an empty std::function throws.
    if (cmd.CbVisualUpdateButtonState) cmd.CbVisualUpdateButtonState();
}

}  // namespace tapcast::features
