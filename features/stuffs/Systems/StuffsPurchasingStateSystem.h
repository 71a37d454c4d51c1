#pragma once
// Keeps the purchasing caches fresh late in the frame and names the items whose cache
// changed (StuffPurchaseReadyChangedEvent, once per item). A relocation refreshes and names
// every item; then exactly one of: a narrative end, purchases, money changes, or a bought
// price-factor upgrade.

#include <array>

#include "features/stuffs/Events/StuffPurchaseReadyChangedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/signals/NarrativeEndedEvent.h"

namespace tapcast::features {

class StuffsPurchasingStateSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void MarkChanged(const std::array<bool, StuffsPurchasingStateService::kIds>& changed);
    void UpdateOnMoney();

    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};
    plix::Pool<StuffPurchasedEvent, plix::Consume> _purchasedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<shell::NarrativeEndedEvent, plix::Consume> _narrativeEndedEvent{this};
    plix::Pool<UpgradePurchasedEvent, plix::Consume> _upgradePurchasedEvent{this};
    plix::Pool<StuffPurchaseReadyChangedEvent, plix::Produce> _readyChangedEvent{this};

    StuffsPurchasingStateService* _service = nullptr;
    std::array<bool, StuffsPurchasingStateService::kIds> _cachedPurchaseReadyChange{};
};

}  // namespace tapcast::features
