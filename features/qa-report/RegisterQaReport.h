#pragma once
// The QA report's service and system (on in test builds only).

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterQaReport(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
