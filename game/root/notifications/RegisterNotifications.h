#pragma once

namespace tapcast::shell {
class ServicesRegistry;
}

namespace tapcast::root {

// The notification service under its place in the services order. Called by
// RegisterAllFeatures.
void RegisterNotifications(shell::ServicesRegistry& services);

}  // namespace tapcast::root
