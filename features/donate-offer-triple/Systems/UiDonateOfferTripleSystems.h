#pragma once
// The triple offer's side icon, taken from a pool of one (DonateTripleA): a second triple offer
// running at the same time gets no icon until the first gives it back. And its screen, filled
// at every show with the three tracks' items, products and the discount; after a triple
// product's reward is applied, the bought track's icons (all three tracks' for the buy-all
// product) fly from their places to the head-up display.

#include <optional>

#include "features/donate-offer-triple/UI/UiDonateOfferTripleScreen.h"
#include "features/donate-offers-core/Systems/DonateOfferIconPool.h"
#include "features/donate-offers-core/Systems/UiDonateOfferIconSystemBase.h"
#include "features/donate-offers-core/Systems/UiDonateOfferScreenSystemBase.h"
#include "framework/systems/Pool.h"
#include "ui/flying/FlyingRewardCmd.h"

namespace tapcast::features {

class UiDonateOfferTripleIconSystem final : public UiDonateOfferIconSystemBase {
public:
    explicit UiDonateOfferTripleIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels);

    const DonateOfferIconPool& Pool() const { return _pool; }

protected:
    void InitImpl(shell::IContextForSystems& context) override;
    shell::EOfferId OfferId() const override { return shell::EOfferId::DonateTriple; }
    shell::ScreenType ScreenType() const override { return shell::ScreenType::Of<UiDonateOfferTripleScreen>(); }
    void OnBeforeIconShown(const DonateOfferDesc& desc) override;
    void OnAfterIconHidden(const DonateOfferDesc& desc) override;
    std::optional<shell::EIconId> GetIcon(const DonateOfferDesc& desc) override { return _pool.IconOf(desc); }
    std::optional<DonateOfferDesc> FindOfferByIcon(shell::EIconId id) override { return _pool.OfferOf(id); }

private:
    DonateOfferIconPool _pool;
};

class UiDonateOfferTripleScreenSystem final : public UiDonateOfferScreenSystemBase {
public:
    explicit UiDonateOfferTripleScreenSystem(ui::UiPanelsAccess::ScreensAccess screens);

protected:
    ui::UiScreenBase* UiScreen() const override { return _uiScreen; }
    shell::ScreenType ScreenType() const override { return shell::ScreenType::Of<UiDonateOfferTripleScreen>(); }
    DonateOfferDesc ScreenCurrentOffer() const override { return _uiScreen != nullptr ? _uiScreen->Desc : DonateOfferDesc{}; }
    void InitImpl(shell::IContextForSystems& context) override;
    void UpdateScreen(const DonateOfferDesc& desc) override;
    void UpdateScreenTimer() override;
    bool IsTargetOffer(const DonateOfferDesc& desc) const override { return desc.OfferId == shell::EOfferId::DonateTriple; }
    void CollectRewardAnimationData(std::optional<shell::EOfferId> offerId, std::optional<shell::EDonateId> donateId) override;

private:
    plix::Pool<ui::FlyingRewardCmd, plix::Produce, plix::NotOneFrame> _flyingRewardCmd{this};
    UiDonateOfferTripleScreen* _uiScreen = nullptr;
};

}  // namespace tapcast::features
