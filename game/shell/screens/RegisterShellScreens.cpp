/*
 * Registers ScreensService with the given registry, naming only its type and passing no instance.
 */
#include "game/shell/screens/RegisterShellScreens.h"

#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::shell {

void RegisterShellScreens(ServicesRegistry& services) { services.Register<ScreensService>(); }

}  // namespace tapcast::shell
