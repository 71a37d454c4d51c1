/*
 * Turns a bot's frequency curve into a list of clock moments and walks that list with an index as
 * the clock passes them. Init picks up a race that is already active; after that Run handles state
 * changes, then reported absences, then at most one due moment through Step. The list and the
 * index are kept in RaceService, and _upgradeIndex is a working copy, read back at a start or
 * catch-up and stored after each advance. Step and ApplyMissedUpgrades move the index and the
 * bot's count together, so a moment is not counted twice.
 */
#include "features/race/Systems/RaceBotSystem.h"

#include <algorithm>

#include "features/race/Configs/ConfigRace.h"
#include "features/race/Services/RaceService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "platform/scene/AnimationCurve.h"

namespace tapcast::features {

namespace {

using shell::ERaceState;

// The lower limit keeps n - 1 above zero in the divisions of PlanUpgradeTimes; the upper one
// bounds the work and is the room Init reserves.
constexpr int kMinSamples = 200;
constexpr int kMaxSamples = 2000;

}  // namespace

// 50 upgrades take 200 samples, 300 take 600 and 1500 take 2000.
int RaceBotSystem::SampleCount(int total) { return std::clamp(2 * total, kMinSamples, kMaxSamples); }

// Cuts the area under the curve into `total` equal shares and sets a moment where the running sum
// completes each, so moments crowd where the curve is high. A flat curve of 1 with total 4 gives
// 200 samples, sum 200 and step 50: the thresholds are met at j = 49, 99, 149 and 199, the last
// being start + duration.
void RaceBotSystem::PlanUpgradeTimes(const platform::scene::AnimationCurve& curve, int total, double start,
                                     double duration, std::vector<double>& plan, std::vector<float>& weights,
                                     std::vector<float>& cumulative) {
    plan.clear();
    if (total < 1) return;
    const int n = SampleCount(total);
    weights.resize(static_cast<std::size_t>(n));
    cumulative.resize(static_cast<std::size_t>(n));
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        // Negative samples count as zero, so the running sum never falls and one forward pass
        // finds the thresholds.
        const float w = std::max(curve.Evaluate(static_cast<float>(i) / static_cast<float>(n - 1)), 0.0f);
        weights[static_cast<std::size_t>(i)] = w;
        sum += w;
        cumulative[static_cast<std::size_t>(i)] = sum;
    }
    // Without this return step would be 0 and every moment would land on start.
    if (sum == 0) return;
    plan.reserve(static_cast<std::size_t>(total));
    const float step = sum / static_cast<float>(total);
    float threshold = step;
    const auto count = static_cast<std::size_t>(total);
    for (int j = 0; j < n && plan.size() < count; ++j) {
        const double moment = start + (static_cast<double>(j) / static_cast<double>(n - 1)) * duration;
        // A loop, since one heavy sample can pass several thresholds; they then share the same
        // moment.
        while (cumulative[static_cast<std::size_t>(j)] >= threshold && plan.size() < count) {
            plan.push_back(moment);
            threshold += step;
        }
    }
    // Thresholds that float error left unreached.
    while (plan.size() < count) plan.push_back(start + (duration + (-0.001)));
}

void RaceBotSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _raceService = &services.Get<RaceService>();
    _timeService = &services.Get<shell::TimeService>();
    _configRace = context.Configs().Race.get();
    _weights.reserve(kMaxSamples);
    _cumulative.reserve(kMaxSamples);
    // True keeps a saved plan, where a state change passes false and plans afresh.
    if (_configRace != nullptr && _configRace->IsEnabled && _raceService->GetState() == ERaceState::ActiveRace)
        TryToStartBotSystem(true);
}

void RaceBotSystem::Run() {
    if (_configRace == nullptr || !_configRace->IsEnabled) return;
    // Handled before Step, so a race that has just become active has its plan by then. The state
    // is read from the service, not from the event.
    for ([[maybe_unused]] const RaceStateChangedEvent& e : _stateChangedEvent) TryToStartBotSystem(false);
    for ([[maybe_unused]] const shell::OfflineTimeAppliedEvent& e : _offlineTimeAppliedEvent) {
        const ERaceState state = _raceService->GetState();
        if (state == ERaceState::ActiveRace || state == ERaceState::Win || state == ERaceState::Lose) ApplyMissedUpgrades();
    }
    Step();
}

