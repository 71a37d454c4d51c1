#include "game/root/RegisterAllFeatures.h"

#include "game/root/notifications/RegisterNotifications.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/startup/RegisterShellStartup.h"
#include "game/shell/time/ShellSystems.h"
#include "ui/screens/RegisterUiScreens.h"

namespace tapcast::root {

void RegisterAllFeatures(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    shell::RegisterShellServices(services);
    shell::RegisterShellSystems(systems);
    shell::RegisterShellScreens(services);
    shell::RegisterShellStartup(systems);
    RegisterNotifications(services);
    ui::RegisterUiScreens(systems, [](shell::IContextForSystems& context) -> ui::IScreensLookup& { return context.Ui(); });
}

}  // namespace tapcast::root
