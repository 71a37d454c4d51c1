#pragma once
// Paces the top panel's piggy popup: one counter, shared by the piggy's gold changes (the
// popup every FillsBetweenNotif + 1 of them) and, while the piggy is full, by the frames with
// an equipment or upgrade purchase (every PurchsBetweenNotifFull + 1 of them, with the full
// mark). In a scene without the popup it logs once and stays idle.

#include <utility>

#include "features/gold/Events/PiggyGoldChangedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class ConfigDonates;
class GoldService;
class UiPiggyNotif;

class UiPiggyNotifSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    UiPiggyNotifSystem() = default;
    explicit UiPiggyNotifSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanelsAccess(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    int NotifCounter() const { return _notifCounter; }

private:
    // Counts one; true when this one is shown (the counter starts again).
    bool CountAndCheck(int between);

    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<UpgradePurchasedEvent, plix::Consume> _upgradePurchasedEvent{this};
    plix::Pool<PiggyGoldChangedEvent, plix::Consume> _piggyGoldChangedEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanelsAccess;
    const ConfigDonates* _configDonates = nullptr;
    GoldService* _gold = nullptr;
    UiPiggyNotif* _notif = nullptr;
    int _notifCounter = 0;
};

}  // namespace tapcast::features
