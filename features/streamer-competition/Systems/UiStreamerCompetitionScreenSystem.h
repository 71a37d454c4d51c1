#pragma once
// Draws the competition popup from the competition's data: at each state event (the start
// scrolled to the player), at each ranking while it shows, at an icon tap (which also asks
// for the popup when nothing else shows, redrawn through the state-change animation when it
// shows already) and at its showing; hands the place rewards to the leaderboard again after
// a relocation, closes a shown popup when the cooldown begins, redraws the timers once a
// second of frame time, and flies the end view's rewards when the claim is applied.

#include <functional>

#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/streamer-competition/Events/CompetitionStateChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionUpdateLeaderboardDataEvent.h"
#include "features/streamer-competition/UI/ECompetitionUiState.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ECompetitionState.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "ui/flying/FlyingRewardCmd.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::ui {
class UiStateChangeAnimator;
}

namespace tapcast::features {

class ConfigStreamerCompetition;
class RewardsService;
class StreamerCompetitionService;
class UiStreamerCompetitionScreen;

class UiStreamerCompetitionScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimerRefreshSecs = 1;
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    UiStreamerCompetitionScreenSystem() = default;
    // Without an access, or in a scene without the popup, the system does nothing.
    explicit UiStreamerCompetitionScreenSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    static ECompetitionUiState ConvertCompetitionStateToUiState(shell::ECompetitionState state);

private:
    void UpdateScreen(bool autoScroll = false, bool animate = false);
    void UpdateCompetitionScreenData(bool autoScroll);
    void UpdateScreenTimers();
    void HandleIconTapped();
    void UpdateScreenRewards();

    plix::Pool<CompetitionStateChangedEvent, plix::Consume> _stateChangedEvent{this};
    plix::Pool<CompetitionUpdateLeaderboardDataEvent, plix::Consume> _leaderboardEvent{this};
    plix::Pool<RewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<ui::FlyingRewardCmd, plix::Produce> _flyingRewardCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce, plix::NotOneFrame> _screenHideCmd{this};

    ScreensAccess _screensAccess;
    UiStreamerCompetitionScreen* _uiScreen = nullptr;
    ui::UiStateChangeAnimator* _stateChangeAnimator = nullptr;
    StreamerCompetitionService* _service = nullptr;
    RewardsService* _rewardsService = nullptr;
    const ConfigStreamerCompetition* _config = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    double _nextTimerUpdateTime = 0;
};

}  // namespace tapcast::features
