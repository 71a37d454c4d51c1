#pragma once
// Drives the top panel's ticket notifier: every spent ticket shows it with the balance (its
// empty mark at 0); any balance change moves the start of the next count, so a gain alone
// never shows it.

#include "features/ad-skip-tickets/Events/AdSkipTicketChangedEvent.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class AdSkipTicketService;
class UiAdSkipTicketNotif;

class UiAdSkipTicketNotifSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Throws std::invalid_argument without an access.
    explicit UiAdSkipTicketNotifSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<AdSkipTicketUsedEvent, plix::Consume> _usedEvent{this};
    plix::Pool<AdSkipTicketChangedEvent, plix::Consume> _changedEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    AdSkipTicketService* _adSkipTicketService = nullptr;
    UiAdSkipTicketNotif* _adSkipTicketNotif = nullptr;
};

}  // namespace tapcast::features
