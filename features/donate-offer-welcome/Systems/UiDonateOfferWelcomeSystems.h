#pragma once
// The welcome offer's side icon (DonateWelcome, with its discount badge) and its screen,
// filled at every show with the offer's reward lines, discount and price, the area the player
// is in and the ads call-out while interstitials can be shown. The offer flies no rewards.

#include <vector>

#include "features/donate-offer-welcome/Systems/UiDonateOfferBadgedIconSystem.h"
#include "features/donate-offer-welcome/UI/UiDonateOfferWelcomeScreen.h"
#include "features/donate-offers-core/Systems/UiDonateOfferScreenSystemBase.h"
#include "features/rewards/Services/RewardsService.h"

namespace tapcast::features {

class AdsIntersService;
class AreaService;
class ConfigArea;

class UiDonateOfferWelcomeIconSystem final
    : public UiDonateOfferBadgedIconSystem<shell::EOfferId::DonateWelcome, shell::EIconId::DonateWelcome,
                                           UiDonateOfferWelcomeScreen> {
public:
    using UiDonateOfferBadgedIconSystem::UiDonateOfferBadgedIconSystem;
};

class UiDonateOfferWelcomeScreenSystem final : public UiDonateOfferScreenSystemBase {
public:
    explicit UiDonateOfferWelcomeScreenSystem(ui::UiPanelsAccess::ScreensAccess screens);

protected:
    ui::UiScreenBase* UiScreen() const override { return _uiScreen; }
    shell::ScreenType ScreenType() const override { return shell::ScreenType::Of<UiDonateOfferWelcomeScreen>(); }
    DonateOfferDesc ScreenCurrentOffer() const override { return _uiScreen != nullptr ? _uiScreen->Desc : DonateOfferDesc{}; }
    void InitImpl(shell::IContextForSystems& context) override;
    void UpdateScreen(const DonateOfferDesc& desc) override;
    void UpdateScreenTimer() override;
    bool IsTargetOffer(const DonateOfferDesc& desc) const override { return desc.OfferId == shell::EOfferId::DonateWelcome; }
    void CollectRewardAnimationData(std::optional<shell::EOfferId>, std::optional<shell::EDonateId>) override {}

private:
    AreaService* _areaService = nullptr;
    AdsIntersService* _adsIntersService = nullptr;
    const ConfigArea* _configArea = nullptr;
    UiDonateOfferWelcomeScreen* _uiScreen = nullptr;
    std::vector<RewardsService::DisplayData> _tempDisplays;
};

}  // namespace tapcast::features
