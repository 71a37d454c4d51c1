#pragma once
// Keeps the upgrades tab current: descriptions, levels and buttons written at start; a
// purchase refreshes its row's level and button; a gold change turns every button green or
// grey (and to the price of its next level).

#include "features/boosters-shop/Systems/BoostersShopScreenAccess.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

class ConfigUpgrades;
class UiBoostersShopScreen;
class UpgradesService;

class UiUpgradesSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiUpgradesSystem(BoostersShopScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void SetLvl(shell::EUpgradeId id) const;
    void UpdatePurchaseState(shell::EUpgradeId id) const;

    plix::Pool<UpgradePurchasedEvent, plix::Consume> _purchasedEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChangedEvent{this};

    BoostersShopScreensAccess _screens;
    const ConfigUpgrades* _config = nullptr;
    UpgradesService* _upgrades = nullptr;
    UiBoostersShopScreen* _screen = nullptr;
};

}  // namespace tapcast::features
