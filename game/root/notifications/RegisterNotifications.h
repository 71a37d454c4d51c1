#pragma once

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::root {

// The notification service under its place in the services order.
void RegisterNotifications(shell::ServicesRegistry& services);
// The same, and the permission request's Main system. Called by RegisterAllFeatures.
void RegisterNotifications(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::root
