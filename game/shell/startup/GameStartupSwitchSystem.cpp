/*
 * Holds one ignore token from Init until Run sees the first world switch end.
 */
#include "game/shell/startup/GameStartupSwitchSystem.h"

#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::shell {

void GameStartupSwitchSystem::Init(plix::IPlixSystemsInitData& initData) {
    _screensService = &AsContextForSystems(initData).Services().Get<ScreensService>();
    _shouldRun = true;
    _ignoreToken = _screensService->IgnoreScreenShowCmds();
}

void GameStartupSwitchSystem::Run() {
    if (!_shouldRun) return;
    // Tested before the end, so a start and an end seen in one frame add both events.
    if (!_worldSwitchStartedEvent->IsEmpty()) _startupSwitchStartedEvent->Add();
    if (_worldSwitchEndedEvent->IsEmpty()) return;

    // Cleared for good, since handing the same token back twice would throw.
    _shouldRun = false;
    _screensService->UnIgnoreScreenShowCmds(_ignoreToken);
    _startupSwitchEndedEvent->Add();
}

}  // namespace tapcast::shell
