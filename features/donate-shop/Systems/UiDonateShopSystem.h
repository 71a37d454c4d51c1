#pragma once
// Chooses the donation shop's view at start and keeps it current: the gold packs show what
// buying them pays at each showing, and the piggy bank at every showing and, while the shop is
// shown, on every change of the piggy's gold or a piggy purchase.

#include "features/donate-shop/Systems/DonateShopScreenAccess.h"
#include "features/gold/Events/PiggyGoldChangedEvent.h"
#include "features/gold/Events/PiggyPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"

namespace tapcast::features {

class ConfigDonates;
class GoldService;
class RewardsService;
class UiDonateShopScreen;
class UiDonateShopView;

class UiDonateShopSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiDonateShopSystem(DonateShopScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    UiDonateShopView& Choose();
    void UpdateGolds() const;
    void UpdatePiggy() const;

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<PiggyGoldChangedEvent, plix::Consume> _piggyGoldChangedEvent{this};
    plix::Pool<PiggyPurchasedEvent, plix::Consume> _piggyPurchasedEvent{this};

    DonateShopScreensAccess _screens;
    const ConfigDonates* _config = nullptr;
    GoldService* _gold = nullptr;
    RewardsService* _rewards = nullptr;
    UiDonateShopScreen* _screen = nullptr;
    UiDonateShopView* _view = nullptr;
};

}  // namespace tapcast::features
