/*
 * Turns purchases, commands, popup reports and elapsed seconds into race progress and state
 * changes. Run takes them in that order except for the popup, which comes last, so a frame's
 * purchases count before a winner is decided in it. State changes go through UpdateState, which
 * logs the transition and then hands the state to RaceService, the holder of the race's data;
 * CreateNewRace stores a new race together with its first state. The ids awaiting a popup and the
 * last prize entry are held here, in memory.
 */
#include "features/race/Systems/RaceSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "features/analytics/AnalyticsManager.h"
#include "features/area/Services/AreaService.h"
#include "features/race/Configs/ConfigRace.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceScreen.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ModelRace.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/TimeService.h"
#include "platform/random/Random.h"

namespace tapcast::features {

namespace {

using shell::ERaceState;
using plix::ELogTag;
using plix::PlixLogger;

// Used both to ask for the popup and to recognise the report that it was shown.
constexpr shell::ScreenType kRaceScreen = shell::ScreenType::Of<UiRaceScreen>();
constexpr int kRewardId = 1;  // every race reports prize 1

// Text for analytics; a value without a name is logged as "?".
template <class E>
std::string_view NameOf(E value) {
    return plix::EnumName(value).value_or(std::string_view("?"));
}

}  // namespace

RaceSystem::RaceSystem() : RaceSystem(platform::Random::Shared()) {}

RaceSystem::RaceSystem(platform::Random& random) : _random(random) {}

// 5 times 1.5 is 7.5 and gives 8, while 5 times 0.5 is 2.5 and gives 2.
int RaceSystem::TotalBotUpgrades(int count, float multiplier) {
    const float product = multiplier * static_cast<float>(count);
    return static_cast<int>(std::nearbyint(product));  // the default rounding: half to even
}

// A negative area gives 1 as well. With the list {1, 1.5}, area 1 gives 1.5 and area 2 gives 1.
float RaceSystem::AreaMultiplier(const std::vector<float>& multipliers, int area) {
    return area >= 0 && area < static_cast<int>(multipliers.size()) ? multipliers[static_cast<std::size_t>(area)] : 1.0f;
}

// Equal bounds would leave the half-open range empty, so they are answered without a draw. Bounds
// 10 and 13 give 10, 11 or 12.
int RaceSystem::DrawUpgradeCount(const RaceBotBase& bot, platform::Random& random) {
    if (bot.MinUpgradeCount == bot.MaxUpgradeCount) return bot.MinUpgradeCount;
    return random.Range(bot.MinUpgradeCount, bot.MaxUpgradeCount);
}

void RaceSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _configRace = context.Configs().Race.get();
    _raceService = &services.Get<RaceService>();
    // The pointers below stay null in that case; Run returns on the same test before it uses them.
    if (_configRace == nullptr) return;  // no race asset in this mode: off for the run
    _rewardsService = &services.Get<RewardsService>();
    _areaService = &services.Get<AreaService>();
    _analyticsManager = &context.AnalyticsManager();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline(1);
    _pendingRaces.reserve(8);
    // A candidate list holds at most one pointer per config entry, so picking a prize or bot needs
    // no more room than this.
    _rewardCandidates.reserve(_configRace->PossibleRewards.size());
    _botCandidates.reserve(_configRace->AvailableBots.size());
}

