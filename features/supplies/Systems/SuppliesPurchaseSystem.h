#pragma once
// Buys supplies with gold: in bulk mode CountInBulk of them for the bulk price, else one for
// the single price. A purchase that uses the supply at once (the donation shop's) always buys
// one at the single price, the price its item shows. Without the gold the donation shop
// opens and nothing is bought.

#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "features/supplies/Commands/SupplyUseCmd.h"
#include "features/supplies/Events/SupplyPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/GoldChangedEvent.h"

namespace tapcast::features {

class ConfigSupplies;
class GoldService;
class SuppliesService;

class SuppliesPurchaseSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void Purchase(const SupplyPurchaseCmd& cmd);

    plix::Pool<SupplyPurchaseCmd, plix::Consume> _purchaseCmd{this};
    plix::Pool<SupplyPurchasedEvent, plix::Produce> _purchasedEvent{this};
    plix::Pool<SupplyUseCmd, plix::Produce> _useCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::AudioPlayCmd, plix::Produce> _audioPlayCmd{this};
    plix::Pool<shell::GoldChangedEvent, plix::Produce> _goldChangedEvent{this};

    const ConfigSupplies* _config = nullptr;
    SuppliesService* _supplies = nullptr;
    GoldService* _gold = nullptr;
};

}  // namespace tapcast::features
