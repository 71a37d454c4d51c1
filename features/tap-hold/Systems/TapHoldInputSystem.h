#pragma once
// Turns touches into hold input. A hold may begin only after the start-up switch has ended,
// while no screen is shown and at least DELAY_AFTER_SCREEN after the last one closed, and
// only from a touch that does not begin over a UI element (a finger that later slides over
// UI keeps holding). A screen opening or the finger lifting ends the hold. After a screen
// rotation every touch is ignored until no finger is on the screen.
//
// On a desktop without touches the primary mouse button stands for the finger.

#include "features/tap-hold/Events/TapHoldInputEvent.h"
#include "framework/events/PlixEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"

namespace tapcast::platform {
class FrameHost;
}
namespace tapcast::platform::scene {
class Scene;
}
namespace tapcast::shell {
class ScreensService;
}
namespace tapcast::ui {
class IScreenHelper;
}

namespace tapcast::features {

class TapHoldInputSystem final : public plix::IPlixInitSystem,
                                 public plix::IPlixRunSystem,
                                 public plix::IPlixResumePauseSystem {
public:
    static constexpr double DELAY_AFTER_SCREEN = 0.1;  // seconds

    ~TapHoldInputSystem() override;

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;
    void Resume() override;
    void Pause() override;

    void SetWaitZeroTouches() { _isWaitZeroTouchesSet = true; }
    bool IsHold() const { return _isHold; }

private:
    bool IsAnyTouch() const;
    bool IsFingerDown() const;
    bool IsPointerOverUi() const;
    void Unsubscribe();

    plix::Pool<shell::StartupSwitchEndedEvent, plix::Consume> _startupSwitchEndedEvent{this};
    plix::Pool<TapHoldInputEvent, plix::Produce> _tapHoldInputEvent{this};

    shell::ScreensService* _screens = nullptr;
    ui::IScreenHelper* _screenHelper = nullptr;
    platform::scene::Scene* _scene = nullptr;
    platform::FrameHost* _frameHost = nullptr;
    plix::PlixEvent<>::HandlerId _orientationHandler = 0;

    bool _isHold = false;
    bool _isDelayAfterScreenSet = false;
    bool _isStartupSwitchEnded = false;
    bool _isWaitZeroTouchesSet = false;
    double _delayAfterScreen = 0;  // engine time from which a hold may begin
};

}  // namespace tapcast::features