void RaceSystem::Run() {
    if (_configRace == nullptr || !_configRace->IsEnabled) return;
    // Levels are counted, not purchases: going from level 3 to 5 adds 2. Purchases outside an
    // active race are dropped.
    for (const StuffPurchasedEvent& e : _stuffPurchasedEvent)
        if (_raceService->GetState() == ERaceState::ActiveRace)
            _raceService->IncreasePlayerUpgrades(e.LvlAfter - e.LvlBefore, &_upgradesChangedEvent.Signal());
    for ([[maybe_unused]] const CreateFirstRaceCmd& cmd : _createFirstRaceCmd) {
        // Once the first popup has shown, a late unlock must not wipe a running race or an unpaid win.
        if (!_raceService->IsFirstRaceShown()) CreateNewRace(true);
    }
    // The state is read again for each command, so once the first has started the race a second in
    // the same frame does nothing.
    for ([[maybe_unused]] const StartRaceCmd& cmd : _startRaceCmd)
        if (_raceService->GetState() == ERaceState::Start) UpdateState(ERaceState::ActiveRace, true, true);
    for ([[maybe_unused]] const RaceWonCollectRewardCmd& cmd : _collectCmd)
        if (_raceService->GetState() == ERaceState::Win) CollectReward();
    // Closing the popup ends only a lost race; a won one stays in Win until its prize is
    // collected.
    for ([[maybe_unused]] const RacePopupClosedCmd& cmd : _popupClosedCmd)
        if (_raceService->GetState() == ERaceState::Lose) UpdateState(ERaceState::Cooldown, true, false);
    for ([[maybe_unused]] const RaceForceFinish& cmd : _forceFinishCmd) EvaluateRaceWinner();
    // Passes the whole remaining cooldown as elapsed time, so the skip takes the same path as a
    // cooldown that ran out.
    for ([[maybe_unused]] const RaceForceSkipCooldown& cmd : _forceSkipCooldownCmd)
        HandleRaceTimer(ERaceState::Cooldown, _raceService->GetSecsUntilCooldown(), &RaceService::TryPopSecsUntilCooldown);
    if (_timer->IsTargetDelayPassed()) {
        const auto secs = static_cast<float>(_timer->PopAndReset());
        // Each call reads the state anew. An offer that runs out in the first call is in Cooldown
        // by the third, which then gets the same seconds.
        HandleRaceTimer(ERaceState::Start, secs, &RaceService::TryPopSecsUntilStart);
        HandleRaceTimer(ERaceState::ActiveRace, secs, &RaceService::TryPopSecsUntilEnd);
        HandleRaceTimer(ERaceState::Cooldown, secs, &RaceService::TryPopSecsUntilCooldown);
    }
    if (_pendingRaces.empty()) return;
    // Reports are taken before the next request, so a popup that has just shown is not asked for
    // again.
    HandlePopupShown();
    if (_pendingRaces.empty()) return;
    shell::ScreenShowCmd& show = _screenShowCmd->AddNextFrame();
    show.ScreenType = kRaceScreen;
    // With several races waiting, the newest is asked for.
    if (_pendingRaces.back() >= 0) show.Data.Int = _pendingRaces.back();
    show.OnlyIfNothingShown = true;
}

// Only an id still waiting counts, so showing the same race's screen again changes nothing. For
// the first race this is also the step from WaitTrigger to Start; WaitTrigger has no countdown in
// Run, so the offer's time begins to run only once the popup has been seen.
void RaceSystem::HandlePopupShown() {
    for (const shell::ScreenShownEvent& e : _screenShownEvent) {
        if (e.ScreenType != kRaceScreen) continue;
        const auto it = std::find(_pendingRaces.begin(), _pendingRaces.end(), e.Data.Int);
        if (it == _pendingRaces.end()) continue;
        _pendingRaces.erase(it);
        if (_raceService->GetState() == ERaceState::WaitTrigger) {
            _raceService->SetFirstRaceShown();
            UpdateState(ERaceState::Start, true, false);
        }
    }
}

void RaceSystem::CollectReward() {
    const shell::RewardBase* reward = _raceService->GetReward();
    if (reward == nullptr) {
        PlixLogger::Err(ELogTag::Race, "RaceSystem:: the won race has no saved reward; nothing is paid");
    } else {
        RewardApplyCmd& apply = _rewardApplyCmd->Add();
        // A reward sized by the game (money by area progress) takes its amount now, at collection.
        apply.Reward = _rewardsService->MakeFixed(std::shared_ptr<shell::RewardBase>(reward->Clone()), 1);
        apply.Source = shell::ESource::Race;
    }
    // Reached without a reward too, so a won race cannot stay stuck in Win.
    UpdateState(ERaceState::Cooldown, true, false);
}

