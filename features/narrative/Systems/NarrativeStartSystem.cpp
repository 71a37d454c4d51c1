/*
 * Brings a scene from the start command to the moment its frames can play. Step is a state machine
 * that shows the screen, waits out a running switch, closes the curtains, loads the scene behind
 * them and opens them again with the setup event. Run repeats it until a state has to wait, so
 * states that are already satisfied cost no extra frame. A failed load leaves through
 * AbandonLoading.
 */
#include "features/narrative/Systems/NarrativeStartSystem.h"

#include <exception>

#include "features/narrative/Services/NarrativeService.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "world/WorldContext.h"
#include "world/narrative/WorldNarrative.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;

void NarrativeStartSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _narrativeService = &context.Services().Get<NarrativeService>();
    _shouldRun = _narrativeService->IsNarrativeOn();
    if (!_shouldRun) return;
    _uiNarrative = &RequireNarrativeScreen(_screensAccess, context, "NarrativeStartSystem");
    _worldNarrative = &context.World().Narrative.Require();
}

void NarrativeStartSystem::Run() {
    if (!_shouldRun) return;
    // The end is read after the start, so a switch that begins and ends within one frame does not
    // block the scene.
    if (!_switchStartedEvent->IsEmpty()) _isSwitching = true;
    if (!_switchEndedEvent->IsEmpty()) _isSwitching = false;
    const double now = NarrativeNow();
    while (Step(now)) {
    }
}

// True means the next state may be tried in this run, false means wait for the next one. The start
// command is read only in WaitShowCmd, so one that arrives during a setup does not restart it.
bool NarrativeStartSystem::Step(double now) {
    switch (_state) {
        case EState::WaitShowCmd: {
            if (_startCmd->IsEmpty()) return false;
            _narrativeService->SetGoing();
            const int idx = _narrativeService->CurrentSceneIdx();
            _startedEvent->Add().SceneIdx = idx;
            PlixLogger::Info(ELogTag::Narrative, "scene {} started", idx);
            _state = EState::WaitScreenShown;
            return true;
        }
        case EState::WaitScreenShown:
            // The show command is sent again in each run until the screen reports that it is
            // shown.
            if (!_uiNarrative->IsShown()) {
                _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiNarrativeScreen>();
                return false;
            }
            _state = EState::WaitSwitchingEnd;
            return true;
        case EState::WaitSwitchingEnd:
            if (_isSwitching) return false;
            _state = EState::ShowCurtains;
            return true;
        case EState::ShowCurtains:
            // PlayCurtains returns its duration: 0.4 s started at 20.0 lets the next state pass
            // from 20.4 on.
            _timerEndTime = now + _uiNarrative->PlayCurtains(true);
            _state = EState::WaitCurtainsShown;
            return true;
        case EState::WaitCurtainsShown:
            if (_timerEndTime > now) return false;
            _state = EState::StartLoading;
            return true;
        case EState::StartLoading:
            try {
                _worldNarrative->StartLoadingScene(_narrativeService->CurrentSceneId());
            } catch (const std::exception& e) {
                AbandonLoading(e.what());
                return false;
            }
            _state = EState::WaitLoadingDone;
            return true;
        case EState::WaitLoadingDone:
            if (!_worldNarrative->IsSceneLoaded()) {
                if (_worldNarrative->IsSceneLoadFailed()) AbandonLoading("a person or prop does not load");
                return false;
            }
            _state = EState::HideCurtains;
            return true;
        // The setup event goes out as the curtains begin to open, so frames can start before
        // WaitCurtainsHidden is over.
        case EState::HideCurtains:
            _timerEndTime = now + _uiNarrative->PlayCurtains(false);
            _uiNarrative->PlayBorders(true);
            _worldNarrative->PlayZoom(true);
            _setupEvent->Add().SceneId = _narrativeService->CurrentSceneIdx();
            _state = EState::WaitCurtainsHidden;
            return true;
        case EState::WaitCurtainsHidden:
            if (_timerEndTime > now) return false;
            _state = EState::WaitShowCmd;
            return false;
    }
    return false;
}

// No setup event has been sent at this point, so no frame plays; the end command alone carries the
// scene to its close. Both callers return false afterwards, which keeps a start command from being
// taken up again in the same run.
void NarrativeStartSystem::AbandonLoading(const char* why) {
    PlixLogger::Err(ELogTag::Narrative, "scene {} cannot be set up, it is ended unplayed: {}",
                    _narrativeService->CurrentSceneIdx(), why);
    _worldNarrative->ReleaseScene();
    _endCmd->Add();
    _state = EState::WaitShowCmd;
}

}  // namespace tapcast::features
