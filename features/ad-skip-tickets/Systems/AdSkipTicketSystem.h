#pragma once
// Buys ticket packs for gold and spends tickets in place of videos, while the ticket shop is
// on. A pack is bought when the gold is strictly above its cost; otherwise the shop scrolls to
// its gold packs. A spend needs a ticket: a tap that finds none (two taps before this ran)
// spends nothing and only lets its button refresh its look.

#include "features/ad-skip-tickets/Commands/AdSkipTicketClickedCmd.h"
#include "features/ad-skip-tickets/Commands/AdSkipTicketPurchaseCmd.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketChangedEvent.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/donate-shop/Commands/DonateShopExtendedAdSkipTicketScrollCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/GoldChangedEvent.h"

namespace tapcast::shell {
class TimeService;
}

namespace tapcast::features {

class AdSkipTicketService;
class AnalyticsManager;
class AnalyticsService;
class AreaService;
class ConfigDonates;
class GoldService;

class AdSkipTicketSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void Purchase(const AdSkipTicketPurchaseCmd& cmd);
    void Spend(const AdSkipTicketClickedCmd& cmd);

    plix::Pool<AdSkipTicketPurchaseCmd, plix::Consume> _purchaseCmd{this};
    plix::Pool<AdSkipTicketClickedCmd, plix::Consume> _clickedCmd{this};
    plix::Pool<shell::GoldChangedEvent, plix::Produce> _goldChangedEvent{this};
    plix::Pool<AdSkipTicketChangedEvent, plix::Produce> _changedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent, plix::Produce> _usedEvent{this};
    plix::Pool<DonateShopExtendedAdSkipTicketScrollCmd, plix::Produce> _scrollCmd{this};
    plix::Pool<shell::AudioPlayCmd, plix::Produce> _audioPlayCmd{this};

    const ConfigDonates* _configDonates = nullptr;
    AdSkipTicketService* _tickets = nullptr;
    GoldService* _gold = nullptr;
    AreaService* _area = nullptr;
    shell::TimeService* _time = nullptr;
    AnalyticsService* _analyticsService = nullptr;
    AnalyticsManager* _analytics = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
