/*
 * Registers the time service; a second call on the same registry throws, its place being taken.
 */
#include "game/shell/services/ShellServices.h"

#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::shell {

void RegisterShellServices(ServicesRegistry& registry) { registry.Register<TimeService>(); }

}  // namespace tapcast::shell
