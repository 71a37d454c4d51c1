#pragma once
// The side icon of an offer kind that has one fixed icon with a discount badge (the welcome
// offer and the starter pack): the icon shows the last offer it was shown for, and its badge
// that offer's configured discount.

#include <optional>
#include <utility>

#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/Systems/UiDonateOfferIconSystemBase.h"
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "ui/icons/UiIconsPanel.h"

namespace tapcast::features {

template <shell::EOfferId Kind, shell::EIconId Icon, class TScreen>
class UiDonateOfferBadgedIconSystem : public UiDonateOfferIconSystemBase {
public:
    explicit UiDonateOfferBadgedIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
        : UiDonateOfferIconSystemBase(std::move(mainPanels)) {}

protected:
    void InitImpl(shell::IContextForSystems&) override {}
    shell::EOfferId OfferId() const override { return Kind; }
    shell::ScreenType ScreenType() const override { return shell::ScreenType::Of<TScreen>(); }
    std::optional<shell::EIconId> GetIcon(const DonateOfferDesc&) override { return Icon; }
    std::optional<DonateOfferDesc> FindOfferByIcon(shell::EIconId id) override {
        return id == Icon ? _current : std::nullopt;
    }
    void OnBeforeIconShown(const DonateOfferDesc& desc) override {
        _current = desc;
        _uiIconsPanel->Get<UiDonateOfferIcon>(Icon).SetDiscount(_donateOffersService->GetConfig(desc).Discount);
    }

private:
    std::optional<DonateOfferDesc> _current;
};

}  // namespace tapcast::features
