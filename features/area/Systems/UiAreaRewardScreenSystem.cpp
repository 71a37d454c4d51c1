/*
 * Puts the relocation money on the reward screen, once per showing. It only reads the sum, so it
 * has to run after AreaRewardSystem has handled the same shown event; run earlier, it would show
 * the sum from before that preparation.
 */
#include "features/area/Systems/UiAreaRewardScreenSystem.h"

#include "features/area/Services/AreaService.h"
#include "features/area/UI/UiAreaRewardScreen.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void UiAreaRewardScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _areaService = &context.Services().Get<AreaService>();
    _screen = AreaScreensLookup::Find<UiAreaRewardScreen>(_screensAccess, context, "UiAreaRewardScreenSystem");
}

void UiAreaRewardScreenSystem::Run() {
    // Null when the scene has no such screen; Find has already logged it.
    if (_screen == nullptr) return;
    if (shell::EventExtensions::IsShown<UiAreaRewardScreen>(_screenShownEvent))
        _screen->SetReward(_areaService->RelocateRewardMoney());
}

}  // namespace tapcast::features
