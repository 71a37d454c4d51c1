#pragma once
// The rating prompt's service and system.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterRate(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
