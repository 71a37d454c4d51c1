#include "features/no-ads-full/Systems/UiNoAdsFullBannerSystem.h"

#include <exception>

#include "features/money-bubble/UI/UiMoneyBubbleGoldScreen.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void UiNoAdsFullBannerSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _noAdsFull = &context.Services().Get<NoAdsFullService>();
    if (_screensAccess) {
        try {
            _moneyBubbleGoldScreen = dynamic_cast<UiMoneyBubbleGoldScreen*>(
                &_screensAccess(context).GetScreen(shell::ScreenType::Of<UiMoneyBubbleGoldScreen>()));
        } catch (const std::exception&) {  // no screens in this game, or not that one
            _moneyBubbleGoldScreen = nullptr;
        }
    }
    UpdateScreens();
}

void UiNoAdsFullBannerSystem::Run() {
    if (!_purchasedEvent->IsEmpty()) UpdateScreens();
}

void UiNoAdsFullBannerSystem::UpdateScreens() {
    const bool available = _noAdsFull->IsAvailable();
    const bool purchased = _noAdsFull->IsPurchased();
    if (_moneyBubbleGoldScreen != nullptr) _moneyBubbleGoldScreen->SetNoAdsState(available, purchased);
}

}  // namespace tapcast::features
