/*
 * Translates between the offer signals and one kind's screen: show commands and removals become
 * screen commands, and the screen's shown and hidden events become offer events. The kind's
 * overrides fill the screen and remember its offer, which the removal, hide and countdown steps
 * read back through ScreenCurrentOffer. Run's order is therefore part of the contract.
 */
#include "features/donate-offers-core/Systems/UiDonateOfferScreenSystemBase.h"

#include <stdexcept>
#include <utility>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/screens/UiScreenBase.h"

namespace tapcast::features {

UiDonateOfferScreenSystemBase::UiDonateOfferScreenSystemBase(ui::UiPanelsAccess::ScreensAccess screens)
    : _screens(std::move(screens)) {}

ui::IScreensLookup* UiDonateOfferScreenSystemBase::Screens(shell::IContextForSystems& context) const {
    return _screens ? &_screens(context) : nullptr;
}

void UiDonateOfferScreenSystemBase::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    if (!context.Configs().Donates) throw std::logic_error("the offer screens need ConfigDonates");
    _configDonates = context.Configs().Donates.get();
    _donateOffersService = &context.Services().Get<DonateOffersService>();
    _rewardsService = &context.Services().Get<RewardsService>();
    _frameHost = &platform::FrameHost::Require();
    _nextTimerUpdateTime = 0;
    // The kind finds its screen here, so UiScreen is asked only afterwards. The answer is kept in
    // _hasScreen, and Run relies on UiScreen staying non-null from then on.
    InitImpl(context);
    _hasScreen = UiScreen() != nullptr;
    if (!_hasScreen)
        plix::PlixLogger::Warn(plix::ELogTag::DonateOffer, "{0}: not in the scene; its offers are not shown",
                               ScreenType().Name());
}

void UiDonateOfferScreenSystemBase::Run() {
    if (!_hasScreen) return;
    const shell::ScreenType type = ScreenType();
    // Before the removal below hides the screen, so a kind still sees what it showed.
    for (const RewardAppliedEvent& applied : _appliedEvent)
        if (applied.Source == shell::ESource::Donate)
            CollectRewardAnimationData(applied.SourceOfferId, applied.SourceDonateId);
    for (const DonateOfferRemovedEvent& removed : _offerRemovedEvent)
        if (removed.Desc == ScreenCurrentOffer()) _screenHideCmd->Add().ScreenType = type;
    for (const DonateOfferScreenShowCmd& cmd : _offerScreenShowCmd) {
        if (!IsTargetOffer(cmd.Desc)) continue;
        shell::ScreenShowCmd& show = _screenShowCmd->Add();
        show.ScreenType = type;
        show.OnlyIfNothingShown = true;
        // The product id travels as an int; the shown loop below casts it back to look the offer
        // up.
        show.Data.Int = static_cast<std::int32_t>(cmd.Desc.DonateId);
    }
    for (const shell::ScreenShownEvent& shown : _screenShownEvent) {
        if (shown.ScreenType != type) continue;
        const std::optional<DonateOfferDesc> desc =
            _donateOffersService->FindDesc(static_cast<shell::EDonateId>(shown.Data.Int));
        // An id that matches no offer leaves the screen unfilled and reports nothing to the life
        // cycle.
        if (!desc) continue;
        // Must come before the timer update, which reads the offer that UpdateScreen sets.
        UpdateScreen(*desc);
        UpdateScreenTimer();
        _offerScreenShownEvent->Add().Desc = *desc;
    }
    // The offer is taken from the screen and not from the event. Coming after the shown loop, a
    // hide in the same frame as a show is reported for the offer just filled in.
    for (const shell::ScreenHiddenEvent& hidden : _screenHiddenEvent)
        if (hidden.ScreenType == type) _offerScreenHiddenEvent->Add().Desc = ScreenCurrentOffer();
    const double now = _frameHost->Time();
    if (now >= _nextTimerUpdateTime) {
        _nextTimerUpdateTime = now + kTimerRefreshSecs;
        // A removed offer's screen may still be up until its hide command is carried out, and its
        // countdown is left alone meanwhile.
        if (UiScreen()->IsShown() && _donateOffersService->IsActive(ScreenCurrentOffer())) UpdateScreenTimer();
    }
}

}  // namespace tapcast::features
