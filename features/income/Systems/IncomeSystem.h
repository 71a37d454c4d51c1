#pragma once
// Recomputes the income chain from the earliest stage whose inputs changed this frame, and
// announces it with at most one IncomeChangedEvent a frame. It runs after every system that
// raises its triggers, just before the top panel reads the event.

#include "features/ad-boosts/Events/AdBoostEndedEvent.h"
#include "features/ad-boosts/Events/AdBoostStartedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/supplies/Events/SupplyTimeoutEvent.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "game/shell/signals/IncomeChangedEvent.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

class IncomeService;

class IncomeSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    static bool IsIncomeUpgrade(shell::EUpgradeId id);
    static bool IsIncomeSupply(shell::ESupplyId id);

private:
    bool IsTempMultsChanged() const;

    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<SubsChangedEvent, plix::Consume> _subsChangedEvent{this};
    plix::Pool<UpgradePurchasedEvent, plix::Consume> _upgradePurchasedEvent{this};
    plix::Pool<shell::FireboostStateChangedEvent, plix::Consume> _fireboostStateChangedEvent{this};
    plix::Pool<AdBoostStartedEvent, plix::Consume> _adBoostStartedEvent{this};
    plix::Pool<AdBoostEndedEvent, plix::Consume> _adBoostEndedEvent{this};
    plix::Pool<SupplyAppliedEvent, plix::Consume> _supplyAppliedEvent{this};
    plix::Pool<SupplyTimeoutEvent, plix::Consume> _supplyTimeoutEvent{this};
    plix::Pool<shell::IncomeChangedEvent, plix::Produce> _incomeChangedEvent{this};

    IncomeService* _income = nullptr;
};

}  // namespace tapcast::features
