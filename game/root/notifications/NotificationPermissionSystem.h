#pragma once
// Asks the player for the permission to post notifications, after a free gift. Once both the
// real seconds since the game started (time away included) and the engine time have passed
// SecsBeforeGiftWithRequest, the gift offer's icon opens with no time-out; when the gift's
// reward is applied, and SecsAfterGiftWithRequest seconds of engine time later at a moment
// with no screen shown, the platform asks for the permission, once. Nothing runs when the
// permission was requested before (by an earlier run or by the platform itself).
//
// The state lives in memory only: a new run whose request did not finish offers the gift
// again.

#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::shell {
class ScreensService;
class TimeService;
}  // namespace tapcast::shell

namespace tapcast::modules {
class NotificationManager;
}

namespace tapcast::features {
class ConfigNotifs;
}

namespace tapcast::root {

class NotificationPermissionSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Throws std::invalid_argument when the configs hold no notification configs.
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool ShouldRun() const { return _shouldRun; }
    bool IsGiftShown() const { return _isGiftShown; }
    bool IsGiftTaken() const { return _isGiftTaken; }

private:
    double EngineTime() const;

    plix::Pool<features::RewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<features::ShortOfferCreateCmd, plix::Produce> _shortOfferCreateCmd{this};

    const features::ConfigNotifs* _configNotifs = nullptr;
    shell::TimeService* _timeService = nullptr;
    shell::ScreensService* _screensService = nullptr;
    modules::NotificationManager* _notificationManager = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    bool _shouldRun = false;
    bool _isGiftShown = false;
    bool _isGiftTaken = false;
    double _requestTime = 0;  // engine time
};

}  // namespace tapcast::root
