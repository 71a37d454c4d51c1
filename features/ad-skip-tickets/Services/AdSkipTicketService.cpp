/*
 * Reads and changes the ticket counts held in the saved game model, which InitImpl has to find
 * before the other methods are used. Change moves the balance and the lifetime gains together and
 * posts the event to the signal its caller passes in.
 */
#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"

#include <cstdint>
#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void AdSkipTicketService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("AdSkipTicketService needs a game model");
    _game = &*models.Game;
}

int AdSkipTicketService::AdSkipTicket() const { return _game->AdSkipTicket; }

int AdSkipTicketService::TotalGained() const { return _game->AdSkipTicketTotalGained; }

bool AdSkipTicketService::IsPurchaseAvailable(int price) const { return _game->Gold > price; }

// Passing 0 asks for at least one ticket; passing 1 asks for at least two.
bool AdSkipTicketService::IsAdSkipTicketAvailable(int minimumAmount) const { return _game->AdSkipTicket > minimumAmount; }

void AdSkipTicketService::ClearExistingAdSkipTickets() { _game->AdSkipTicket = 0; }

void AdSkipTicketService::Change(int delta, shell::ESource source, plix::PlixSignal<AdSkipTicketChangedEvent>& changed) {
    if (delta == 0) return;
    // Summed wide so a huge delta cannot wrap the balance.
    const std::int64_t next = static_cast<std::int64_t>(_game->AdSkipTicket) + delta;
    // With a balance of 1 and a delta of -3, next is -2, so the balance becomes 0 while the event
    // still carries -3. The warning comes before the reset so that it shows the old balance.
    if (next < 0) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed,
                               "AdSkipTicket cannot be negative - reset to 0 => AdSkipTicket = {0} | delta = {1}",
                               _game->AdSkipTicket, delta);
        _game->AdSkipTicket = 0;
    } else {
        _game->AdSkipTicket = next > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(next);
    }
    // Spending leaves the lifetime gains as they are: from zero, gaining 5 and spending 2 gives a
    // balance of 3 and gains of 5.
    if (delta > 0) {
        const std::int64_t total = static_cast<std::int64_t>(_game->AdSkipTicketTotalGained) + delta;
        _game->AdSkipTicketTotalGained = total > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
    }
    AdSkipTicketChangedEvent& event = changed.Add();
    event.Delta = delta;
    event.Source = source;
}

}  // namespace tapcast::features
