/*
 * Redraws the competition popup from the competition service whenever a pooled event calls for it.
 * Init finds the popup and the services; without a popup Run returns at once. Run handles the
 * state, leaderboard, reward, tap, relocation and shown events in that order and then its own
 * timer tick. Redraws pass through UpdateScreen, which closes the popup, draws at once or draws
 * through the animator; the data comes from the service at drawing time, not from the event.
 * Showing and hiding are asked for by commands.
 */
#include "features/streamer-competition/Systems/UiStreamerCompetitionScreenSystem.h"

#include <stdexcept>

#include "features/rewards/Services/RewardsService.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/states/UiStateChangeAnimator.h"

namespace tapcast::features {

namespace {

using shell::ECompetitionState;

constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiStreamerCompetitionScreen>();

}  // namespace

// Start is the fallback: a state other than Ended or Active gets it, so a hidden popup redrawn in
// the cooldown takes the Start view.
ECompetitionUiState UiStreamerCompetitionScreenSystem::ConvertCompetitionStateToUiState(ECompetitionState state) {
    if (state == ECompetitionState::Ended) return ECompetitionUiState::End;
    if (state == ECompetitionState::Active) return ECompetitionUiState::Active;
    return ECompetitionUiState::Start;
}

void UiStreamerCompetitionScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().StreamerCompetition.get();
    _frameHost = platform::FrameHost::Current();
    _nextTimerUpdateTime = 0;
    // Cleared before the early return below, so that an Init that stops there leaves Run idle
    // instead of working on a screen from an earlier Init.
    _uiScreen = nullptr;
    // Past this return the service pointers are not set; Run's check of _uiScreen keeps them from
    // being used.
    if (_config == nullptr || !_screensAccess) return;
    _service = &context.Services().Get<StreamerCompetitionService>();
    _rewardsService = &context.Services().Get<RewardsService>();
    // An out_of_range from the lookup and a screen of another type both end as a null _uiScreen,
    // which turns Run off.
    try {
        _uiScreen = dynamic_cast<UiStreamerCompetitionScreen*>(&_screensAccess(context).GetScreen(kScreen));
    } catch (const std::out_of_range&) {
        _uiScreen = nullptr;
    }
    if (_uiScreen == nullptr) return;
    _stateChangeAnimator = _uiScreen->Owner().GetComponent<ui::UiStateChangeAnimator>();
}

void UiStreamerCompetitionScreenSystem::Run() {
    if (_uiScreen == nullptr || _config == nullptr || !_config->IsEnabled) return;
    for (const CompetitionStateChangedEvent& e : _stateChangedEvent) {
        // The cache goes before the redraw, because UpdateScreen reads the player's rewards and
        // the rewards map from the service right after.
        if (e.State == ECompetitionState::Start) _service->ClearRewardsCache();
        UpdateScreen(e.Animate, false);
        UpdateScreenTimers();
    }
    // A hidden popup is skipped here; the tap or shown handling below fills it when it is needed.
    for ([[maybe_unused]] const CompetitionUpdateLeaderboardDataEvent& e : _leaderboardEvent)
        if (_uiScreen->IsShown()) UpdateScreen(false, false);
    // Rewards applied from other sources raise no command. The items to fly come from the popup,
    // not from the event.
    for (const RewardAppliedEvent& e : _rewardAppliedEvent)
        if (e.Source == shell::ESource::StreamerCompetition)
            _flyingRewardCmd->Add().RewardAnimationItemsData = _uiScreen->GetFlyingRewardItems();
    for (const ui::IconTappedEvent& e : _iconTappedEvent)
        if (e.Id == shell::EIconId::StreamerCompetition) HandleIconTapped();
    for ([[maybe_unused]] const shell::AreaRelocatedEvent& e : _areaRelocatedEvent) UpdateScreenRewards();
    // A popup shown by the life cycle's own request is drawn afresh: its views follow the
    // layout only once it is up.
    if (shell::EventExtensions::IsShown<UiStreamerCompetitionScreen>(_screenShownEvent)) {
        UpdateScreen(false, false);
        UpdateScreenTimers();
    }
    const double now = _frameHost != nullptr ? _frameHost->Time() : 0;
    if (now >= _nextTimerUpdateTime) {
        // Counted from now and not from the previous deadline: a tick at 10.4 sets 11.4, and a
        // long stall gives one refresh instead of a burst. The deadline also moves on while the
        // popup is hidden.
        _nextTimerUpdateTime = now + kTimerRefreshSecs;
        if (_uiScreen->IsShown()) UpdateScreenTimers();
    }
}

void UiStreamerCompetitionScreenSystem::UpdateScreen(bool autoScroll, bool animate) {
    // A shown popup is not redrawn in the cooldown, so it keeps its last view until the hide
    // command is carried out. A hidden one goes on to the plain redraw.
    if (_service->GetState() == ECompetitionState::Cooldown && _uiScreen->IsShown()) {
        _screenHideCmd->Add().ScreenType = kScreen;
        return;
    }
    if (!_uiScreen->IsShown() || !animate || _stateChangeAnimator == nullptr) {
        UpdateCompetitionScreenData(autoScroll);
        return;
    }
    // The callback reads the service when the animator calls it, so it draws the state of that
    // moment, not the one at the request.
    _stateChangeAnimator->AnimateStateChange([this, autoScroll] { UpdateCompetitionScreenData(autoScroll); });
}

void UiStreamerCompetitionScreenSystem::UpdateCompetitionScreenData(bool autoScroll) {
    const ECompetitionState state = _service->GetState();
    const int position = _service->GetPlayerPosition();
    const float progress = _service->GetPlayerProgress();
    const std::vector<SimpleRewardItem> rewards = _service->GetPlayerRewards(*_rewardsService);
    const std::vector<shell::CompetitorData>& competitors = _service->GetCompetitors();
    const int id = _service->GetCompetitionID();
    const bool debug = _config->DebugUi;
    const auto& map = _service->GetLeaderboardRewardsMap(*_rewardsService);
    _uiScreen->SetData(ConvertCompetitionStateToUiState(state), position, progress, rewards, competitors, id, debug, autoScroll,
                       &map);
}

void UiStreamerCompetitionScreenSystem::UpdateScreenTimers() { _uiScreen->SetTimerUntilEnd(_service->GetSecsUntilEnd()); }

// A hidden popup is filled at once, before its show command is queued for the next frame, so it
// does not come up with old content.
void UiStreamerCompetitionScreenSystem::HandleIconTapped() {
    UpdateScreen(true, true);
    UpdateScreenTimers();
    _service->SetSource(shell::ECompetitionSource::MainMenu);
    shell::ScreenShowCmd& show = _screenShowCmd->AddNextFrame();
    show.ScreenType = kScreen;
    show.OnlyIfNothingShown = true;
}

// Replaces only the rewards map, shown or not; place, progress and competitors stay as last drawn.
void UiStreamerCompetitionScreenSystem::UpdateScreenRewards() {
    _uiScreen->UpdateRewardsMap(&_service->RefreshLeaderboardRewardsMap(*_rewardsService));
}

}  // namespace tapcast::features
