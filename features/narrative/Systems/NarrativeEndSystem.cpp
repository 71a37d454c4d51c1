/*
 * Closes a narrative scene as a small state machine: an end command closes the curtains, the scene
 * is released behind them, the curtains open again and the screen is hidden. Only when the screen
 * reports itself hidden is the ended event sent and the scene marked completed in the service. Run
 * repeats Step until a state has to wait, and the timed states share one end time. The state lives
 * across frames, so one ending usually spans many calls of Run.
 */
#include "features/narrative/Systems/NarrativeEndSystem.h"

#include <algorithm>

#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "world/WorldContext.h"
#include "world/narrative/WorldNarrative.h"

namespace tapcast::features {

void NarrativeEndSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _narrativeService = &context.Services().Get<NarrativeService>();
    _configNarrative = context.Configs().Narrative.get();
    _shouldRun = _narrativeService->IsNarrativeOn();
    // With the narrative off neither the screen nor the world part is required, and both pointers
    // stay null; Run checks the same flag before using them.
    if (!_shouldRun) return;
    _uiNarrative = &RequireNarrativeScreen(_screensAccess, context, "NarrativeEndSystem");
    _worldNarrative = &context.World().Narrative.Require();
}

void NarrativeEndSystem::Run() {
    if (!_shouldRun) return;
    const double now = NarrativeNow();
    // Step returns true when it moved on, so states that need no waiting pass within one frame; a
    // curtain time of 0 goes straight on to the release.
    while (Step(now)) {
    }
}

bool NarrativeEndSystem::Step(double now) {
    switch (_state) {
        case EState::WaitHideCmd:
            if (_endCmd->IsEmpty()) return false;
            _state = EState::ShowCurtains;
            return true;
        case EState::ShowCurtains:
            _timerEndTime = now + _uiNarrative->PlayCurtains(true);
            _state = EState::WaitCurtainsShown;
            return true;
        case EState::WaitCurtainsShown:
            if (_timerEndTime > now) return false;
            _state = EState::HideCurtains;
            return true;
        case EState::HideCurtains: {
            // Released while the curtains are closed, before the call that opens them, so the
            // player does not see the scene vanish.
            _worldNarrative->ReleaseScene();
            const float curtains = _uiNarrative->PlayCurtains(false);
            const float borders = _uiNarrative->PlayBorders(false);
            const float zoom = _worldNarrative->PlayZoom(false);
            _releaseEvent->Add().SceneId = _narrativeService->CurrentSceneIdx();
            // Waits for the longest of the three: 0.5, 0.3 and 1.2 give now + 1.2.
            _timerEndTime = now + std::max({curtains, borders, zoom});
            _state = EState::WaitCurtainsHidden;
            return true;
        }
        case EState::WaitCurtainsHidden:
            if (_timerEndTime > now) return false;
            _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiNarrativeScreen>();
            _state = EState::WaitScreenHidden;
            return true;
        case EState::WaitScreenHidden: {
            if (!shell::EventExtensions::IsHidden<UiNarrativeScreen>(_screenHiddenEvent)) return false;
            // Taken before SetCompleted raises the index, so the log, the event and the level-ups
            // all refer to the scene that just ended.
            const int idx = _narrativeService->CurrentSceneIdx();
            plix::PlixLogger::Info(plix::ELogTag::Narrative, "scene {} ended", idx);
            _endedEvent->Add().SceneIdx = idx;
            ManualUpStuffs(idx);
            _narrativeService->SetCompleted();
            _state = EState::WaitHideCmd;
            // Returning false ends the loop, so the next end command is looked at in a later Run
            // at the earliest.
            return false;
        }
    }
    return false;
}

// With TripodUpScene at 3 the tripod is raised when the scene at index 2 ends. The two checks are
// independent, so one scene may raise both items.
void NarrativeEndSystem::ManualUpStuffs(int sceneIdx) {
    if (_configNarrative == nullptr) return;
    // Scene numbers of the config count from 1, 0 raising nothing.
    if (_configNarrative->TripodUpScene - 1 == sceneIdx) ManualUpStuff(shell::EStuffId::Tripod, _configNarrative->TripodUpLvl);
    if (_configNarrative->MicUpScene - 1 == sceneIdx) ManualUpStuff(shell::EStuffId::Mic, _configNarrative->MicUpLvl);
}

void NarrativeEndSystem::ManualUpStuff(shell::EStuffId id, int targetLvl) {
    StuffPurchaseFreeCmd& cmd = _purchaseFreeCmd->AddNextFrame();
    cmd.Id = id;
    cmd.TargetLvl = targetLvl;
}

}  // namespace tapcast::features
