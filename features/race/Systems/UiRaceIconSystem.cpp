/*
 * Keeps the race icon on the bot panel in step with the race's state and its remaining time. Init
 * finds the panel and puts the icon up for a race already under way; Run then follows state events
 * and refreshes the time at intervals. _shownRaceIcon prevents repeated show and hide calls, and a
 * null _panel turns Run off.
 */
#include "features/race/Systems/UiRaceIconSystem.h"

#include <stdexcept>

#include "features/race/Configs/ConfigRace.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceIcon.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

namespace {

using shell::EIconId;
using shell::ERaceState;

// Run hides the icon for Cooldown and WaitTrigger, so a new state has to be placed on one side or
// the other.
bool IconState(ERaceState state) {
    return state == ERaceState::Start || state == ERaceState::ActiveRace || state == ERaceState::Win ||
           state == ERaceState::Lose;
}

}  // namespace

void UiRaceIconSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _raceService = &context.Services().Get<RaceService>();
    _configRace = context.Configs().Race.get();
    _frameHost = platform::FrameHost::Current();
    if (!_mainPanels) return;
    ui::UiBotPanel* panel = _mainPanels(context).BotPanel.Get();
    try {
        // Called only to learn whether the panel has a race icon: an exception leaves _panel null,
        // so UpdateIconTimer is not reached without one.
        if (panel != nullptr) (void)panel->GetIcon<UiRaceIcon>(EIconId::Race);
        _panel = panel;
    } catch (const std::exception&) {
        _panel = nullptr;
    }
    if (_panel == nullptr || _configRace == nullptr || !_configRace->IsEnabled) return;
    if (IconState(_raceService->GetState())) {
        _panel->ShowIcon(EIconId::Race, false);
        UpdateIconTimer();
        _shownRaceIcon = true;
    }
}

void UiRaceIconSystem::Run() {
    if (_panel == nullptr || _configRace == nullptr || !_configRace->IsEnabled) return;
    for (const RaceStateChangedEvent& e : _stateChangedEvent) {
        if (_shownRaceIcon && (e.State == ERaceState::Cooldown || e.State == ERaceState::WaitTrigger)) {
            _panel->HideIcon(EIconId::Race);
            _shownRaceIcon = false;
        }
        if (!_shownRaceIcon && IconState(e.State)) {
            _panel->ShowIcon(EIconId::Race, false);
            _shownRaceIcon = true;
        }
        // Uses the service's current state, not the event's, so with several events in a frame the
        // timer follows the current one.
        UpdateIconTimer();
    }
    const double now = _frameHost != nullptr ? _frameHost->Time() : 0;
    if (now >= _nextTimerUpdateTime) {
        // Counted from now, so a long frame leads to one refresh and not to a burst.
        _nextTimerUpdateTime = now + kTimerRefreshSecs;
        if (_shownRaceIcon) UpdateIconTimer();
    }
}

void UiRaceIconSystem::UpdateIconTimer() {
    auto& icon = _panel->GetIcon<UiRaceIcon>(EIconId::Race);
    switch (_raceService->GetState()) {
        case ERaceState::Start:
            icon.SetTime(_raceService->GetSecsUntilStart());
            icon.UpdateIconTimerState(true);
            break;
        case ERaceState::ActiveRace:
            icon.SetTime(_raceService->GetSecsUntilEnd());
            icon.UpdateIconTimerState(true);
            break;
        case ERaceState::Win:
        case ERaceState::Lose:
            // A decided race has no countdown, so the icon stays without its timer.
            icon.UpdateIconTimerState(false);
            break;
        default:
            break;
    }
}

}  // namespace tapcast::features
