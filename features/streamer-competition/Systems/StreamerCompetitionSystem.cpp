/*
 * Runs the competition from creation to payout, with the state held by the service and checked
 * there before each step. Run pops the tick timer, advances and ranks the competitors while the
 * state is Active, counts down the countdown of the current state, then handles the frame's
 * commands and last the popups still owed. State changes go through UpdateState so that listeners
 * get an event; SetNewCompetition alone stores a state silently. Without a competition config Init
 * leaves the service pointers unset, and Run returns before using them.
 */
#include "features/streamer-competition/Systems/StreamerCompetitionSystem.h"

#include <algorithm>
#include <memory>

#include "features/analytics/AnalyticsManager.h"
#include "features/area/Services/AreaService.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/subscribers/Services/SubsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

namespace {

using plix::ELogTag;
using plix::PlixLogger;
using shell::ECompetitionState;

// Shown events are matched against this type, so other screens never settle a pending popup.
constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiStreamerCompetitionScreen>();
constexpr int kTopPlaces = 3;

// The result owns the clone and not the holder's object, which belongs to the saved competition
// and goes when a new one replaces it.
std::shared_ptr<shell::RewardBase> Shared(const shell::RewardHolder& holder) {
    return std::shared_ptr<shell::RewardBase>(holder->Clone());
}

}  // namespace

// A tick of 0.25 s stays 0.25 and one of 5 s becomes 1; zero or a negative value also gives 1, so
// the timer never gets a delay of zero.
double StreamerCompetitionSystem::TickDelay(float secsBetweenTicks) {
    return secsBetweenTicks > 0 ? std::min<double>(secsBetweenTicks, 1.0) : 1.0;
}

void StreamerCompetitionSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _config = context.Configs().StreamerCompetition.get();
    _pendingCompetitions.clear();
    if (_config == nullptr) return;  // no competition asset in this mode: off for the run
    _service = &services.Get<StreamerCompetitionService>();
    _rewardsService = &services.Get<RewardsService>();
    _areaService = &services.Get<AreaService>();
    _subsService = &services.Get<SubsService>();
    _analytics = &context.AnalyticsManager();
    const ConfigSubs* subs = context.Configs().Subs.get();
    // Without a subscribers config the tick falls back to one second.
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline(TickDelay(subs != nullptr ? subs->SecsBetweenTicks : 1));
    _pendingCompetitions.reserve(8);
    _params.reserve(6);
}

void StreamerCompetitionSystem::Run() {
    if (_config == nullptr || !_config->IsEnabled) return;
    if (_timer->IsTargetDelayPassed()) {
        // Popped in every state: seconds that pass outside Active and Cooldown count for nothing.
        const auto secs = static_cast<float>(_timer->PopAndReset());
        // Progress moves before the countdown is popped below, because the bots advance over at
        // most the seconds still left: with 10 s left and a tick of 60 s they get 10 s, but after
        // the pop they would get none.
        if (_service->GetState() == ECompetitionState::Active) {
            _service->UpdateCompetitorsProgress(secs);
            _service->UpdateLeaderboardData(&_leaderboardEvent.Signal(), &_positionEvent.Signal());
        }
        // When this call ends the competition the state becomes Ended, so the cooldown call after
        // it does nothing and the same seconds are not counted twice.
        HandleCompetitionTimer(ECompetitionState::Active, secs, &StreamerCompetitionService::TryPopSecsUntilEnd);
        HandleCompetitionTimer(ECompetitionState::Cooldown, secs, &StreamerCompetitionService::TryPopSecsUntilCooldown);
    }
    // Commands come after the tick, so a competition started or a cooldown entered in this frame
    // is not charged with seconds that passed before it.
    ProcessCommands();
    ProcessPendingCompetitions();
}

// The state is checked before the pop, so a countdown stands still outside its own state. The pop
// is true only on the call that reaches zero, which makes each transition happen once.
void StreamerCompetitionSystem::HandleCompetitionTimer(ECompetitionState state, float passedSecs, TryPop tryPop) {
    if (_service->GetState() != state) return;
    if (!(_service->*tryPop)(passedSecs)) return;
    if (state == ECompetitionState::Cooldown) {
        CreateNewCompetition(false);
        // The new competition already holds this state, but it was stored without an event;
        // storing it again is what tells the listeners.
        UpdateState(_service->GetState(), false);
    } else if (state == ECompetitionState::Active) {
        EvaluateCompetitionResults();
    }
}

