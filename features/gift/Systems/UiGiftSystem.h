#pragma once
// Opens the gift screen on a tap of the gift's side icon and fills it when it shows: the
// gift's timed icon closes, the screen shows the gift's money of this moment without the
// multiplier, the video's multiplier and which buttons (the watch group while the multiplier
// is on and the no-ads-full product is not owned). A paid video or spent ticket of
// AdGiftMoney while the screen is up pays the multiplied gift. In a scene without the screen
// it logs once and does nothing.

#include <functional>
#include <utility>

#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/short-offers/Commands/ShortOfferRemoveCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class ConfigAdOffers;
class NoAdsFullService;
class RewardsService;
class UiGiftScreen;

class UiGiftSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    // Throws std::invalid_argument without the screens' access.
    explicit UiGiftSystem(ScreensAccess screens);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void OnShown();

    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent, plix::Consume> _adSkipTicketUsedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<ShortOfferRemoveCmd, plix::Produce> _shortOfferRemoveCmd{this};

    ScreensAccess _screensAccess;
    UiGiftScreen* _screen = nullptr;
    const ConfigAdOffers* _config = nullptr;
    RewardsService* _rewards = nullptr;
    NoAdsFullService* _noAdsFull = nullptr;
};

}  // namespace tapcast::features
