/*
 * Runs the shared open, fill and close flow of an ad offer screen, leaving the ids and the filling
 * to the subclass. Init sets the config and service pointers before it calls InitImpl, so a
 * subclass can use them there. Run then handles icon taps, shown screens and applied rewards in
 * that order.
 */
#include "features/ad-offers-core/Systems/UiAdOfferSystemBase.h"

#include <exception>
#include <stdexcept>

#include "features/rewards/Services/RewardsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void UiAdOfferSystemBase::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    if (!context.Configs().AdOffers) throw std::logic_error("UiAdOfferSystemBase needs ConfigAdOffers");
    _configAdOffers = context.Configs().AdOffers.get();
    _rewardsService = &context.Services().Get<RewardsService>();
    InitImpl(context);
}

ui::IScreensLookup* UiAdOfferSystemBase::Screens(shell::IContextForSystems& context) const {
    if (!_screensAccess) return nullptr;
    try {
        return &_screensAccess(context);
    } catch (const std::exception&) {  // a game without screens
        return nullptr;
    }
}

void UiAdOfferSystemBase::Run() {
    for (const ui::IconTappedEvent& tapped : _iconTappedEvent)
        if (tapped.Id == IconId()) _screenShowCmd->Add().ScreenType = ScreenType();
    for (const shell::ScreenShownEvent& shown : _screenShownEvent) {
        if (shown.ScreenType != ScreenType()) continue;
        UpdateScreen();
        // This follows the screen's type, not the tap, so the timed offer is used up however the
        // screen came to be shown.
        _offerRemoveCmd->Add().Id = OfferId();
    }
    for (const RewardAppliedEvent& applied : _rewardAppliedEvent)
        if (applied.SourceAdId && *applied.SourceAdId == AdId()) _screenHideCmd->Add().ScreenType = ScreenType();
}

}  // namespace tapcast::features