void StreamerCompetitionSystem::ProcessCommands() {
    for ([[maybe_unused]] const CreateFirstCompetitionCmd& cmd : _createFirstCmd) CreateNewCompetition(true);
    for ([[maybe_unused]] const StartCompetitionCmd& cmd : _startCmd) {
        // Only an offered competition starts: a second start would drop the subscribers gained.
        if (_service->GetState() != ECompetitionState::Start) continue;
        // The base is set before the state turns Active, so subscribers gained while the
        // competition was only offered do not count: a start at 1000 and a count of 1040 later
        // give 40.
        _service->SetPlayerProgressBase();
        UpdateState(ECompetitionState::Active, true);
        // The parameter list is shared by all the events here, so it is cleared before each one or
        // the fields of the last event would be sent along.
        _params.clear();
        _params.emplace_back("area", _areaService->Area());
        _params.emplace_back("current_subs", _subsService->Subs());
        LogEvent("leaderboard_start");
    }
    for (const ui::IconTappedEvent& e : _iconTappedEvent) {
        if (e.Id != shell::EIconId::StreamerCompetition) continue;
        _params.clear();
        _params.emplace_back("area", _areaService->Area());
        _params.emplace_back("leaderboard_place", _service->GetPlayerPosition());
        _params.emplace_back("current_subs", _subsService->Subs());
        _params.emplace_back("subs_gained", _service->GetPlayerProgress());
        LogEvent("leaderboard_open");
    }
    for ([[maybe_unused]] const CompetitionEndCollectRewardCmd& cmd : _collectCmd) {
        // Only an ended competition pays: the claim and the close of the end view may both come.
        if (_service->GetState() != ECompetitionState::Ended) continue;
        // Pays before the state leaves Ended. The change takes effect within the loop, so a second
        // collect command in the same frame fails the check above and pays nothing.
        ApplyRewards();
        UpdateState(ECompetitionState::Cooldown, false);
    }
    for ([[maybe_unused]] const CompetitionForceFinishCmd& cmd : _forceFinishCmd) EvaluateCompetitionResults();
    // Passes exactly the seconds left, so the normal cooldown path runs to its end at once; in any
    // other state the handler ignores the call.
    for ([[maybe_unused]] const CompetitionForceSkipCooldownCmd& cmd : _forceSkipCooldownCmd)
        HandleCompetitionTimer(ECompetitionState::Cooldown, _service->GetSecsUntilCooldown(),
                               &StreamerCompetitionService::TryPopSecsUntilCooldown);
}

void StreamerCompetitionSystem::ProcessPendingCompetitions() {
    if (_pendingCompetitions.empty()) return;
    for (const shell::ScreenShownEvent& e : _screenShownEvent) {
        if (e.ScreenType != kScreen) continue;
        // The popup carries the competition id in its data, as set in the request below, which
        // ties the shown screen to its pending entry.
        const auto it = std::find(_pendingCompetitions.begin(), _pendingCompetitions.end(), e.Data.Int);
        if (it == _pendingCompetitions.end()) continue;
        _pendingCompetitions.erase(it);
        // Only the first competition waits in WaitTrigger, and its popup turns it into an offer.
        // Later ones are created in Start, so showing them just drops the pending id.
        if (_service->GetState() == ECompetitionState::WaitTrigger) {
            _service->SetFirstCompetitionShown();
            UpdateState(ECompetitionState::Start, false);
        }
    }
    if (_pendingCompetitions.empty()) return;
    shell::ScreenShowCmd& show = _screenShowCmd->AddNextFrame();
    show.ScreenType = kScreen;
    // The newest id goes first: with 4 and 5 pending, 5 is asked for until it has shown, then 4.
    show.Data.Int = _pendingCompetitions.back();
    show.OnlyIfNothingShown = true;
}