// Feeds the seconds to the countdown of raceState and acts when tryPopSecs returns true. The state
// test comes first, so the countdowns of other states are left untouched.
void RaceSystem::HandleRaceTimer(ERaceState raceState, float passedSecs, TryPop tryPopSecs) {
    if (_raceService->GetState() != raceState) return;
    if (!(_raceService->*tryPopSecs)(passedSecs)) return;
    switch (raceState) {
        case ERaceState::Start:
            UpdateState(ERaceState::Cooldown, true, false);  // the offer ran out
            break;
        case ERaceState::ActiveRace:
            EvaluateRaceWinner();
            break;
        case ERaceState::Cooldown:
            // Cooldown is recorded as the previous state before CreateNewRace stores Start.
            // UpdateState is then told not to record again; otherwise it would see Start as the
            // previous state and log no "enter". If no race was made, the state is still Cooldown
            // and nothing is logged.
            _raceService->SetPrevGlobalState(_raceService->GetState());
            CreateNewRace(false);
            UpdateState(_raceService->GetState(), false, false);
            break;
        default:
            break;
    }
}

// Logging comes before SetState and depends on the pair of previous and new state; a pair without
// a branch is stored without a log entry.
void RaceSystem::UpdateState(ERaceState newState, bool updatePreviousState, bool animate) {
    ERaceState prev = _raceService->GetPrevGlobalState();
    if (updatePreviousState) prev = _raceService->SetPrevGlobalState(_raceService->GetState());
    const int area = _areaService->Area();
    if (newState == ERaceState::Cooldown && prev == ERaceState::Start) {
        // This pair arises when the offer's countdown runs out, so letting it lapse counts as
        // declining.
        _analyticsManager->LogRacePopUp(area, "decline");
    } else if ((prev == ERaceState::Cooldown || prev == ERaceState::WaitTrigger) && newState == ERaceState::Start) {
        // Logged for the first race when its popup shows, and for later races when they are made.
        _analyticsManager->LogRacePopUp(area, "enter");
    } else if (newState == ERaceState::ActiveRace && prev == ERaceState::Start) {
        _analyticsManager->LogRaceStart(area, NameOf(_raceService->GetSource()), _raceService->GetRaceID(), kRewardId,
                                        NameOf(_raceService->GetBotDifficulty()));
    } else if (newState == ERaceState::Cooldown && (prev == ERaceState::Win || prev == ERaceState::Lose)) {
        // The decision, not the counts: the bot's catch-up after it may have lifted its count.
        _analyticsManager->LogRaceEnd(area, NameOf(_raceService->GetSource()), _raceService->GetRaceID(), kRewardId,
                                      NameOf(_raceService->GetBotDifficulty()), _raceService->GetPlayerUpgrades(),
                                      prev == ERaceState::Win ? 1 : 0);
    }
    _raceService->SetState(newState, _stateChangedEvent.Signal(), animate);
}

void RaceSystem::EvaluateRaceWinner() {
    // 7 against 7 becomes 8 against 7, and the added upgrade is part of the player's count that
    // UpdateState logs at the race's end.
    if (_raceService->GetPlayerUpgrades() == _raceService->GetBotUpgrades())
        _raceService->IncreasePlayerUpgrades(1, nullptr);  // a tie goes to the player, without an event
    const bool won = _raceService->GetPlayerUpgrades() > _raceService->GetBotUpgrades();
    RecordRaceResult(won);
    UpdateState(won ? ERaceState::Win : ERaceState::Lose, true, true);
}

// Moves the difficulty from which SelectRaceBot picks the next bot. A win raises it from Easy or
// Medium only, and a loss lowers it down to Easy.
void RaceSystem::RecordRaceResult(bool playerWon) {
    const shell::BotDifficulty difficulty = _raceService->GetGlobalBotDifficulty();
    if (playerWon) {
        _raceService->AddPlayerWin();
        if (difficulty == shell::BotDifficulty::Easy || difficulty == shell::BotDifficulty::Medium)
            _raceService->IncreaseGlobalBotDifficulty();
    } else {
        _raceService->AddPlayerLoss();
        if (difficulty != shell::BotDifficulty::Easy) _raceService->DecreaseGlobalBotDifficulty();
    }
}

