#pragma once
// The side icons of one offer kind on the left offers column. An offer's icon appears the
// first time the kind's screen shows for it (or at start for a restored running offer),
// counts down once a second of frame time, reopens the kind's screen when tapped and goes
// when the offer is removed. A kind supplies its offer id, its screen and its icons; a kind
// whose pool is empty answers no icon, and then nothing is shown, timed or hidden for that
// offer until a later screen show finds one free.
//
// Money offers count as special ones while UseSpecialOfferUIForDonateMoney is on.

#include <optional>
#include <vector>

#include "features/donate-offers-core/Events/DonateOfferRemovedEvent.h"
#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/types/EIconId.h"
#include "game/shell/types/EOfferId.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::ui {
class UiIconsPanel;
}

namespace tapcast::features {

class ConfigDonates;
class DonateOffersService;

class UiDonateOfferIconSystemBase : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimerRefreshSecs = 1;

    void Init(plix::IPlixSystemsInitData& initData) final;
    void Run() final;

    // The offers whose icon this system shows, in the order they were shown.
    const std::vector<DonateOfferDesc>& ShownOffers() const { return _shownOffers; }

protected:
    explicit UiDonateOfferIconSystemBase(ui::UiPanelsAccess::MainPanelsAccess mainPanels);

    virtual void InitImpl(shell::IContextForSystems& context) = 0;
    virtual shell::EOfferId OfferId() const = 0;
    virtual shell::ScreenType ScreenType() const = 0;
    // Assigns the offer its icon; runs before GetIcon is first asked for it.
    virtual void OnBeforeIconShown(const DonateOfferDesc&) {}
    virtual void UpdateIconTimer(const DonateOfferDesc& desc);
    // Gives the offer's icon back; runs after the icon was hidden.
    virtual void OnAfterIconHidden(const DonateOfferDesc&) {}
    // The offer's icon, which must not change while it is shown; none when the kind has no
    // icon for it.
    virtual std::optional<shell::EIconId> GetIcon(const DonateOfferDesc& desc) = 0;
    // Asked for every tapped icon of the HUD: none for icons that are not the kind's.
    virtual std::optional<DonateOfferDesc> FindOfferByIcon(shell::EIconId id) = 0;

    DonateOffersService* _donateOffersService = nullptr;
    ui::UiIconsPanel* _uiIconsPanel = nullptr;

private:
    // The kind id of an active offer: DonateSpecial for a money offer shown as a special one.
    shell::EOfferId KindOf(const DonateOfferDesc& desc) const;
    void ShowIcon(const DonateOfferDesc& desc);
    bool IsShownHere(const DonateOfferDesc& desc) const;

    plix::Pool<DonateOfferRemovedEvent, plix::Consume> _offerRemovedEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    const ConfigDonates* _configDonates = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    std::vector<DonateOfferDesc> _shownOffers;
    double _nextTimerUpdateTime = 0;
};

}  // namespace tapcast::features
