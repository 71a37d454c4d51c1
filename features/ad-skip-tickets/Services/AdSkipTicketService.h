#pragma once
// The ad skip tickets: the saved balance (ModelGame.AdSkipTicket, never below 0) and the
// lifetime gains (ModelGame.AdSkipTicketTotalGained). A ticket stands in for one rewarded video.

#include <string_view>

#include "features/ad-skip-tickets/Events/AdSkipTicketChangedEvent.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/ESource.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AdSkipTicketService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AdSkipTicketService";

    // The balance.
    int AdSkipTicket() const;
    int TotalGained() const;
    // The gold balance is strictly above `price`.
    bool IsPurchaseAvailable(int price) const;
    // The balance is strictly above `minimumAmount`.
    bool IsAdSkipTicketAvailable(int minimumAmount) const;
    // The balance to 0 without an event; the lifetime gains stay.
    void ClearExistingAdSkipTickets();
    // Whether a ticket tap is answered: the ticket system runs (the ticket shop is on). Ad
    // buttons show their ticket look only then. Set by that system at its start.
    bool IsSpendingOn() const { return _isSpendingOn; }
    void SetSpendingOn(bool on) { _isSpendingOn = on; }
    // A zero delta does nothing. A change that would go below 0 leaves 0 and warns; a
    // positive delta adds to the lifetime gains. Announced in `changed` with the delta given.
    void Change(int delta, shell::ESource source, plix::PlixSignal<AdSkipTicketChangedEvent>& changed);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _game = nullptr;
    bool _isSpendingOn = false;
};

}  // namespace tapcast::features
