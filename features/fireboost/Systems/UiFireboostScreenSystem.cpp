/*
 * Prepares the fireboost offer screen each time it is shown and asks for it to close once the
 * fireboost goes. Init looks the screen up once, and Run does nothing if that found none. OnShown
 * sets the buttons through the no-ads state, then the texts from the configured ad reward.
 */
#include "features/fireboost/Systems/UiFireboostScreenSystem.h"

#include <memory>
#include <stdexcept>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/fireboost/UI/UiAdFireboostScreen.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ConfigReward.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

namespace {

constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiAdFireboostScreen>();

}  // namespace

void UiFireboostScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _fireboost = &services.Get<FireboostService>();
    _noAdsFull = &services.Get<NoAdsFullService>();
    _rewards = &services.Get<RewardsService>();
    _config = context.Configs().AdOffers.get();
    if (!_screensAccess) return;
    try {
        // The cast gives null for a screen of another type and the lookup throws for an absent
        // one; both end as no screen.
        _screen = dynamic_cast<UiAdFireboostScreen*>(&_screensAccess(context).GetScreen(kScreen));
    } catch (const std::out_of_range&) {
        _screen = nullptr;
    }
}

void UiFireboostScreenSystem::Run() {
    if (_screen == nullptr) return;
    for (const shell::ScreenShownEvent& shown : _screenShownEvent) {
        if (shown.ScreenType != kScreen) continue;
        OnShown();
        // One fill per frame matters for the gift: a second OnShown would find the flag already
        // set and replace the free state with the ordinary one.
        break;
    }
    for (const shell::FireboostStateChangedEvent& changed : _stateChangedEvent) {
        if (!changed.IsGoing) continue;
        _screenHideCmd->Add().ScreenType = kScreen;
        break;
    }
}

void UiFireboostScreenSystem::OnShown() {
    if (_fireboost->IsGiftActivated()) {
        _screen->SetNoAdsState(_noAdsFull->IsAvailable(), _noAdsFull->IsPurchased());
    } else {
        // The first showing ever gives the fireboost without a video.
        _fireboost->SetGiftActivated();
        // Not available but purchased is the state of a no-ads-full owner, which brings up the
        // take-free button.
        _screen->SetNoAdsState(false, true);
    }
    // The shared pointer keeps the reward instance alive while ExtractFireboost works on the raw
    // one.
    const std::shared_ptr<shell::RewardBase> reward =
        _config != nullptr && _config->AdFireboostReward ? _config->AdFireboostReward->GetInst() : nullptr;
    if (reward == nullptr) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "UiFireboostScreenSystem: no fireboost ad reward to show");
        // The button state is already set by now; just the multiplier and seconds texts stay as
        // they were.
        return;
    }
    const auto [mult, duration] = _rewards->ExtractFireboost(reward.get());
    _screen->SetReward(mult, duration);
}

}  // namespace tapcast::features
