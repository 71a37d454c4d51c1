#pragma once
// The piggy bank's run: a bought piggy moves on to the next number; equipment levels and
// upgrades bought outside a relocation frame are counted, and every PurchsBetweenFill of
// them fill the piggy with gold drawn from the area's weighted pairs.

#include <vector>

#include "features/gold/Events/PiggyGoldChangedEvent.h"
#include "features/gold/Events/PiggyPurchasedEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "platform/random/Random.h"

namespace tapcast::features {

class AreaService;
class ConfigDonates;
class GoldService;

class PiggySystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // The fills draw from the engine's shared stream.
    PiggySystem() : PiggySystem(platform::Random::Shared()) {}
    // A test or a replay hands in its own seeded stream.
    explicit PiggySystem(platform::Random& random) : _random(&random) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // Purchases counted towards the next fill; lost at every start.
    int FillCounter() const { return _fillCounter; }

private:
    void TryFillPiggy(int count);
    void FillPiggy(int fills);

    plix::Pool<RewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<UpgradePurchasedEvent, plix::Consume> _upgradePurchasedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<PiggyGoldChangedEvent, plix::Produce> _piggyGoldChangedEvent{this};
    plix::Pool<PiggyPurchasedEvent, plix::Produce> _piggyPurchasedEvent{this};

    const ConfigDonates* _configDonates = nullptr;
    GoldService* _gold = nullptr;
    AreaService* _area = nullptr;
    platform::Random* _random;
    int _fillCounter = 0;
    std::vector<float> _cachedChances;
};

}  // namespace tapcast::features
