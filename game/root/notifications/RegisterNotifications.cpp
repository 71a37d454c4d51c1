#include "game/root/notifications/RegisterNotifications.h"

#include "game/root/notifications/NotificationService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::root {

void RegisterNotifications(shell::ServicesRegistry& services) { services.Register<NotificationService>(); }

}  // namespace tapcast::root
