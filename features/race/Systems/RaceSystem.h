#pragma once
// The race's state machine: the three countdowns on a one-second timer that also gathers time
// away, the commands of the screen and the QA console, race creation with its bot and prize,
// the winner (a tie goes to the player), the prize, the cooldown, the area limit, and the
// popup of each new race asked for every frame until it has shown.
//
// A start counts only in Start and a collect only in Win, so a second tap or a late command
// never re-plans a race or pays twice; a first race is made only until the first popup has
// shown. Draws come from the random source it is given, the shared one by default.

#include <vector>

#include "features/race/Commands/CreateFirstRaceCmd.h"
#include "features/race/Commands/RaceForceFinish.h"
#include "features/race/Commands/RaceForceSkipCooldown.h"
#include "features/race/Commands/RacePopupClosedCmd.h"
#include "features/race/Commands/RaceWonCollectRewardCmd.h"
#include "features/race/Commands/StartRaceCmd.h"
#include "features/race/Events/RaceStateChangedEvent.h"
#include "features/race/Events/RaceUpgradesChangedEvent.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ERaceState.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"

namespace tapcast::platform {
class Random;
}

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class AnalyticsManager;
class AreaService;
class ConfigRace;
class RaceBotBase;
class RaceService;
class RewardsService;
struct FixedRaceReward;

class RaceSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    RaceSystem();
    explicit RaceSystem(platform::Random& random);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The race's bot count for a drawn base count and an area's multiplier: the product in
    // single precision, rounded half to even.
    static int TotalBotUpgrades(int count, float multiplier);
    // The multiplier of an area: the configured one, 1 past the list's end.
    static float AreaMultiplier(const std::vector<float>& multipliers, int area);
    // The base count of a bot: Min when it equals Max, else a draw from [Min, Max).
    static int DrawUpgradeCount(const RaceBotBase& bot, platform::Random& random);

private:
    using TryPop = bool (RaceService::*)(float);

    void CreateNewRace(bool isFirstRace);
    void UpdateState(shell::ERaceState newState, bool updatePreviousState, bool animate);
    void EvaluateRaceWinner();
    void HandleRaceTimer(shell::ERaceState raceState, float passedSecs, TryPop tryPopSecs);
    void RecordRaceResult(bool playerWon);
    void CollectReward();
    const FixedRaceReward* SelectRaceReward();
    const RaceBotBase* SelectRaceBot();
    void HandlePopupShown();

    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<CreateFirstRaceCmd, plix::Consume> _createFirstRaceCmd{this};
    plix::Pool<StartRaceCmd, plix::Consume> _startRaceCmd{this};
    plix::Pool<RaceWonCollectRewardCmd, plix::Consume> _collectCmd{this};
    plix::Pool<RacePopupClosedCmd, plix::Consume> _popupClosedCmd{this};
    plix::Pool<RaceForceFinish, plix::Consume> _forceFinishCmd{this};
    plix::Pool<RaceForceSkipCooldown, plix::Consume> _forceSkipCooldownCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<RewardApplyCmd, plix::Produce> _rewardApplyCmd{this};
    plix::Pool<RaceStateChangedEvent, plix::Produce> _stateChangedEvent{this};
    plix::Pool<RaceUpgradesChangedEvent, plix::Produce> _upgradesChangedEvent{this};

    platform::Random& _random;
    const ConfigRace* _configRace = nullptr;
    RaceService* _raceService = nullptr;
    RewardsService* _rewardsService = nullptr;
    AreaService* _areaService = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    shell::ITimer* _timer = nullptr;
    // Ids of the races whose popup has not shown yet, oldest first.
    std::vector<int> _pendingRaces;
    // The prize entry picked for the race made last in this run.
    const FixedRaceReward* _lastReward = nullptr;
    std::vector<const FixedRaceReward*> _rewardCandidates;
    std::vector<const RaceBotBase*> _botCandidates;
};

}  // namespace tapcast::features
