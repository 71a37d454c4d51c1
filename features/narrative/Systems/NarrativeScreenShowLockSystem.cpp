/*
 * Holds a lock on the screens service between the started and ended events: the narrative screen
 * is exempted first, then show commands are ignored under a token. _isHeld tells whether _token is
 * valid.
 */
#include "features/narrative/Systems/NarrativeScreenShowLockSystem.h"

#include "features/narrative/UI/UiNarrativeScreen.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void NarrativeScreenShowLockSystem::Init(plix::IPlixSystemsInitData& initData) {
    _screensService = &shell::AsContextForSystems(initData).Services().Get<shell::ScreensService>();
}

void NarrativeScreenShowLockSystem::Run() {
    const shell::ScreenType narrative = shell::ScreenType::Of<UiNarrativeScreen>();
    // One token at a time: a second start before the end keeps the one held.
    if (!_startedEvent->IsEmpty() && !_isHeld) {
        _screensService->AddScreenExclusion(narrative);
        _token = _screensService->IgnoreScreenShowCmds();
        _isHeld = true;
    }
    // Checked after the start, so a start and end in one run leave nothing locked. An end without
    // a held lock is ignored.
    if (!_endedEvent->IsEmpty() && _isHeld) {
        _screensService->RemoveScreenExclusion(narrative);
        _screensService->UnIgnoreScreenShowCmds(_token);
        _isHeld = false;
    }
}

}  // namespace tapcast::features
