#include "game/root/RegisterAllFeatures.h"

#include "features/audio/RegisterAudio.h"
#include "features/vibration/RegisterVibration.h"
#include "game/root/notifications/RegisterNotifications.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/startup/RegisterShellStartup.h"
#include "game/shell/time/ShellSystems.h"

namespace tapcast::root {

void RegisterAllFeatures(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    shell::RegisterShellServices(services);
    shell::RegisterShellSystems(systems);
    shell::RegisterShellScreens(services);
    shell::RegisterShellStartup(systems);
    RegisterNotifications(services);
    features::RegisterAudio(systems);
    features::RegisterVibration(systems);
    // ui::RegisterUiScreens joins once the UI context implements the screens lookup.
}

}  // namespace tapcast::root
