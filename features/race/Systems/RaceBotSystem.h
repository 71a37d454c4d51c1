#pragma once
// The bot's side of a race. When a race becomes active the whole race is planned at once: a
// list of moments of the real clock (time away included), spread along the bot's frequency
// curve, one per upgrade the bot is to make. While the race runs one due moment is applied per
// frame; after time away every moment that fell due is applied in the frame the absence is
// reported, before the state machine can end the race. Plan and position live in the saved
// race, so a race goes on after a restart: a start in an active race takes the saved plan up
// at once, so the bot scores even before (or without) a report of the time away.
//
// Weights, sums and thresholds are single precision; the moments are doubles, so a clock
// months on keeps its seconds and no moment falls after the race's end.

#include <vector>

#include "features/race/Events/RaceStateChangedEvent.h"
#include "features/race/Events/RaceUpgradesChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/time/OfflineTimeAppliedEvent.h"

namespace tapcast::platform::scene {
class AnimationCurve;
}

namespace tapcast::shell {
class TimeService;
}

namespace tapcast::features {

class ConfigRace;
class RaceService;

class RaceBotSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The plan of `total` moments over [start, start + duration] along `curve`, into `plan`
    // (emptied first); `weights` and `cumulative` are working room. No moment when the curve
    // gives nothing to spend (zero or negative everywhere) or total is below 1.
    static void PlanUpgradeTimes(const platform::scene::AnimationCurve& curve, int total, double start, double duration,
                                 std::vector<double>& plan, std::vector<float>& weights, std::vector<float>& cumulative);
    // The number of samples of a plan of `total` upgrades.
    static int SampleCount(int total);

private:
    void TryToStartBotSystem(bool startByInit);
    void InitializeUpgradeProcess(bool shouldPrecomputeUpgradeTimes);
    void StopUpgrading();
    void ApplyMissedUpgrades();
    void PrecomputeUpgradeTimes();
    void Step();

    plix::Pool<RaceStateChangedEvent, plix::Consume> _stateChangedEvent{this};
    plix::Pool<shell::OfflineTimeAppliedEvent, plix::Consume> _offlineTimeAppliedEvent{this};
    plix::Pool<RaceUpgradesChangedEvent, plix::Produce> _upgradesChangedEvent{this};

    RaceService* _raceService = nullptr;
    shell::TimeService* _timeService = nullptr;
    const ConfigRace* _configRace = nullptr;
    bool _isUpgrading = false;
    const platform::scene::AnimationCurve* _currentUpgradeCurve = nullptr;
    int _upgradeIndex = 0;
    std::vector<float> _weights;
    std::vector<float> _cumulative;
};

}  // namespace tapcast::features
