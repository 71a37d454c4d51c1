#pragma once
// The countdown of postponed tier upgrades. Once a second has gathered on its timer (time
// away included, counted once when it is applied) every running postponement loses the
// whole seconds gathered; each one that is due then gets its held levels as a free raise in
// the same frame, and its end report.

#include <map>

#include "features/stuffs/Commands/StuffPostponedUpgradeCmd.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "features/stuffs/Services/StuffDelayedUpgradeData.h"
#include "features/stuffs/Services/StuffsService.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class AreaService;
class ConfigStuffs;
class StuffsService;

class StuffsDelayedUpgradeSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void Step(int secs);
    // Whole seconds one video takes off the item's postponement now; 0 without settings.
    int ShorteningSecs(shell::EStuffId id) const;

    plix::Pool<StuffPurchaseFreeCmd, plix::Produce> _purchaseFreeCmd{this};
    plix::Pool<StuffPostponedUpgradeCmd, plix::Produce> _postponedUpgradeCmd{this};

    const ConfigStuffs* _config = nullptr;
    StuffsService* _stuffs = nullptr;
    AreaService* _area = nullptr;
    shell::ITimer* _timer = nullptr;
    StuffsService::ConsumedStuffUpgrades _consumed;  // refilled at every step, room for every item
};

}  // namespace tapcast::features