// Prize and bot are both chosen before anything is stored, so an early return leaves the previous
// race as it was.
void RaceSystem::CreateNewRace(bool isFirstRace) {
    PlixLogger::Verb(ELogTag::Race, "RaceSystem:: CreateNewRace");
    const ConfigRace& c = *_configRace;
    // The first race ignores the area limit, and a RaceTriggerAreaMax below 1 turns the limit off.
    if (!isFirstRace && c.RaceTriggerAreaMax >= 1 &&
        _areaService->IsCurrProgressBiggerOrEqualThan(c.RaceTriggerAreaMax, c.RaceTriggerAreaMaxProgress)) {
        PlixLogger::Verb(ELogTag::Race,
                         "RaceSystem:: Race not created due to max area limit. Current area: {0}, Max area: {1} | "
                         "Current progress: {2}, Max progress: {3}",
                         _areaService->Area(), c.RaceTriggerAreaMax, _areaService->CachedProgress(),
                         c.RaceTriggerAreaMaxProgress);
        return;
    }
    // Prize, bot and upgrade count draw from the same random source in this order; reordering them
    // changes the outcome of a seeded run.
    const FixedRaceReward* reward = SelectRaceReward();
    const RaceBotBase* bot = SelectRaceBot();
    if (reward == nullptr || bot == nullptr) {
        // The loader refuses such an asset; a stand-in config may still lack them.
        PlixLogger::Err(ELogTag::Race, "RaceSystem:: no race made: the config has no {0}",
                        reward == nullptr ? "reward" : "Easy bot");
        return;
    }
    const int id = _raceService->BuildRaceID();
    const int count = DrawUpgradeCount(*bot, _random);
    const float multiplier = AreaMultiplier(c.BotUpgradeMultipliersPerArea, _areaService->Area());
    const int total = TotalBotUpgrades(count, multiplier);
    _raceService->SetRaceTriggerAreaMax(c.RaceTriggerAreaMax);
    _raceService->SetRaceTriggerAreaMaxProgress(c.RaceTriggerAreaMaxProgress);
    // Held in a local so that the raw pointer given to SetNewRace stays valid during the call.
    const std::shared_ptr<shell::RewardBase> prize = reward->Reward();
    _raceService->SetNewRace(id, isFirstRace ? ERaceState::WaitTrigger : ERaceState::Start, bot->ID, bot->BotName,
                             bot->Difficulty(), total, prize.get());
    // Run looks at this list after its commands and timers, so the popup is requested in the same
    // pass.
    _pendingRaces.push_back(id);
}

// Avoids giving the same entry twice in a row, comparing addresses within the config's list, not
// contents. Entries without a reward are never picked.
const FixedRaceReward* RaceSystem::SelectRaceReward() {
    _rewardCandidates.clear();
    for (const FixedRaceReward& entry : _configRace->PossibleRewards)
        if (&entry != _lastReward && entry.Reward() != nullptr) _rewardCandidates.push_back(&entry);
    // With a single usable entry the first pass finds nothing the second time round, so the repeat
    // is allowed here.
    if (_rewardCandidates.empty())
        for (const FixedRaceReward& entry : _configRace->PossibleRewards)
            if (entry.Reward() != nullptr) _rewardCandidates.push_back(&entry);
    if (_rewardCandidates.empty()) return nullptr;
    // The upper bound is excluded, so the size is the right limit, and the empty case must have
    // returned before this.
    _lastReward = _rewardCandidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_rewardCandidates.size())))];
    return _lastReward;
}

const RaceBotBase* RaceSystem::SelectRaceBot() {
    const auto gather = [this](shell::BotDifficulty difficulty) {
        _botCandidates.clear();
        for (const ConfigRaceBotItem& item : _configRace->AvailableBots)
            if (item.Bot != nullptr && item.Bot->Inst().Difficulty() == difficulty) _botCandidates.push_back(&item.Bot->Inst());
    };
    gather(_raceService->GetGlobalBotDifficulty());
    // gather empties the list first, so Easy bots replace the missing difficulty; null means there
    // are no Easy bots either.
    if (_botCandidates.empty()) gather(shell::BotDifficulty::Easy);
    if (_botCandidates.empty()) return nullptr;
    return _botCandidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_botCandidates.size())))];
}

}  // namespace tapcast::features
