#pragma once
// Runs the two income ad boosts: a start command adds its seconds (and throws away what the
// count-down had gathered), the count-down takes whole-second ticks of game time, time away
// included, off each running boost, passive first, and raises the end event at 0. A tap on a
// boost icon opens its offer screen; any start closes a shown boost screen.
//
// Owning the no-ads-full product makes both boosts permanent: at the purchase each gains a
// second (both start), and from then on the system stands still. An owner whose saved
// boost is at 0 (an older save) gets that second back at the start.

#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-boosts/Events/AdBoostEndedEvent.h"
#include "features/ad-boosts/Events/AdBoostStartedEvent.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenType.h"
#include "ui/icons/IconTappedEvent.h"

namespace tapcast::shell {
class ITimer;
class ScreensService;
}  // namespace tapcast::shell

namespace tapcast::features {

class AdBoostsService;
class UiAdPassiveBoostScreen;
class UiAdTapBoostScreen;

class AdBoostsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr shell::ScreenType kPassiveScreen = shell::ScreenType::Of<UiAdPassiveBoostScreen>();
    static constexpr shell::ScreenType kTapScreen = shell::ScreenType::Of<UiAdTapBoostScreen>();

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void HideScreen();

    plix::Pool<AdBoostStartCmd, plix::Consume> _startCmd{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<NoAdsFullPurchasedEvent, plix::Consume> _noAdsFullPurchasedEvent{this};
    plix::Pool<AdBoostStartedEvent, plix::Produce> _startedEvent{this};
    plix::Pool<AdBoostEndedEvent, plix::Produce> _endedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    AdBoostsService* _adBoostsService = nullptr;
    const shell::ScreensService* _screenService = nullptr;
    bool _shouldRun = false;
    shell::ITimer* _timer = nullptr;
};

}  // namespace tapcast::features
