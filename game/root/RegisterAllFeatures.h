#pragma once
// The one place that calls every feature's registration function. Static self-registration
// would be dropped by the linker of a static library, so each feature is named here.

namespace tapcast::shell {
class SystemsRegistry;
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::root {

void RegisterAllFeatures(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::root