void StreamerCompetitionSystem::CreateNewCompetition(bool isFirstCompetition) {
    PlixLogger::Verb(ELogTag::Competition, "DM:::[Competition] StreamerCompetitionSystem::CreateNewCompetition");
    const int id = _service->BuildCompetitionID();
    // This replaces the saved competition, so references to the old one's competitors or prizes
    // must not be used after it.
    _service->SetNewCompetition(id, isFirstCompetition ? ECompetitionState::WaitTrigger : ECompetitionState::Start);
    _pendingCompetitions.push_back(id);
}

void StreamerCompetitionSystem::UpdateState(ECompetitionState newState, bool animate) {
    _service->SetState(newState, _stateChangedEvent.Signal(), animate);
}

// Ranks again first, so that the place, the reported prizes and the final leaderboard come from
// the latest progress. The prizes are only reported here; payment waits for the claim in
// ApplyRewards.
void StreamerCompetitionSystem::EvaluateCompetitionResults() {
    _service->UpdateLeaderboardData(&_leaderboardEvent.Signal(), &_positionEvent.Signal());
    const int place = _service->GetPlayerPosition();
    const StreamerCompetitionService::RewardList& rewards = _service->GetRewardsForPosition(place);
    _params.clear();
    _params.emplace_back("area", _areaService->Area());
    _params.emplace_back("leaderboard_place", place);
    _params.emplace_back("current_subs", _subsService->Subs());
    _params.emplace_back("subs_gained", _service->GetPlayerProgress());
    _params.emplace_back("sc_gained", StreamerCompetitionService::ExtractRewardsCash(rewards));
    _params.emplace_back("hc_gained", StreamerCompetitionService::ExtractRewardsGold(rewards));
    LogEvent("leaderboard_end");
    UpdateState(ECompetitionState::Ended, false);
}

// Takes the place left by the last ranking without ranking again. A place with an empty prize list
// pays nothing but still counts as a win or a loss.
void StreamerCompetitionSystem::ApplyRewards() {
    const int place = _service->GetPlayerPosition();
    const StreamerCompetitionService::RewardList& rewards = _service->GetRewardsForPosition(place);
    if (!rewards.empty()) {
        std::shared_ptr<shell::IRewardFixed> reward;
        // A top place pays its first fixed gold and first fixed supply together: from gold 50, a
        // supply and gold 10, the 50 and the supply are paid. Every other place pays only the
        // first reward of its list.
        if (place >= 1 && place <= kTopPlaces) {
            const shell::RewardHolder* gold = nullptr;
            const shell::RewardHolder* supply = nullptr;
            // The null checks keep the first match of each kind; the pointers lead into the saved
            // list, which stays unchanged during this call.
            for (const shell::RewardHolder& r : rewards) {
                if (gold == nullptr && r.As<shell::RewardGoldFixed>() != nullptr) gold = &r;
                if (supply == nullptr && r.As<shell::RewardSupplyFixed>() != nullptr) supply = &r;
            }
            if (gold != nullptr && supply != nullptr) {
                reward = std::make_shared<shell::RewardCombinedFixed>(std::vector<std::shared_ptr<shell::IRewardFixed>>{
                    _rewardsService->MakeFixed(Shared(*gold), 1), _rewardsService->MakeFixed(Shared(*supply), 1)});
            } else if (gold != nullptr) {
                reward = _rewardsService->MakeFixed(Shared(*gold), 1);
            } else {
                PlixLogger::Warn(ELogTag::Competition,
                                 "StreamerCompetitionSystem:: place {0} has no fixed gold reward; its first reward is paid",
                                 place);
                reward = _rewardsService->MakeFixed(Shared(rewards.front()), 1);
            }
        } else {
            reward = _rewardsService->MakeFixed(Shared(rewards.front()), 1);
        }
        RewardApplyCmd& apply = _rewardApplyCmd->Add();
        apply.Reward = std::move(reward);
        apply.Source = shell::ESource::StreamerCompetition;
    }
    // Only first place is a win; second and third count as losses although they may pay a prize.
    if (place == 1) _service->AddPlayerWin();
    else _service->AddPlayerLoss();
    // This event carries no parameters, so the fields left by an earlier event must go.
    _params.clear();
    LogEvent("competition_reward_claimed");
}

void StreamerCompetitionSystem::LogEvent(const char* name) { _analytics->LogEvent(name, _params); }

}  // namespace tapcast::features
