/*
 * Copies the boost length from the config into the boost screen during Init; the screen pointer is
 * not kept afterwards.
 */
#include "features/offline-income/Systems/UiOfflineBoostScreenSystem.h"

#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"

namespace tapcast::features {

void UiOfflineBoostScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    const auto& config = context.Configs().Offline;
    // A missing config or a disabled boost ends here, before the lookup, and leaves the screen's
    // text as it was.
    if (!config || !config->IsBoostAvailable) return;
    if (UiOfflineBoostScreen* screen = OfflineScreens::Find(_screensAccess, context).Boost)
        screen->SetDuration(config->BoostDurationSecs);
}

}  // namespace tapcast::features
