/*
 * Sets the button's visibility and badge once in Init, then recounts the badge only in frames that
 * bring a gift event. Init finds the button through the panels lookup and sums up in _shouldRun
 * whether there is anything to follow.
 */
#include "features/donate-shop/Systems/UiDonateShopButtonSystem.h"

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/Services/DonateShopGiftsService.h"
#include "features/donate-shop/UI/UiDonateShopButton.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

void UiDonateShopButtonSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    const ConfigDonates* config = context.Configs().Donates.get();
    _gifts = &context.Services().Get<DonateShopGiftsService>();
    _button = nullptr;
    if (_mainPanels)
        if (ui::UiBotPanel* bot = _mainPanels(context).BotPanel.Get(); bot != nullptr && bot->DonateShopButton().IsSet())
            _button = &bot->DonateShopButton().As<UiDonateShopButton>();
    // A missing configuration counts as both flags off, which hides the button.
    const bool isShown = config != nullptr && config->EnableDonateShopIcon;
    const bool isExtended = config != nullptr && config->UseExtendedDonateShop;
    // A button shown for a shop without gifts needs no Run: its badge stays at the 0 set below.
    _shouldRun = isShown && isExtended && _button != nullptr;
    if (_button == nullptr) return;
    _button->SetVisible(isShown);
    if (!isShown) return;
    _button->SetIndicatorValue(isExtended ? ReadyCount() : 0);
}

void UiDonateShopButtonSystem::Run() {
    if (!_shouldRun) return;
    // Either event leads to a full recount, not a step up or down, so two events in one frame
    // still give the right number.
    if (!_moneyChangedEvent->IsEmpty() || !_goldChangedEvent->IsEmpty()) _button->SetIndicatorValue(ReadyCount());
}

int UiDonateShopButtonSystem::ReadyCount() const { return (_gifts->IsGiftGoldReady() ? 1 : 0) + (_gifts->IsGiftMoneyReady() ? 1 : 0); }

}  // namespace tapcast::features
