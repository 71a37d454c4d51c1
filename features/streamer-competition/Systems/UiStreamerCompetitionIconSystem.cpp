/*
 * Keeps the competition's icon on the bottom panel in step with the saved competition. Init shows
 * the icon for a competition already in progress; after that, state events show or hide it,
 * position events move its place, and a timed refresh updates its countdown. The shown flag gates
 * the position and timed updates. A null panel switches the whole system off.
 */
#include "features/streamer-competition/Systems/UiStreamerCompetitionIconSystem.h"

#include <stdexcept>

#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionIcon.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

namespace {

using shell::ECompetitionState;
using shell::EIconId;

// In the other states, such as WaitTrigger and Cooldown, the icon is hidden.
bool IsIconState(ECompetitionState state) {
    return state == ECompetitionState::Start || state == ECompetitionState::Active || state == ECompetitionState::Ended;
}

}  // namespace

void UiStreamerCompetitionIconSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().StreamerCompetition.get();
    _frameHost = platform::FrameHost::Current();
    _shownCompetitionIcon = false;
    // Zero makes the first Run refresh the icon without waiting for an interval.
    _nextTimerUpdateTime = 0;
    _panel = nullptr;
    if (_config == nullptr || !_mainPanels) return;
    _service = &context.Services().Get<StreamerCompetitionService>();
    ui::UiBotPanel* panel = _mainPanels(context).BotPanel.Get();
    try {
        // Only a probe: the lookup throws when the panel lacks the icon, and the panel is then not
        // kept.
        if (panel != nullptr) (void)panel->GetIcon<UiStreamerCompetitionIcon>(EIconId::StreamerCompetition);
        _panel = panel;
    } catch (const std::exception&) {
        _panel = nullptr;  // a panel without the icon: nothing is drawn
    }
    if (_panel == nullptr || !_config->IsEnabled) return;
    // A saved competition may already be in one of these states at start, so the icon is shown
    // here without waiting for a state event.
    if (IsIconState(_service->GetState())) {
        _panel->ShowIcon(EIconId::StreamerCompetition, false);
        UpdateIconData();
        _shownCompetitionIcon = true;
    }
}

void UiStreamerCompetitionIconSystem::Run() {
    if (_panel == nullptr || _config == nullptr || !_config->IsEnabled) return;
    // State events go first, so the position events below see whether the icon is shown now.
    for (const CompetitionStateChangedEvent& e : _stateChangedEvent) HandleCompetitionStateChange(e.State);
    for (const CompetitionPlayerPositionChangedEvent& e : _positionChangedEvent)
        if (_shownCompetitionIcon) UpdateIconPosition(e.PlayerPosition);
    const double now = _frameHost != nullptr ? _frameHost->Time() : 0;
    if (now >= _nextTimerUpdateTime) {
        // Counts from the current time and not from the missed due time, so a long frame leads to
        // one refresh and not a run of them.
        _nextTimerUpdateTime = now + kTimerRefreshSecs;
        if (_shownCompetitionIcon) UpdateIconData();
    }
}

void UiStreamerCompetitionIconSystem::HandleCompetitionStateChange(ECompetitionState newState) {
    if (_shownCompetitionIcon) {
        // A change between two icon states, such as Active to Ended, only redraws the data; the
        // icon is not shown a second time.
        if (IsIconState(newState)) {
            UpdateIconData();
            return;
        }
        _panel->HideIcon(EIconId::StreamerCompetition);
        _shownCompetitionIcon = false;
    }
    if (IsIconState(newState)) {
        _panel->ShowIcon(EIconId::StreamerCompetition, false);
        _shownCompetitionIcon = true;
    }
    UpdateIconData();
}

// Looks the icon up on each use and turns a failed lookup into null, which the callers check.
UiStreamerCompetitionIcon* UiStreamerCompetitionIconSystem::Icon() const {
    try {
        return &_panel->GetIcon<UiStreamerCompetitionIcon>(EIconId::StreamerCompetition);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void UiStreamerCompetitionIconSystem::UpdateIconData() {
    UiStreamerCompetitionIcon* icon = Icon();
    if (icon == nullptr) return;
    // Reads the service's current state, not the one in an event. Start and Active set the time
    // left and the place; Ended sets the place but no time.
    switch (_service->GetState()) {
        case ECompetitionState::Start:
        case ECompetitionState::Active:
            icon->SetTime(_service->GetSecsUntilEnd());
            icon->UpdateIconState(true, true);
            icon->SetPosition(_service->GetPlayerPosition());
            break;
        case ECompetitionState::Ended:
            icon->UpdateIconState(false, false);
            icon->SetPosition(_service->GetPlayerPosition());
            break;
        default:
            break;
    }
}

void UiStreamerCompetitionIconSystem::UpdateIconPosition(int position) {
    if (UiStreamerCompetitionIcon* icon = Icon()) icon->SetPosition(position);
}

}  // namespace tapcast::features
