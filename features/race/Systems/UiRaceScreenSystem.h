#pragma once
// Draws the race popup from the race: the whole popup at every state change (through the
// popup's shrink-and-grow animation while it shows and the change asks for it) and when the
// race icon is tapped (which also asks for the popup), the bar at every upgrade of either
// side, the timers once a second of frame time while the popup shows, the collected reward
// flying to the head-up display, and the popup closed when the race goes into its cooldown.

#include <functional>
#include <memory>
#include <utility>

#include "features/race/Events/RaceStateChangedEvent.h"
#include "features/race/Events/RaceUpgradesChangedEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/flying/FlyingRewardCmd.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::ui {
class UiStateChangeAnimator;
}

namespace tapcast::features {

class ConfigRace;
class RaceService;
class RewardsService;
class UiRaceScreen;

class UiRaceScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimersRefreshSecs = 1;

    // How the system reaches the screens; without one, or in a scene without the popup, it
    // does nothing.
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    UiRaceScreenSystem() = default;
    explicit UiRaceScreenSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateScreen(bool animate);
    void UpdateScreenTimers();
    void UpdateRaceUiScreenData();

    plix::Pool<RaceStateChangedEvent, plix::Consume> _stateChangedEvent{this};
    plix::Pool<RaceUpgradesChangedEvent, plix::Consume> _upgradesChangedEvent{this};
    plix::Pool<RewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};
    plix::Pool<ui::FlyingRewardCmd, plix::Produce> _flyingRewardCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};

    ScreensAccess _screensAccess;
    UiRaceScreen* _screen = nullptr;
    ui::UiStateChangeAnimator* _animator = nullptr;
    RaceService* _raceService = nullptr;
    RewardsService* _rewardsService = nullptr;
    const ConfigRace* _configRace = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    double _nextTimerUpdateTime = 0;
    // What a pending redraw of an animated change holds on to; gone with the system.
    std::shared_ptr<UiRaceScreenSystem*> _alive = std::make_shared<UiRaceScreenSystem*>(this);
};

}  // namespace tapcast::features
