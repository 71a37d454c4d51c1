/*
 * Plays the restart as a state machine that Run advances from Start to End. A wait is either a
 * time in _nextTime, tested before any state, or an early return that leaves the state as it is to
 * be tried again on the next run. Init looks up all the parts the states use and rewinds the
 * machine, so it has to come before the first Run.
 */
#include "features/game-restart/Systems/GameRestartSystem.h"

#include <stdexcept>

#include "features/analytics/AnalyticsManager.h"
#include "features/analytics/Services/AnalyticsService.h"
#include "features/game-restart/Services/GameRestartService.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/EStuffId.h"
#include "platform/frame/FrameHost.h"
#include "ui/screens/FindScreen.h"
#include "world/WorldContext.h"

namespace tapcast::features {

GameRestartSystem::GameRestartSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {
    // The member is tested, not the parameter, which has already been moved from.
    if (!_screensAccess) throw std::invalid_argument("GameRestartSystem needs the screens");
}

void GameRestartSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _restart = &context.Services().Get<GameRestartService>();
    _analytics = &context.Services().Get<AnalyticsService>();
    _manager = &context.AnalyticsManager();
    _narrativeScreen = ui::FindScreen<UiNarrativeScreen>(_screensAccess(context));
    if (_narrativeScreen == nullptr) throw std::logic_error("GameRestartSystem needs the narrative screen in the scene");
    _stuffs = &context.World().Stuffs.Require();
    _cbGameRestart = context.GameRestart();
    _frameHost = &platform::FrameHost::Require();
    _state = EState::Start;
    _nextTime = 0;
}

void GameRestartSystem::Run() {
    const double now = _frameHost->Time();
    // Only the Start state sets a time ahead. Once it has passed it stays in the past, so the
    // later states are not held here.
    if (_nextTime > now) return;
    switch (_state) {
        case EState::Start:
            // The state stays Start while the screen is not up, so the request is added again on
            // each run until it is shown.
            if (!_narrativeScreen->IsShown()) {
                _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiNarrativeScreen>();
                return;
            }
            // PlayCurtains gives the seconds to wait: at 10.0 with a result of 0.5, runs before
            // 10.5 return at the top.
            _nextTime = now + _narrativeScreen->PlayCurtains(true);
            _state = EState::WaitCurtainsShow;
            return;
        case EState::WaitCurtainsShow:
            _narrativeScreen->Message().SetGameRestartText();
            _narrativeScreen->SetMessageShown(true);
            _narrativeScreen->SetNextButtonShown(true);
            _stuffs->StartReleasingExcept(0);
            HideStuffs();
            _state = EState::WaitPunchCmd;
            // Falls through so that a Next command already present in this run is taken at once.
            [[fallthrough]];
        case EState::WaitPunchCmd:
            if (_nextPunchCmd->IsEmpty()) return;
            _narrativeScreen->SetMessageShown(false);
            _narrativeScreen->SetNextButtonShown(false);
            _state = EState::WaitStuffsReleased;
            [[fallthrough]];
        case EState::WaitStuffsReleased: {
            // Polled on every run from here on; nothing is reported or replaced until it returns
            // true.
            if (!_stuffs->TryReleasePended()) return;
            // The report goes out before the model is replaced, while the finished game's data is
            // still in place.
            Report();
            _restart->SetModelsToRestart();
            // End is set before the callback, so a later Run cannot report or replace the model a
            // second time.
            _state = EState::End;
            // The closure given to the callback holds the screen pointer and not this system, so
            // opening the curtains does not need the system to be alive still.
            UiNarrativeScreen* screen = _narrativeScreen;
            plix::PlixLogger::Info(plix::ELogTag::Mixed, "GameRestartSystem: the new game starts");
            if (_cbGameRestart) _cbGameRestart([screen] { screen->PlayCurtains(false); });
            return;
        }
        case EState::End:
            return;
    }
}

void GameRestartSystem::Report() {
    // Read once, so both analytics calls below carry the same number: a count of 2 is sent as 3 in
    // each. SetNewGameRestart comes last, after the figures since the previous restart have been
    // read.
    const int count = _analytics->GameRestartsCount();
    _manager->SetGameRestartsCount(count + 1);
    _manager->LogGameRestart(static_cast<int>(_analytics->GameSecsSinceLastGameRestart()),
                             _analytics->WatchedAdsCountSinceGameRestart(), _analytics->DonatedUsdSinceGameRestart(),
                             count + 1);
    _analytics->SetNewGameRestart();
}

void GameRestartSystem::HideStuffs() {
    _stuffs->HideOthersAllExcept(0);
    // Walks the ids as integers with both ends included, so it relies on the enumerators from
    // House to Watch having no gaps. An id outside that range is not reached by this loop.
    for (int id = static_cast<int>(shell::EStuffId::House); id <= static_cast<int>(shell::EStuffId::Watch); ++id)
        _stuffs->TryHide(static_cast<shell::EStuffId>(id), false);
}

}  // namespace tapcast::features
