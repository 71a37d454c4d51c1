#pragma once
// Keeps the supplies tab of the boosters shop current. Prices, counts and ready states are
// brought up to date whenever the shop shows; while it is shown, purchases and uses refresh
// their row's count, a bulk switch every price and ready state (and the switch), and a gold
// change every ready state. The info texts are written once, at start.

#include "features/boosters-shop/Systems/BoostersShopScreenAccess.h"
#include "features/supplies/Events/SuppliesBulkModeSwitchedEvent.h"
#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/supplies/Events/SupplyPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"

namespace tapcast::features {

class ConfigSupplies;
class SuppliesService;
class UiBoostersShopScreen;

class UiSuppliesScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiSuppliesScreenSystem(BoostersShopScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void SetCount(shell::ESupplyId id) const;
    void SetReadyState(shell::ESupplyId id) const;
    void SetCost(shell::ESupplyId id) const;
    void SetBulkMode() const;
    int Count() const;

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<SupplyPurchasedEvent, plix::Consume> _purchasedEvent{this};
    plix::Pool<SupplyAppliedEvent, plix::Consume> _appliedEvent{this};
    plix::Pool<SuppliesBulkModeSwitchedEvent, plix::Consume> _bulkSwitchedEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChangedEvent{this};

    BoostersShopScreensAccess _screens;
    const ConfigSupplies* _config = nullptr;
    SuppliesService* _supplies = nullptr;
    UiBoostersShopScreen* _screen = nullptr;
};

}  // namespace tapcast::features
