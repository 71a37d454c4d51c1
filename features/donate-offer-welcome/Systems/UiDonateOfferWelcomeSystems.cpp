/*
 * Feeds the welcome offer's screen from configuration, rewards and the player's state. InitImpl
 * looks up the services and the screen once; UpdateScreen then pushes a whole offer into the
 * screen, which keeps its descriptor, and UpdateScreenTimer reads that descriptor back to ask for
 * the seconds left. The timer therefore follows the offer last filled in, and UpdateScreen has to
 * come first.
 */
#include "features/donate-offer-welcome/Systems/UiDonateOfferWelcomeSystems.h"

#include "features/ads-inters/Services/AdsIntersService.h"
#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

UiDonateOfferWelcomeScreenSystem::UiDonateOfferWelcomeScreenSystem(ui::UiPanelsAccess::ScreensAccess screens)
    : UiDonateOfferScreenSystemBase(std::move(screens)) {}

void UiDonateOfferWelcomeScreenSystem::InitImpl(shell::IContextForSystems& context) {
    _adsIntersService = &context.Services().Get<AdsIntersService>();
    _areaService = &context.Services().Get<AreaService>();
    _configArea = context.Configs().Area.get();
    // Without a screens lookup the pointer stays null, and ScreenCurrentOffer then answers with an
    // empty descriptor.
    if (ui::IScreensLookup* screens = Screens(context)) _uiScreen = ui::FindScreen<UiDonateOfferWelcomeScreen>(*screens);
}

void UiDonateOfferWelcomeScreenSystem::UpdateScreen(const DonateOfferDesc& desc) {
    // Throws std::out_of_range when no configured offer has this product as its main one.
    const ConfigDonateOffer& config = _configDonates->GetOfferByDonateId(desc.DonateId);
    _rewardsService->ExtractDisplays(config.Reward().get(), _tempDisplays);
    _uiScreen->Set(desc, config.Discount, _tempDisplays, _adsIntersService->CanBeShown(), _areaService->Area(),
                   _configArea != nullptr ? _configArea->Count : 0);
}

void UiDonateOfferWelcomeScreenSystem::UpdateScreenTimer() {
    _uiScreen->SetTimer(_donateOffersService->GetSecsLeft(_uiScreen->Desc));
}

}  // namespace tapcast::features
