#pragma once
// The no-ads-full product's offer and purchase. While the product is not owned:
// - a purchase or restore of it (or of a bundle holding it) sets the saved flag once, makes
//   every postponed equipment upgrade and the relocation wait due, raises
//   NoAdsFullPurchasedEvent and turns the no-ads parts of the offers' rewards into gold; from
//   then on the system stands still. This is taken whether or not the product is on sale,
//   so nothing paid for is lost.
// - while the product is on sale, its price periods count down over play and closed time
//   (with rotation they alternate discount and full price, each start raising
//   NoAdsFullPriceChangedEvent), and its screen is asked for once no screen is shown: the
//   first time after NoAdsFullShowAfterSecs of play, and again after every offline income
//   screen.

#include "features/donate/Events/DonateNoAdsFullRewardAppliedEvent.h"
#include "features/no-ads-full/Commands/NoAdsFullResetTimerCmd.h"
#include "features/no-ads-full/Events/NoAdsFullPriceChangedEvent.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"

namespace tapcast::shell {
class ITimer;
class ScreensService;
class TimeService;
}  // namespace tapcast::shell

namespace tapcast::features {

class AreaService;
class ConfigDonates;
class DonateOffersService;
class NoAdsFullService;
class StuffsService;

class NoAdsFullSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsRunning() const { return _isRunning; }

private:
    void ApplyPurchase();
    void StartNextPeriod();

    plix::Pool<DonateNoAdsFullRewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<NoAdsFullResetTimerCmd, plix::Consume> _resetTimerCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<NoAdsFullPurchasedEvent, plix::Produce> _purchasedEvent{this};
    plix::Pool<NoAdsFullPriceChangedEvent, plix::Produce> _priceChangedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};

    const ConfigDonates* _config = nullptr;
    NoAdsFullService* _service = nullptr;
    shell::TimeService* _time = nullptr;
    const shell::ScreensService* _screens = nullptr;
    StuffsService* _stuffs = nullptr;
    AreaService* _area = nullptr;
    DonateOffersService* _offers = nullptr;
    shell::ITimer* _timer = nullptr;

    bool _isRunning = false;
    bool _isOffered = false;  // on sale: periods and the automatic show
    bool _isOfflineScreenShown = false;
};

}  // namespace tapcast::features
