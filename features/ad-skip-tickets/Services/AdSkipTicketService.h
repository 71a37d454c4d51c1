#pragma once
// The ad skip tickets: the saved balance (ModelGame.AdSkipTicket, never below 0) and the
// lifetime gains (ModelGame.AdSkipTicketTotalGained).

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

    int Count() const;
    int TotalGained() const;
    // A zero delta does nothing. A change that would go below 0 leaves 0 and warns; a
    // positive delta adds to the lifetime gains. Announced in `changed` with the delta given.
    void Change(int delta, shell::ESource source, plix::PlixSignal<AdSkipTicketChangedEvent>& changed);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
