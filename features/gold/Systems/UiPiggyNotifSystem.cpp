/*
 * Init finds the popup and seeds it with the current gold, and Run then decides frame by frame
 * whether to show it. Gold changes are handled before purchases, and both go through
 * CountAndCheck, so either kind brings the next popup of the other closer.
 */
#include "features/gold/Systems/UiPiggyNotifSystem.h"

#include <stdexcept>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Services/GoldService.h"
#include "features/gold/UI/UiPiggyNotif.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

void UiPiggyNotifSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configDonates = context.Configs().Donates.get();
    if (_configDonates == nullptr) throw std::logic_error("UiPiggyNotifSystem needs ConfigDonates");
    _gold = &context.Services().Get<GoldService>();
    _notifCounter = 0;
    // A default-constructed system has no access function and ends in the same warning as a scene
    // without the panel.
    ui::UiTopPanel* top = _mainPanelsAccess ? _mainPanelsAccess(context).TopPanel.Get() : nullptr;
    _notif = top != nullptr && top->PiggyNotif.IsSet() ? &top->PiggyNotif.As<UiPiggyNotif>() : nullptr;
    if (_notif == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiPiggyNotifSystem: no piggy popup on the top panel");
        return;
    }
    // The first popup counts up from the gold held at the start instead of from 0.
    _notif->SetGold(_gold->GoldInPiggyTotal());
}

void UiPiggyNotifSystem::Run() {
    if (_notif == nullptr) return;
    const ConfigDonates::ConfigPiggy& piggy = _configDonates->Piggy;
    // The events carry no amount, so each shown popup takes the current total from the service.
    for (int i = 0, n = _piggyGoldChangedEvent->Count(); i < n; ++i) {
        if (CountAndCheck(piggy.FillsBetweenNotif))
            _notif->Show(_gold->GoldInPiggyTotal(), _gold->PiggyGoldBase() == _gold->GoldInPiggyMax());
    }
    const bool anyPurchase = !_stuffPurchasedEvent->IsEmpty() || !_upgradePurchasedEvent->IsEmpty();
    // CountAndCheck must stay last: it advances the counter, which should happen only for a
    // purchase made while the piggy is full.
    if (anyPurchase && _gold->IsPiggyFull() && CountAndCheck(piggy.PurchsBetweenNotifFull))
        _notif->Show(_gold->GoldInPiggyTotal(), true);
}

bool UiPiggyNotifSystem::CountAndCheck(int between) {
    // With between = 2, the calls return false, false, true and then start over. With 0 or less,
    // every call returns true.
    if (_notifCounter < between) {
        ++_notifCounter;
        return false;
    }
    _notifCounter = 0;
    return true;
}

}  // namespace tapcast::features
