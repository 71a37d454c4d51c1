#pragma once
// The only place levels change: paid purchases and level gifts (StuffPurchaseCmd), then free
// raises (StuffPurchaseFreeCmd), each applied in pool order on the money and levels the
// ones before it left. A paid purchase buys what the item's fresh purchasing state offers
// and is dropped when that offers nothing. Every applied command lets the area recount its
// spending and adds one StuffPurchasedEvent. Last, rewarded videos and tickets of the
// postponement panels shorten the postponement of the item queued first.

#include <deque>

#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/stuffs/Commands/StuffDecreaseUpgradeTimerCmd.h"
#include "features/stuffs/Commands/StuffPostponedUpgradeCmd.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::features {

class AreaService;
class MoneyService;
class StuffsPurchasingStateService;
class StuffsService;

class StuffsPurchaseSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void Purchase(const StuffPurchaseCmd& cmd);
    void RaiseFree(const StuffPurchaseFreeCmd& cmd);
    void Applied(shell::EStuffId id, int lvlBefore);
    void ShortenQueued(shell::EAdId placement);

    plix::Pool<StuffPurchaseCmd, plix::Consume> _purchaseCmd{this};
    plix::Pool<StuffPurchaseFreeCmd, plix::Consume> _purchaseFreeCmd{this};
    plix::Pool<StuffDecreaseUpgradeTimerCmd, plix::Consume> _decreaseUpgradeTimerCmd{this};
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent, plix::Consume> _adSkipTicketUsedEvent{this};
    plix::Pool<shell::MoneyChangedEvent, plix::Produce> _moneyChangedEvent{this};
    plix::Pool<StuffPurchasedEvent, plix::Produce> _purchasedEvent{this};
    plix::Pool<StuffPostponedUpgradeCmd, plix::Produce> _postponedUpgradeCmd{this};

    StuffsService* _stuffs = nullptr;
    StuffsPurchasingStateService* _purchasingState = nullptr;
    MoneyService* _money = nullptr;
    AreaService* _area = nullptr;
    // Items whose video request ended or whose ticket was tapped in this run, oldest first;
    // emptied at the end of every run, so a request that did not pay is dropped.
    std::deque<shell::EStuffId> _decreaseQueue;
};

}  // namespace tapcast::features