void RaceBotSystem::Step() {
    if (!_isUpgrading) return;
    const std::vector<double>& plan = _raceService->GetBotUpgradeTimes();
    if (_upgradeIndex < 0 || _upgradeIndex >= static_cast<int>(plan.size())) return;
    const double now = _timeService->RealSecsFromGameStart();
    // A moment equal to now is due, as in ApplyMissedUpgrades.
    if (now < plan[static_cast<std::size_t>(_upgradeIndex)]) return;
    _raceService->IncreaseBotUpgrades(&_upgradesChangedEvent.Signal());
    _raceService->SetBotLastTimeUpgrade(now);
    ++_upgradeIndex;
    _raceService->SetBotUpgradeIndex(_upgradeIndex);
    if (_raceService->GetBotUpgrades() >= _raceService->GetTotalBotUpgrades()) _isUpgrading = false;
}

void RaceBotSystem::TryToStartBotSystem(bool startByInit) {
    if (_raceService->GetState() == ERaceState::ActiveRace) {
        InitializeUpgradeProcess(!startByInit);
    } else {
        // Moments already due are counted before the bot stops.
        ApplyMissedUpgrades();
        StopUpgrading();
    }
}

void RaceBotSystem::InitializeUpgradeProcess(bool shouldPrecomputeUpgradeTimes) {
    _isUpgrading = true;
    _upgradeIndex = _raceService->GetBotUpgradeIndex();
    if (shouldPrecomputeUpgradeTimes) {
        // Cleared here because PrecomputeUpgradeTimes can return before planning, which would
        // leave the previous race's moments in place.
        _raceService->GetBotUpgradeTimes().clear();
        PrecomputeUpgradeTimes();
    } else if (_raceService->GetBotUpgradeTimes().empty()) {
        // A start in an active race goes on with the saved plan; a race saved before its plan
        // was made is planned now.
        PrecomputeUpgradeTimes();
    }
}

void RaceBotSystem::StopUpgrading() {
    _currentUpgradeCurve = nullptr;
    _isUpgrading = false;
}

// Applies the gap between the moments due by now and those already applied. With moments 10, 20,
// 30 and 40, index 1 and now 30, due is 3, missed is 2 and the index ends at 3.
void RaceBotSystem::ApplyMissedUpgrades() {
    _upgradeIndex = _raceService->GetBotUpgradeIndex();
    if (_raceService->GetBotUpgradeTimes().empty() && _raceService->GetState() == ERaceState::ActiveRace)
        PrecomputeUpgradeTimes();
    const std::vector<double>& plan = _raceService->GetBotUpgradeTimes();
    const double now = _timeService->RealSecsFromGameStart();
    const auto due = static_cast<int>(std::upper_bound(plan.begin(), plan.end(), now) - plan.begin());
    const int missed = due - _upgradeIndex;
    // Negative when the clock reads earlier than moments already applied; nothing is taken back.
    if (missed <= 0) return;
    for (int i = 0; i < missed; ++i) {
        _raceService->IncreaseBotUpgrades(&_upgradesChangedEvent.Signal());
        ++_upgradeIndex;
    }
    _raceService->SetBotLastTimeUpgrade(now);
    _raceService->SetBotUpgradeIndex(_upgradeIndex);
}

void RaceBotSystem::PrecomputeUpgradeTimes() {
    if (_configRace == nullptr) return;
    const int total = _raceService->GetTotalBotUpgrades();
    if (total < 1) return;
    const RaceBotBase* bot = _raceService->GetCurrentBot();
    if (bot == nullptr || bot->UpgradeFrequencyCurve.IsEmpty()) return;
    _currentUpgradeCurve = &bot->UpgradeFrequencyCurve;
    const double start = _timeService->RealSecsFromGameStart();
    // One second short of the race, so 600 gives 599; a duration of 0 or 1 gives 0.
    const double duration = std::max(_configRace->RaceDurationSeconds - 1, 0);
    PlanUpgradeTimes(*_currentUpgradeCurve, total, start, duration, _raceService->GetBotUpgradeTimes(), _weights,
                     _cumulative);
}

}  // namespace tapcast::features
