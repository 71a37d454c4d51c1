/*
 * Turns race events and icon taps into redraws of the race popup, and passes the popup's requests
 * on as commands. Init looks up the services and the popup once and draws it; Run does nothing
 * unless a popup was found and the race config is enabled. Run goes through its events in a fixed
 * order, upgrades before state changes and icon taps after both, then refreshes the timers when
 * they are due. A whole redraw reads RaceService afresh instead of keeping a copy, so a redraw
 * delayed by an animation shows the race as it is at that moment.
 */
#include "features/race/Systems/UiRaceScreenSystem.h"

#include <stdexcept>
#include <string>

#include "features/race/Configs/ConfigRace.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceScreen.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/rewards/Services/SimpleRewardHelper.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/states/UiStateChangeAnimator.h"
#include "world/WorldContext.h"

namespace tapcast::features {

namespace {

constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiRaceScreen>();

}  // namespace

void UiRaceScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    // The services are set before the early returns below, because UpdateRaceUiScreenData uses
    // them without a check.
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _raceService = &context.Services().Get<RaceService>();
    _rewardsService = &context.Services().Get<RewardsService>();
    _configRace = context.Configs().Race.get();
    _frameHost = platform::FrameHost::Current();
    if (!_screensAccess) return;
    try {
        // A missing screen throws and one of another type casts to null; both end at the null
        // check below, which leaves the system idle.
        _screen = dynamic_cast<UiRaceScreen*>(&_screensAccess(context).GetScreen(kScreen));
    } catch (const std::out_of_range&) {
        _screen = nullptr;
    }
    if (_screen == nullptr) return;
    _animator = _screen->Owner().GetComponent<ui::UiStateChangeAnimator>();
    // The popup's copy of the main character dresses as the world's one.
    try {
        // Only the reference is handed over. The popup reads what the person wears in OnPreShow,
        // so clothes changed later show at the next opening.
        _screen->_tobrinPerson = context.World().Person;
    } catch (const std::exception&) {
        _screen->_tobrinPerson.Reset();  // a game without its world: the copy keeps its own look
    }
    UpdateRaceUiScreenData();
}

void UiRaceScreenSystem::Run() {
    if (_screen == nullptr || _configRace == nullptr || !_configRace->IsEnabled) return;
    // The event carries both counts, so the bar moves without a whole redraw. If the state changes
    // in the same frame, the loop below runs later and its redraw takes the counts from the
    // service.
    for (const RaceUpgradesChangedEvent& e : _upgradesChangedEvent) _screen->SetProgress(e.PlayerUpgrades, e.BotUpgrades);
    for (const RaceStateChangedEvent& e : _stateChangedEvent) {
        UpdateScreen(e.Animate);
        // Called here and not inside UpdateScreen, which can return early: the timers are then
        // right even while the redraw waits for the animation.
        UpdateScreenTimers();
    }
    for (const RewardAppliedEvent& e : _rewardAppliedEvent) {
        if (e.Source != shell::ESource::Race) continue;
        // The sprite and type are those remembered by the last SetData; the starting point is read
        // from the win image now.
        _flyingRewardCmd->Add().RewardAnimationItemsData = _screen->GetFlyingRewardItems();
    }
    // A popup shown by the race's own offer is drawn afresh too: its phase elements follow
    // the layout only once the popup is up.
    if (shell::EventExtensions::IsShown<UiRaceScreen>(_screenShownEvent)) UpdateRaceUiScreenData();
    for (const ui::IconTappedEvent& e : _iconTappedEvent) {
        if (e.Id != shell::EIconId::Race) continue;
        // The popup is redrawn now while the show command goes into the next frame, so it opens
        // with current data.
        UpdateScreen(false);
        UpdateScreenTimers();
        _raceService->SetSource(shell::ERaceSource::main_menu);
        shell::ScreenShowCmd& show = _screenShowCmd->AddNextFrame();
        show.ScreenType = kScreen;
        show.OnlyIfNothingShown = true;
    }
    const double now = _frameHost != nullptr ? _frameHost->Time() : 0;
    if (now >= _nextTimerUpdateTime) {
        // Counted from now and not from the missed deadline, so a long frame gives one refresh,
        // not a burst: due at 11 but reached at 14.3, the next is due at 15.3.
        _nextTimerUpdateTime = now + kTimersRefreshSecs;
        if (_screen->IsShown()) UpdateScreenTimers();
    }
}

// Ends in one of three ways: a hide command, a redraw left to the animator, or a redraw at once.
void UiRaceScreenSystem::UpdateScreen(bool animate) {
    const shell::ERaceState state = _raceService->GetState();
    if (state == shell::ERaceState::Start || state == shell::ERaceState::Cooldown) _screen->Reset();
    // Returns without a redraw, since a cooldown converts to the Start layout and the popup would
    // switch to it while closing.
    if (state == shell::ERaceState::Cooldown && _screen->IsShown()) {
        _screenHideCmd->Add().ScreenType = kScreen;
        return;
    }
    if (animate && _animator != nullptr && _screen->IsShown()) {
        // Redrawn while the popup is shrunk away; a system gone meanwhile (a restart) is left alone.
        _animator->AnimateStateChange([alive = std::weak_ptr<UiRaceScreenSystem*>(_alive)] {
            if (const auto self = alive.lock()) (*self)->UpdateRaceUiScreenData();
        });
        return;
    }
    UpdateRaceUiScreenData();
}

// Sets both timers whatever the phase. Each call also counts towards the stopwatch shake, so one
// refresh adds two to that count.
void UiRaceScreenSystem::UpdateScreenTimers() {
    _screen->SetTimerUntilStart(_raceService->GetSecsUntilStart());
    _screen->SetTimerUntilEnd(_raceService->GetSecsUntilEnd());
}

void UiRaceScreenSystem::UpdateRaceUiScreenData() {
    UiRaceScreen::Data data;
    data.State = ConvertERaceStateToERaceUiState(_raceService->GetState());
    data.PlayerUpgrades = _raceService->GetPlayerUpgrades();
    data.BotUpgrades = _raceService->GetBotUpgrades();
    // Before the first race there is no reward to show: the empty money item, quietly.
    if (const shell::RewardBase* reward = _raceService->GetReward())
        data.Reward = SimpleRewardHelper::ConvertRewardBaseToSimpleRewardItem(*_rewardsService, reward);
    data.BotId = std::to_string(_raceService->GetBotID());
    data.BotName = _raceService->GetBotName();
    data.BotDifficulty = plix::EnumToString(_raceService->GetBotDifficulty());
    data.BotUpgradesMax = _raceService->GetTotalBotUpgrades();
    data.Debug = _configRace != nullptr && _configRace->DebugUi;
    data.BotSkeletonData = _raceService->GetBotSkeletonDataAsset();
    data.BotStartAnimations = _raceService->GetBotStartAnimations();
    data.BotActiveRaceAnimations = _raceService->GetBotActiveRaceAnimations();
    data.BotWinAnimations = _raceService->GetBotWinAnimations();
    data.BotLoseAnimations = _raceService->GetBotLoseAnimations();
    _screen->SetData(data);
}

}  // namespace tapcast::features
