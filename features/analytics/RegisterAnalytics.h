#pragma once

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The analytics counters' service and the Main group's report systems.
void RegisterAnalytics(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
