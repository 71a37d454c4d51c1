#pragma once
// The donation shop's bottom-panel button: shown when the configuration asks for it; with the
// extended shop its badge counts the free gifts ready to take, kept current on their changes.

#include "features/donate-shop/Events/DonateShopGoldGiftStateChangedEvent.h"
#include "features/donate-shop/Events/DonateShopMoneyGiftStateChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class DonateShopGiftsService;
class UiDonateShopButton;

class UiDonateShopButtonSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiDonateShopButtonSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    int ReadyCount() const;

    plix::Pool<DonateShopMoneyGiftStateChangedEvent, plix::Consume> _moneyChangedEvent{this};
    plix::Pool<DonateShopGoldGiftStateChangedEvent, plix::Consume> _goldChangedEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    DonateShopGiftsService* _gifts = nullptr;
    UiDonateShopButton* _button = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
