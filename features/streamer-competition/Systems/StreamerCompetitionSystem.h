#pragma once
// The competition's life cycle: the tick timer on the clock that counts time away, the end
// and cooldown countdowns, the commands of the screen and the QA console, the creation of
// each competition and its popup (asked for every frame until it has shown), the results,
// the claim of the place's reward and the competition's analytics.
//
// A start counts only in Start and a claim only in Ended, so a second tap or a late command
// never resets a running competition, reopens an ended one or pays twice.

#include <vector>

#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/streamer-competition/Commands/CompetitionEndCollectRewardCmd.h"
#include "features/streamer-competition/Commands/CompetitionForceFinishCmd.h"
#include "features/streamer-competition/Commands/CompetitionForceSkipCooldownCmd.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "features/streamer-competition/Commands/StartCompetitionCmd.h"
#include "features/streamer-competition/Events/CompetitionPlayerPositionChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionStateChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionUpdateLeaderboardDataEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ECompetitionState.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "modules/sdk/QLPTypes.h"
#include "ui/icons/IconTappedEvent.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class AnalyticsManager;
class AreaService;
class ConfigStreamerCompetition;
class RewardsService;
class StreamerCompetitionService;
class SubsService;

class StreamerCompetitionSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The tick's target delay: the subscribers' tick, at most a second.
    static double TickDelay(float secsBetweenTicks);

private:
    using TryPop = bool (StreamerCompetitionService::*)(float);

    void HandleCompetitionTimer(shell::ECompetitionState state, float passedSecs, TryPop tryPop);
    void ProcessCommands();
    void ProcessPendingCompetitions();
    void CreateNewCompetition(bool isFirstCompetition);
    void UpdateState(shell::ECompetitionState newState, bool animate);
    void EvaluateCompetitionResults();
    void ApplyRewards();
    void LogEvent(const char* name);

    plix::Pool<CreateFirstCompetitionCmd, plix::Consume> _createFirstCmd{this};
    plix::Pool<StartCompetitionCmd, plix::Consume> _startCmd{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<CompetitionEndCollectRewardCmd, plix::Consume> _collectCmd{this};
    plix::Pool<CompetitionForceFinishCmd, plix::Consume> _forceFinishCmd{this};
    plix::Pool<CompetitionForceSkipCooldownCmd, plix::Consume> _forceSkipCooldownCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<RewardApplyCmd, plix::Produce> _rewardApplyCmd{this};
    plix::Pool<CompetitionStateChangedEvent, plix::Produce> _stateChangedEvent{this};
    plix::Pool<CompetitionUpdateLeaderboardDataEvent, plix::Produce> _leaderboardEvent{this};
    plix::Pool<CompetitionPlayerPositionChangedEvent, plix::Produce> _positionEvent{this};

    const ConfigStreamerCompetition* _config = nullptr;
    StreamerCompetitionService* _service = nullptr;
    RewardsService* _rewardsService = nullptr;
    AreaService* _areaService = nullptr;
    SubsService* _subsService = nullptr;
    AnalyticsManager* _analytics = nullptr;
    shell::ITimer* _timer = nullptr;
    // Ids of the competitions whose popup has not shown yet, oldest first.
    std::vector<int> _pendingCompetitions;
    modules::QLPParams _params;
};

}  // namespace tapcast::features
