/*
 * Turns offer requests and screen events into one icon's visibility. Init looks up the right-hand
 * icons column and keeps it when the service is available and the column holds the icon; the
 * stored pointer doubles as the on switch, since Run returns at once while it is null.
 */
#include "features/ad-no-ads-inter/Systems/UiAdNoAdsInterIconSystem.h"

#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"
#include "features/ad-no-ads-inter/UI/UiAdNoAdsInterScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

void UiAdNoAdsInterIconSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    // Cleared ahead of the early returns, so a repeated Init that ends early leaves the system
    // idle instead of keeping the earlier column.
    _column = nullptr;
    if (!context.Services().Get<AdNoAdsInterService>().IsAvailable()) return;
    ui::UiIconsPanel* column = _mainPanels ? _mainPanels(context).OffersRightPanel.Get() : nullptr;
    if (column == nullptr || !column->Holds(shell::EIconId::AdNoAdsCumulative)) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiAdNoAdsInterIconSystem: the scene has no cumulative offer icon; the system stays idle");
        return;
    }
    _column = column;
}

void UiAdNoAdsInterIconSystem::Run() {
    if (_column == nullptr) return;
    if (shell::EventExtensions::IsShow(_showOfferIconCmd, shell::EOfferId::AdNoAdsInter))
        _column->Show(shell::EIconId::AdNoAdsCumulative, false);
    // Tested after the show request: if both arrive in the same run, the icon ends up hidden.
    if (shell::EventExtensions::IsShown<UiAdNoAdsInterScreen>(_screenShownEvent)) _column->Hide(shell::EIconId::AdNoAdsCumulative);
}

}  // namespace tapcast::features
