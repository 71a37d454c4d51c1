#pragma once
// Buys upgrade levels with gold, one command after the other against the gold left by the
// one before. A buyable level is charged, raised and announced, and the price-factor and
// piggy upgrades take effect at once; an upgrade that cannot be paid or is maxed sends the
// player to the donation shop instead.

#include "features/upgrades/Commands/UpgradePurchaseCmd.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/GoldChangedEvent.h"

namespace tapcast::features {

class AreaService;
class GoldService;
class StuffsCostService;
class UpgradesService;

class UpgradesPurchaseSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void ApplyEffect(shell::EUpgradeId id);

    plix::Pool<UpgradePurchaseCmd, plix::Consume> _purchaseCmd{this};
    plix::Pool<UpgradePurchasedEvent, plix::Produce> _purchasedEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Produce> _goldChangedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::AudioPlayCmd, plix::Produce> _audioPlayCmd{this};

    UpgradesService* _upgrades = nullptr;
    GoldService* _gold = nullptr;
    AreaService* _area = nullptr;
    StuffsCostService* _stuffsCost = nullptr;
};

}  // namespace tapcast::features
