#pragma once
// The side icons of the money offers: two icons, taken from the end of the pool. An offer that
// finds the pool empty gets no icon (a warning) until a later show finds one free. Shows
// nothing while money offers are shown as special ones.

#include "features/donate-offers-core/Systems/DonateOfferIconPool.h"
#include "features/donate-offers-core/Systems/UiDonateOfferIconSystemBase.h"

namespace tapcast::features {

class UiDonateOfferMoneyIconSystem final : public UiDonateOfferIconSystemBase {
public:
    explicit UiDonateOfferMoneyIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
        : UiDonateOfferIconSystemBase(std::move(mainPanels)) {}

protected:
    void InitImpl(shell::IContextForSystems& context) override;
    shell::EOfferId OfferId() const override { return shell::EOfferId::DonateMoney; }
    shell::ScreenType ScreenType() const override;
    void OnBeforeIconShown(const DonateOfferDesc& desc) override;
    void OnAfterIconHidden(const DonateOfferDesc& desc) override;
    std::optional<shell::EIconId> GetIcon(const DonateOfferDesc& desc) override;
    std::optional<DonateOfferDesc> FindOfferByIcon(shell::EIconId id) override;

private:
    DonateOfferIconPool _icons;
};

}  // namespace tapcast::features
