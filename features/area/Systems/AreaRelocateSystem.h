#pragma once
// Relocation to the next area. On a relocate command with progress 1 it either starts the
// area's wait or runs the pre-step at once; a wait goes down by whole seconds of time (the
// time away included) and by each rewarded video or ticket of its placement. The pre-step
// raises every item for free to the next area's base level (next frame), charges the money
// still missing and marks the relocation in progress in the save; the first run that finds
// every item at that level completes it. A start that finds a relocation in progress raises
// the items again without charging.

#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Events/AreaMissionStartedEvent.h"
#include "features/area/Events/AreaPostponedRelocateEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::shell {
class ITimer;
struct ModelGame;
}  // namespace tapcast::shell

namespace tapcast::features {

class AreaService;
class ConfigArea;
class MoneyService;
class NoAdsFullService;
class StuffsService;

class AreaRelocateSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // Shortens a running wait; the decrease that ends it runs the pre-step, once per wait.
    void UpdatePostponedRelocate(int secs);
    void PreRelocate();
    // Adds the free raise of every item to the next area's base level for the next frame.
    void AddFreeRaises();
    int DecreasePerRV() const;
    int NextBaseLvl() const;

    plix::Pool<AreaRelocateCmd, plix::Consume> _relocateCmd{this};
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent, plix::Consume> _adSkipTicketUsedEvent{this};
    plix::Pool<StuffPurchaseFreeCmd, plix::ProduceNextFrame> _purchaseFreeCmd{this};
    plix::Pool<shell::MoneyChangedEvent, plix::Produce> _moneyChangedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Produce> _relocatedEvent{this};
    plix::Pool<AreaPostponedRelocateEvent, plix::Produce> _postponedRelocateEvent{this};
    plix::Pool<AreaMissionStartedEvent, plix::Produce> _missionStartedEvent{this};

    const ConfigArea* _config = nullptr;
    shell::ModelGame* _game = nullptr;
    AreaService* _area = nullptr;
    StuffsService* _stuffs = nullptr;
    MoneyService* _money = nullptr;
    NoAdsFullService* _noAdsFull = nullptr;
    shell::ITimer* _postponedRelocateTimer = nullptr;
    bool _isRelocating = false;
    bool _initialRelocationCheck = false;
};

}  // namespace tapcast::features
