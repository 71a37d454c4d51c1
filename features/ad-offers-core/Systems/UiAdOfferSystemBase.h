#pragma once
// The screen flow of a simple timed ad offer: a tap on its side icon asks for its screen; the
// screen, when shown, is filled and the timed offer is used up (its icon goes, it can no longer
// run out); the reward of its placement, once applied, closes the screen. Each offer names
// its offer, placement, icon and screen, and fills its screen.

#include <memory>

#include "features/short-offers/Commands/ShortOfferRemoveCmd.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EIconId.h"
#include "game/shell/types/EOfferId.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class ConfigAdOffers;
class RewardsService;

class UiAdOfferSystemBase : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

protected:
    explicit UiAdOfferSystemBase(ui::UiPanelsAccess::ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    virtual void InitImpl(shell::IContextForSystems& context) = 0;
    virtual shell::EOfferId OfferId() const = 0;
    virtual shell::EAdId AdId() const = 0;
    virtual shell::EIconId IconId() const = 0;
    virtual shell::ScreenType ScreenType() const = 0;
    virtual void UpdateScreen() = 0;

    // The screens; null without them (the system then only opens and closes by type).
    ui::IScreensLookup* Screens(shell::IContextForSystems& context) const;

    const ConfigAdOffers* _configAdOffers = nullptr;
    RewardsService* _rewardsService = nullptr;

private:
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<RewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<ShortOfferRemoveCmd, plix::Produce> _offerRemoveCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    ui::UiPanelsAccess::ScreensAccess _screensAccess;
};

}  // namespace tapcast::features
