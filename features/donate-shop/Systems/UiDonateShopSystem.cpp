#include "features/donate-shop/Systems/UiDonateShopSystem.h"

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/gold/Services/GoldService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

void UiDonateShopSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _gold = &context.Services().Get<GoldService>();
    _config = context.Configs().Donates.get();
    // Without the ticket shop nothing spends tickets: a balance does not outlive a start.
    if (_config != nullptr && !_config->UseExtendedAdSkipTicketDonateShop)
        context.Services().Get<AdSkipTicketService>().ClearExistingAdSkipTickets();
    _screen = _screens ? ui::FindScreen<UiDonateShopScreen>(_screens(context)) : nullptr;
    _view = nullptr;
    if (_screen == nullptr || _config == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Donates, "UiDonateShopSystem: the scene has no donation shop; the system stays idle");
        _screen = nullptr;
        return;
    }
    if (_config->UseExtendedAdSkipTicketDonateShop)
        plix::PlixLogger::Warn(plix::ELogTag::Donates,
                               "UiDonateShopSystem: the ad-skip-ticket shop is not laid out in this scene; the simple shop is shown");
    _view = &_screen->InitializeShop<UiDonateShopSimpleView>(*_config);
    _view->GetPiggy().SetInfo(_config->Piggy.GoldMultsByNumber);
}

void UiDonateShopSystem::Run() {
    if (_screen == nullptr) return;
    if (shell::EventExtensions::IsShown<UiDonateShopScreen>(_screenShownEvent)) UpdatePiggy();
    if (_screen->IsShown() && (!_piggyGoldChangedEvent->IsEmpty() || !_piggyPurchasedEvent->IsEmpty())) UpdatePiggy();
}

void UiDonateShopSystem::UpdatePiggy() const {
    const int maxNumber = static_cast<int>(_config->Piggy.GoldMultsByNumber.size()) - 1;
    _view->GetPiggy().SetValues(_gold->IsPiggyFull(), _gold->GoldInPiggyTotal(), _gold->GoldInPiggyBonusOnly(),
                                _gold->PiggyNumber(), maxNumber);
}

}  // namespace tapcast::features
