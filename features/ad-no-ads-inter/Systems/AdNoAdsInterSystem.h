#pragma once
// Counts the videos of the cumulative no-interstitials offer (one a frame) and runs the
// earned period down on whole-second ticks, time away included; the end of a period closes
// the offer's screen. A tap on the offer's icon opens the screen.

#include "features/ad-no-ads-inter/Commands/AdNoAdsInterProgressCmd.h"
#include "features/ad-no-ads-inter/Events/AdNoAdsInterProgressEvent.h"
#include "features/ad-no-ads-inter/Events/AdNoAdsInterTimeoutEvent.h"
#include "features/ad-no-ads-inter/Events/AdNoAdsInterTimerChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenType.h"
#include "ui/icons/IconTappedEvent.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class AdNoAdsInterService;
class UiAdNoAdsInterScreen;

class AdNoAdsInterSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiAdNoAdsInterScreen>();

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<AdNoAdsInterProgressCmd, plix::Consume> _progressCmd{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<AdNoAdsInterProgressEvent, plix::Produce> _progressEvent{this};
    plix::Pool<AdNoAdsInterTimerChangedEvent, plix::Produce> _timerChangedEvent{this};
    plix::Pool<AdNoAdsInterTimeoutEvent, plix::Produce> _timeoutEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    AdNoAdsInterService* _service = nullptr;
    shell::ITimer* _timer = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
