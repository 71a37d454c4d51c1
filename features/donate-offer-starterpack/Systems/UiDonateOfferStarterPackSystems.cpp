/*
 * Feeds the starter pack's screen: InitImpl finds it, UpdateScreen turns the offer's config into
 * reward displays and a discount, and UpdateScreenTimer asks for the time left of the offer the
 * screen itself remembers.
 */
#include "features/donate-offer-starterpack/Systems/UiDonateOfferStarterPackSystems.h"

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

UiDonateOfferStarterPackScreenSystem::UiDonateOfferStarterPackScreenSystem(ui::UiPanelsAccess::ScreensAccess screens)
    : UiDonateOfferScreenSystemBase(std::move(screens)) {}

void UiDonateOfferStarterPackScreenSystem::InitImpl(shell::IContextForSystems& context) {
    // Without a screens lookup _uiScreen stays null, which UiScreen() then reports to its callers.
    if (ui::IScreensLookup* screens = Screens(context)) _uiScreen = ui::FindScreen<UiDonateOfferStarterPackScreen>(*screens);
}

void UiDonateOfferStarterPackScreenSystem::UpdateScreen(const DonateOfferDesc& desc) {
    const ConfigDonateOffer& config = _configDonates->GetOfferByDonateId(desc.DonateId);
    _rewardsService->ExtractDisplays(config.Reward().get(), _tempDisplays);
    _uiScreen->Set(desc, config.Discount, _tempDisplays);
}

void UiDonateOfferStarterPackScreenSystem::UpdateScreenTimer() {
    _uiScreen->SetTimer(_donateOffersService->GetSecsLeft(_uiScreen->Desc));
}

}  // namespace tapcast::features
