#pragma once
// The side icons of the special offers, and of the money offers while those are shown as
// special ones: three special icons and two money icons, each pool taken from its end. An
// offer that finds its pool empty gets no icon (a warning) until a later show finds one free.

#include "features/donate-offers-core/Systems/DonateOfferIconPool.h"
#include "features/donate-offers-core/Systems/UiDonateOfferIconSystemBase.h"

namespace tapcast::features {

class UiDonateOfferSpecialIconSystem final : public UiDonateOfferIconSystemBase {
public:
    explicit UiDonateOfferSpecialIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
        : UiDonateOfferIconSystemBase(std::move(mainPanels)) {}

protected:
    void InitImpl(shell::IContextForSystems& context) override;
    shell::EOfferId OfferId() const override { return shell::EOfferId::DonateSpecial; }
    shell::ScreenType ScreenType() const override;
    void OnBeforeIconShown(const DonateOfferDesc& desc) override;
    void OnAfterIconHidden(const DonateOfferDesc& desc) override;
    std::optional<shell::EIconId> GetIcon(const DonateOfferDesc& desc) override;
    std::optional<DonateOfferDesc> FindOfferByIcon(shell::EIconId id) override;

private:
    DonateOfferIconPool* PoolOf(const DonateOfferDesc& desc);

    DonateOfferIconPool _iconsDonateMoney;
    DonateOfferIconPool _iconsDonateSpecial;
};

}  // namespace tapcast::features
