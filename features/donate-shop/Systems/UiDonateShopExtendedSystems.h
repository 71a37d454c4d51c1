#pragma once
// The systems of the donation shop's two richer views. The extended one keeps its supplies'
// prices and readiness and its gifts' take buttons and timers current (the timers at each
// showing and then every 0.4 s while shown) and scrolls to the gifts when one is ready. The
// ticket one keeps the ticket balance and the packs' gold readiness current and scrolls on
// request.

#include "features/ad-skip-tickets/Events/AdSkipTicketChangedEvent.h"
#include "features/donate-shop/Commands/DonateShopExtendedAdSkipTicketScrollCmd.h"
#include "features/donate-shop/Commands/DonateShopScrollCmd.h"
#include "features/donate-shop/Events/DonateShopGoldGiftStateChangedEvent.h"
#include "features/donate-shop/Events/DonateShopMoneyGiftStateChangedEvent.h"
#include "features/donate-shop/Systems/DonateShopScreenAccess.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::features {

class AdSkipTicketService;
class ConfigDonates;
class DonateShopGiftsService;
class GoldService;
class SuppliesService;
class UiDonateShopExtendedAdSkipTicketView;
class UiDonateShopExtendedView;
class UiDonateShopScreen;

class UiDonateShopExtendedSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kGiftsUpdateSecs = 0.4;

    explicit UiDonateShopExtendedSystem(DonateShopScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateGifts() const;
    void UpdateGiftTimers() const;
    void UpdateSuppliesReady() const;

    plix::Pool<DonateShopMoneyGiftStateChangedEvent, plix::Consume> _moneyChangedEvent{this};
    plix::Pool<DonateShopGoldGiftStateChangedEvent, plix::Consume> _goldChangedEvent{this};
    plix::Pool<DonateShopScrollCmd, plix::Consume> _scrollCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChanged{this};

    DonateShopScreensAccess _screens;
    SuppliesService* _supplies = nullptr;
    DonateShopGiftsService* _gifts = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    UiDonateShopScreen* _screen = nullptr;
    UiDonateShopExtendedView* _view = nullptr;
    double _nextGiftsUpdateTime = 0;
    bool _shouldRun = false;
};

class UiDonateShopExtendedAdSkipTicketSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiDonateShopExtendedAdSkipTicketSystem(DonateShopScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdatePurchaseStates() const;

    plix::Pool<AdSkipTicketChangedEvent, plix::Consume> _ticketChangedEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChanged{this};
    plix::Pool<DonateShopExtendedAdSkipTicketScrollCmd, plix::Consume> _scrollCmd{this};

    DonateShopScreensAccess _screens;
    const ConfigDonates* _config = nullptr;
    AdSkipTicketService* _tickets = nullptr;
    UiDonateShopExtendedAdSkipTicketView* _view = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
