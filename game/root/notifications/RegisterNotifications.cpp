/*
 * Puts the notification service, and in the wider overload the permission system too, into the
 * registries; the wider overload calls the narrower one, so calling both would register the
 * service twice.
 */
#include "game/root/notifications/RegisterNotifications.h"

#include "game/root/notifications/NotificationPermissionSystem.h"
#include "game/root/notifications/NotificationService.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::root {

void RegisterNotifications(shell::ServicesRegistry& services) { services.Register<NotificationService>(); }

void RegisterNotifications(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterNotifications(services);
    systems.Register<NotificationPermissionSystem>("NotificationPermissionSystem");
}

}  // namespace tapcast::root
