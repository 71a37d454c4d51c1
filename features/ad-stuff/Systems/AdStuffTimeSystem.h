#pragma once
// Moves the ad-for-equipment offer between Ready, Going and Cooldown on game time only (time
// away and pauses do not count). A going offer runs out only while its item's screen is not
// the one shown; taking or losing it begins the cooldown, longer or shorter for owners of the
// no-ads-full product as they were when it began. One change of state a frame.

#include "features/ad-stuff/Commands/AdStuffStartCmd.h"
#include "features/ad-stuff/Events/AdStuffAppliedEvent.h"
#include "features/ad-stuff/Events/AdStuffStartedEvent.h"
#include "features/ad-stuff/Events/AdStuffTimeoutEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::shell {
class ITimer;
class ScreensService;
}  // namespace tapcast::shell

namespace tapcast::features {

class AdStuffService;
class ConfigStuffs;
class NoAdsFullService;

class AdStuffTimeSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void StartCooldown();

    plix::Pool<AdStuffStartCmd, plix::Consume> _startCmd{this};
    plix::Pool<AdStuffAppliedEvent, plix::Consume> _appliedEvent{this};
    plix::Pool<AdStuffStartedEvent, plix::Produce> _startedEvent{this};
    plix::Pool<AdStuffTimeoutEvent, plix::Produce> _timeoutEvent{this};

    const ConfigStuffs* _config = nullptr;
    AdStuffService* _adStuff = nullptr;
    const shell::ScreensService* _screens = nullptr;
    const NoAdsFullService* _noAdsFull = nullptr;
    shell::ITimer* _timer = nullptr;
    bool _shouldRun = false;
    float _cooldownSecsLeft = 0;
    float _goingSecsLeft = 0;
};

}  // namespace tapcast::features
