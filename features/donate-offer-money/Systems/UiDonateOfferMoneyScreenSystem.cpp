/*
 * Carries a money offer's config and reward amounts to its screen. InitImpl looks the screen up
 * once and leaves _uiScreen null when there is none, so the methods that fill or read the screen
 * need the lookup to have succeeded. UpdateScreen stores the offer in the screen, and the timer
 * and ScreenCurrentOffer read it back from there.
 */
#include "features/donate-offer-money/Systems/UiDonateOfferMoneyScreenSystem.h"

#include "features/donate-offer-money/UI/UiDonateOfferMoneyScreen.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/rewards/Services/RewardsService.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

ui::UiScreenBase* UiDonateOfferMoneyScreenSystem::UiScreen() const { return _uiScreen; }

shell::ScreenType UiDonateOfferMoneyScreenSystem::ScreenType() const { return shell::ScreenType::Of<UiDonateOfferMoneyScreen>(); }

DonateOfferDesc UiDonateOfferMoneyScreenSystem::ScreenCurrentOffer() const { return _uiScreen->Desc; }

void UiDonateOfferMoneyScreenSystem::InitImpl(shell::IContextForSystems& context) {
    ui::IScreensLookup* screens = Screens(context);
    _uiScreen = screens != nullptr ? ui::FindScreen<UiDonateOfferMoneyScreen>(*screens) : nullptr;
}

bool UiDonateOfferMoneyScreenSystem::IsTargetOffer(const DonateOfferDesc& desc) const {
    // The special offer's screen system tests the same flag the other way round, so a money offer
    // is the target of one of the two systems, not both.
    return !_configDonates->UseSpecialOfferUIForDonateMoney && desc.OfferId == shell::EOfferId::DonateMoney;
}

void UiDonateOfferMoneyScreenSystem::UpdateScreen(const DonateOfferDesc& desc) {
    const ConfigDonateOffer& config = _donateOffersService->GetConfig(desc);
    const std::shared_ptr<shell::RewardBase> reward = config.Reward();
    // An offer without a reward shows 0 money, and its 0 subscribers make the screen hide that
    // part.
    const float money = reward ? _rewardsService->ExtractMoney(reward.get()) : 0;
    const float subs = reward ? _rewardsService->ExtractSubs(reward.get()) : 0;
    _uiScreen->Set(desc, money, subs, config.Discount, config.TextsIndex, _configDonates->ShowDebugItemIDInOfferUI);
}

void UiDonateOfferMoneyScreenSystem::UpdateScreenTimer() { _uiScreen->SetTimer(_donateOffersService->GetSecsLeft(_uiScreen->Desc)); }

}  // namespace tapcast::features
