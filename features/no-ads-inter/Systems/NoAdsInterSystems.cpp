/*
 * Drives the no-interstitials product from start to purchase through three systems that share no
 * fields and meet only through the service, commands and events. Each Init decides once whether
 * its system has work, so Run costs one check when it has none. The icon system reacts to offer
 * and screen signals, while the product system turns an icon tap into a screen request and a
 * reward event into the saved purchase.
 */
#include "features/no-ads-inter/Systems/NoAdsInterSystems.h"

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/no-ads-inter/Services/NoAdsInterService.h"
#include "features/no-ads-inter/UI/UiNoAdsInterScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

void UiNoAdsInterScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    const ConfigDonates* config = context.Configs().Donates.get();
    UiNoAdsInterScreen* screen = _screens ? ui::FindScreen<UiNoAdsInterScreen>(_screens(context)) : nullptr;
    // Without the config or the screen there is nothing to fill, and that is not treated as an
    // error.
    if (config == nullptr || screen == nullptr) return;
    screen->Set(shell::EDonateId::NoAdsInterNew, config->NoAdsInterDiscount);
}

void UiNoAdsInterIconSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    // Cleared before the early returns, so an Init that stops at one of them leaves Run idle even
    // if an earlier Init had found the column.
    _column = nullptr;
    const NoAdsInterService& service = context.Services().Get<NoAdsInterService>();
    if (!service.IsAvailable() || service.IsPurchased()) return;
    ui::UiIconsPanel* column = _mainPanels ? _mainPanels(context).OffersRightPanel.Get() : nullptr;
    if (column == nullptr || !column->Holds(shell::EIconId::DonateNoAdsInter)) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiNoAdsInterIconSystem: the scene has no no-interstitials icon; the system stays idle");
        return;
    }
    _column = column;
}

void UiNoAdsInterIconSystem::Run() {
    if (_column == nullptr) return;
    if (shell::EventExtensions::IsShow(_showOfferIconCmd, shell::EOfferId::DonateNoAdsInter))
        _column->Show(shell::EIconId::DonateNoAdsInter, false);
    // Checked after the show command, so when both arrive in one Run the icon ends up hidden.
    if (shell::EventExtensions::IsShown<UiNoAdsInterScreen>(_screenShownEvent)) _column->Hide(shell::EIconId::DonateNoAdsInter);
}

void NoAdsInterSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _service = &context.Services().Get<NoAdsInterService>();
    _offers = &context.Services().Get<DonateOffersService>();
    _isRunning = !_service->IsPurchased();
    // Fixed at Init, unlike the purchase handling, which needs only _isRunning and so also works
    // while the product is off sale.
    _isOffered = _isRunning && _service->IsAvailable();
}

void NoAdsInterSystem::Run() {
    if (!_isRunning) return;
    // Only the presence of an event matters: several in one Run still count as one purchase.
    // Clearing _isRunning makes later ones ignored, and the return drops an icon tap from the same
    // Run, so the screen of a product just bought is not opened.
    if (!_rewardAppliedEvent->IsEmpty()) {
        _service->SetPurchased(true);
        _isRunning = false;
        _offers->ReplaceNoAdsReward();
        plix::PlixLogger::Info(plix::ELogTag::Donates, "The no-interstitials product is owned");
        return;
    }
    if (_isOffered && shell::EventExtensions::IsTapped(_iconTappedEvent, shell::EIconId::DonateNoAdsInter))
        _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiNoAdsInterScreen>();
}

}  // namespace tapcast::features
